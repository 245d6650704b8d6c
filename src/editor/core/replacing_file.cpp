/*
 * Reads and writes whole files through POSIX calls. A write goes to an exclusively created
 * temporary file beside the target, is flushed with fsync and closed, then is renamed over the
 * target; any failure unlinks the temporary file. Helpers return errno values, which the public
 * functions turn into failures.
 */
#include "editor/core/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/paths.h"
#include "platform/terminal_text.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

constexpr int kTemporaryNameTries = 100;

constexpr mode_t kDataMode = 0666;
constexpr mode_t kProgramMode = 0777;

Failure FailureOf(std::string_view path, const std::string& native, int error) {
  // ENOENT is reported differently when the file's folder itself is missing.
  return NumberedFailure(ErrorNumberFromErrno(error, error == ENOENT && FolderMissing(native)), std::string(path));
}

// A new file beside `native`, named after it, created with the usual permissions (less the
// umask); its descriptor.
int CreateTemporaryBeside(const std::string& native, mode_t mode, std::string& temporary) {
  const size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    // The temporary file is in the same folder, so the rename never crosses file systems. For
    // example, "/home/u/a.ztc" with process 4321 gives "/home/u/.a.ztc.4321.0.tmp" first.
    temporary = folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // O_EXCL never reuses an existing file; only EEXIST moves on to the next number, and -1 leaves
    // errno for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered, so the rest is written on the next pass; EINTR is
    // retried.
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes `native`; 0, or the errno of the failure.
int WriteReplacing(const std::string& native, std::string_view bytes, mode_t mode) {
  std::string temporary;
  const int fd = CreateTemporaryBeside(native, mode, temporary);
  if (fd < 0) return errno;
  int error = 0;
  // fsync puts the bytes on disk before the rename makes the name point at them.
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  // rename replaces the old file in one step; the new file keeps the permissions it was created
  // with, not the old file's.
  if (error == 0 && std::rename(temporary.c_str(), native.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

// Reads the whole of `native` into `bytes`; 0, or the errno of the failure.
int ReadWhole(const std::string& native, std::string& bytes) {
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buffer[65536];
  int error = 0;
  for (;;) {
    // A result of 0 is end of file; an interrupted read is retried.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return error;
}

// "<path>: <the C library's message under the user's locale>", code page 1251.
Failure SystemWordsFailure(const std::string& native, int error) {
  const std::string path = Utf8ToCp1251(native);
  // Unlike FailureOf, the message is the C library's own text for the errno.
  return {path + ": " + FromTerminalText(std::strerror(error)), path, native};
}

}  // namespace

Result<> WriteWholeFile(std::string_view path, std::string_view bytes) {
  const std::string native = NativePath(path);
  const int error = WriteReplacing(native, bytes, kDataMode);
  if (error != 0) return FailureOf(path, native, error);
  return {};
}

Result<> WriteWholeNativeFile(const std::string& nativePath, std::string_view bytes, WholeFileKind kind) {
  const int error = WriteReplacing(nativePath, bytes, kind == WholeFileKind::Program ? kProgramMode : kDataMode);
  if (error != 0) return NamingSystemFile(FailureOf(Utf8ToCp1251(nativePath), nativePath, error), nativePath);
  return {};
}

Result<std::string> ReadWholeNativeFile(const std::string& nativePath) {
  std::string bytes;
  const int error = ReadWhole(nativePath, bytes);
  if (error != 0) return NamingSystemFile(FailureOf(Utf8ToCp1251(nativePath), nativePath, error), nativePath);
  return bytes;
}

Result<std::string> ReadDocumentFile(const std::string& nativePath) {
  std::string bytes;
  const int error = ReadWhole(nativePath, bytes);
  if (error != 0) return SystemWordsFailure(nativePath, error);
  return bytes;
}

Result<> WriteDocumentFile(const std::string& nativePath, std::string_view bytes) {
  const int error = WriteReplacing(nativePath, bytes, kDataMode);
  if (error != 0) return SystemWordsFailure(nativePath, error);
  return {};
}

bool IsOrdinaryNativeFile(const std::string& nativePath) {
  struct stat info {};
  // stat follows symbolic links, so a link to an ordinary file counts.
  return stat(nativePath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void RemoveNativeFile(const std::string& nativePath) {
  struct stat info {};
  // lstat does not follow links, so a symbolic link is left in place, and neither it nor its
  // target is removed.
  if (lstat(nativePath.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(nativePath.c_str());
}

}  // namespace zelta
