#include "editor/core/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/paths.h"

namespace zelta {
namespace {

constexpr int kTemporaryNameTries = 100;

Failure FailureOf(std::string_view path, const std::string& native, int error) {
  return NumberedFailure(ErrorNumberFromErrno(error, error == ENOENT && FolderMissing(native)), std::string(path));
}

// A new file beside `native`, named after it, created with the usual permissions; its descriptor.
int CreateTemporaryBeside(const std::string& native, std::string& temporary) {
  const size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temporary = folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

}  // namespace

Result<> WriteWholeFile(std::string_view path, std::string_view bytes) {
  const std::string native = NativePath(path);
  std::string temporary;
  const int fd = CreateTemporaryBeside(native, temporary);
  if (fd < 0) return FailureOf(path, native, errno);
  int error = 0;
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), native.c_str()) != 0) error = errno;
  if (error == 0) return {};
  unlink(temporary.c_str());
  return FailureOf(path, native, error);
}

}  // namespace zelta
