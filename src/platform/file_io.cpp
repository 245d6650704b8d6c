#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error_numbers.h"
#include "platform/paths.h"

namespace zelta {
namespace {

[[noreturn]] void Fail(std::string_view path, const std::string& native, int error) {
  throw NumberedError(ErrorNumberFromErrno(error, error == ENOENT && FolderMissing(native)),
                      std::string(path));
}

}  // namespace

std::string ReadFileBytes(std::string_view path) {
  const std::string native = LookUpPath(path).value_or(NativePath(path));
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, native, errno);
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    throw NumberedError(kPathFileAccessError, std::string(path));
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      Fail(path, native, error);
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return bytes;
}

void DeleteFileIfExists(std::string_view path) {
  const auto native = FindOrdinaryFile(path);
  if (native && unlink(native->c_str()) != 0) Fail(path, *native, errno);
}

ByteFileWriter::ByteFileWriter(std::string_view path, FileKind kind) : path_(path) {
  const std::string native = NativePath(path);
  fd_ = open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kind == FileKind::Program ? 0755 : 0666);
  if (fd_ < 0) Fail(path, native, errno);
  if (kind == FileKind::Data) return;
  // Whoever may read the image may run it, whatever the umask left.
  struct stat info {};
  if (fstat(fd_, &info) == 0) fchmod(fd_, (info.st_mode & 07777) | ((info.st_mode & 0444) >> 2));
}

ByteFileWriter::~ByteFileWriter() {
  if (fd_ < 0) return;
  const bool truncated = ftruncate(fd_, size_) == 0;  // keep only what whole writes wrote
  static_cast<void>(truncated);
  close(fd_);
}

void ByteFileWriter::Write(std::string_view bytes) {
  off_t at = size_;
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fd_, bytes.data(), bytes.size(), at);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(path_, NativePath(path_), errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    at += written;
  }
  size_ = at;
}

void ByteFileWriter::Close() {
  if (fd_ < 0) return;
  if (ftruncate(fd_, size_) != 0) Fail(path_, NativePath(path_), errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(path_, NativePath(path_), errno);
}

}  // namespace zelta
