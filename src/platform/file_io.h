// Raw byte files with failures reported as numbered errors naming the file.
// Paths are code page 1251 text (see paths.h).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace zelta {

// The whole file; a missing name is looked up ignoring case before it fails.
std::string ReadFileBytes(std::string_view path);

// The whole of an ordinary file of at most `maxBytes` bytes, looked up as ReadFileBytes does.
// Anything else fails before it is read: a folder, a device or a pipe with a path or file access
// error (75), without waiting for a writer; a longer file with overflow (6).
std::string ReadOrdinaryFileBytes(std::string_view path, std::size_t maxBytes);

// A file's bytes mapped read-only while the object lives, found and refused as ReadFileBytes finds
// and refuses them: a large file read without copying it.
class MappedFile {
 public:
  explicit MappedFile(std::string_view path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

 private:
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

// Deletes the file when an ordinary file of that name exists.
void DeleteFileIfExists(std::string_view path);

// Whether an output file is a program (executable by everybody who may read it) or plain data.
enum class FileKind { Program, Data };

// Where an output file is written while it is being written.
enum class Placement {
  InPlace,    // under its name from the start, replacing any old file at once
  Replacing,  // under a hidden temporary name in its folder, given its name only by Close
};

// An output file, written in order. A write either succeeds whole or leaves the file as it was,
// so a failed write can simply be tried again, and so can a failed Close. Failures name the
// output file, never a temporary name. A Replacing file that is destroyed before Close has
// succeeded is removed: its name then shows the old file or none, never a partial one.
class ByteFileWriter {
 public:
  explicit ByteFileWriter(std::string_view path, FileKind kind = FileKind::Program,
                          Placement placement = Placement::InPlace);
  ~ByteFileWriter();
  ByteFileWriter(const ByteFileWriter&) = delete;
  ByteFileWriter& operator=(const ByteFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Close();

 private:
  [[noreturn]] void Fail(int error) const;

  std::string path_;
  std::string native_;     // the output's file-system name
  std::string temporary_;  // Replacing: the file written until Close renames it; empty once renamed
  int fd_ = -1;
  off_t size_ = 0;  // bytes written by the writes that succeeded
};

}  // namespace zelta
