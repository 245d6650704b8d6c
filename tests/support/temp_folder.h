// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelta::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as a path text ending with "/".
  std::string slashed() const { return path_.string() + "/"; }

  // Writes bytes to a file under the folder, creating its folders.
  std::filesystem::path Write(const std::string& relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);

// Code page 1251 bytes of a UTF-8 text, and the reverse, for readable test data.
std::string Cp(std::string_view utf8);

}  // namespace zelta::test
