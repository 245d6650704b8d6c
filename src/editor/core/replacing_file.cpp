#include "editor/core/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/paths.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

constexpr int kTemporaryNameTries = 100;

constexpr mode_t kDataMode = 0666;
constexpr mode_t kProgramMode = 0777;

Failure FailureOf(std::string_view path, const std::string& native, int error) {
  return NumberedFailure(ErrorNumberFromErrno(error, error == ENOENT && FolderMissing(native)), std::string(path));
}

// A new file beside `native`, named after it, created with the usual permissions (less the
// umask); its descriptor.
int CreateTemporaryBeside(const std::string& native, mode_t mode, std::string& temporary) {
  const size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary = folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Writes `native`; failures name `path` (code page 1251).
Result<> WriteReplacing(const std::string& native, std::string_view bytes, mode_t mode, std::string_view path) {
  std::string temporary;
  const int fd = CreateTemporaryBeside(native, mode, temporary);
  if (fd < 0) return FailureOf(path, native, errno);
  int error = 0;
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), native.c_str()) != 0) error = errno;
  if (error == 0) return {};
  unlink(temporary.c_str());
  return FailureOf(path, native, error);
}

}  // namespace

Result<> WriteWholeFile(std::string_view path, std::string_view bytes) {
  return WriteReplacing(NativePath(path), bytes, kDataMode, path);
}

Result<> WriteWholeNativeFile(const std::string& nativePath, std::string_view bytes, WholeFileKind kind) {
  return WriteReplacing(nativePath, bytes, kind == WholeFileKind::Program ? kProgramMode : kDataMode,
                        Utf8ToCp1251(nativePath));
}

Result<std::string> ReadWholeNativeFile(const std::string& nativePath) {
  const int fd = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FailureOf(Utf8ToCp1251(nativePath), nativePath, errno);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      return FailureOf(Utf8ToCp1251(nativePath), nativePath, error);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return bytes;
}

void RemoveNativeFile(const std::string& nativePath) {
  struct stat info {};
  if (lstat(nativePath.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(nativePath.c_str());
}

}  // namespace zelta
