// The text file that WRITE appends to: one line per call. The file last written stays open (in
// append mode, every line written straight through) while the next write finds the same file at
// its path; anything else opens the path afresh, so what lands on disk is exactly what opening,
// appending and closing it for each line would leave.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace zelta {

class AppendingFile {
 public:
  // With keepOpen false every line opens and closes the file (the caches switched off).
  explicit AppendingFile(bool keepOpen);
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  // Appends the line and CR LF to the file, creating it when missing. Throws NumberedError when
  // the file cannot be opened or written; then nothing is written.
  void AppendLine(std::string_view path, std::string_view line);
  void Close();

 private:
  bool StillAtItsPath() const;
  void Keep(int descriptor, const std::string& native, std::string_view path);
  void WriteLine(int descriptor, std::string_view path, std::string_view line);

  bool keepOpen_;
  int descriptor_ = -1;
  std::string pathText_;  // the kept file's path as the program wrote it (code page 1251)
  std::string native_;    // the same path as the file system names it
  struct stat identity_ {};
  std::string lineBytes_;  // the line being written with its line end, kept to spare an allocation a line
};

}  // namespace zelta
