// Raw byte files with failures reported as numbered errors naming the file.
// Paths are code page 1251 text (see paths.h).
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zelta {

// The whole file; a missing name is looked up ignoring case before it fails.
std::string ReadFileBytes(std::string_view path);

// Deletes the file when an ordinary file of that name exists.
void DeleteFileIfExists(std::string_view path);

// Whether an output file is a program (executable by everybody who may read it) or plain data.
enum class FileKind { Program, Data };

// An output file, created empty (replacing any old one), and written in order. A write either
// succeeds whole or leaves the file as it was, so a failed write can simply be tried again; the
// file is closed when done or destroyed.
class ByteFileWriter {
 public:
  explicit ByteFileWriter(std::string_view path, FileKind kind = FileKind::Program);
  ~ByteFileWriter();
  ByteFileWriter(const ByteFileWriter&) = delete;
  ByteFileWriter& operator=(const ByteFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Close();

 private:
  std::string path_;
  int fd_ = -1;
  off_t size_ = 0;  // bytes written by the writes that succeeded
};

}  // namespace zelta
