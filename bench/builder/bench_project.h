// The benchmarks' project: 1,000 functions that call one another, spread over the project file
// and 5 libraries of LIB/, about 30,000 characters of source and of linked text.
#pragma once

#include <filesystem>
#include <string>

namespace zelta::bench {

class BenchProject {
 public:
  // Writes BUILD_ and LIB/ into a new temporary folder.
  BenchProject();
  ~BenchProject();
  BenchProject(const BenchProject&) = delete;
  BenchProject& operator=(const BenchProject&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // The folder as the Builder names folders, ending with "/".
  std::string slashed() const { return folder_.string() + "/"; }
  // Characters of the project file and its libraries together.
  size_t SourceLength() const;

  static constexpr int kFunctions = 1000;

 private:
  std::filesystem::path folder_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zelta::bench
