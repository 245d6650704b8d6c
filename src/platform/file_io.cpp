/*
 * Reads, maps and writes files named by code page 1251 paths, and turns each failing system call
 * into a NumberedError carrying the caller's path. Readers resolve the name case-insensitively
 * first and share ReadToEnd's capped loop. ByteFileWriter keeps the count of bytes written whole,
 * and both its destructor and Close truncate back to that count.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/error_numbers.h"
#include "platform/paths.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

// The folder check is consulted only for ENOENT, where it decides between 76 and 53; every other
// errno maps on its own.
[[noreturn]] void Fail(std::string_view path, const std::string& native, int error) {
  throw NumberedError(ErrorNumberFromErrno(error, error == ENOENT && FolderMissing(native)),
                      std::string(path));
}

[[noreturn]] void FailAsNoOrdinaryFile(std::string_view path) {
  throw NumberedError(kPathFileAccessError, std::string(path),
                      std::string("не обычный файл (папка, устройство или канал)"_cp1251));
}

// Reads an open file to its end, but never more than one byte past `maxBytes`; closes it.
std::string ReadToEnd(int fd, std::string_view path, const std::string& native, std::size_t sizeHint,
                      std::size_t maxBytes) {
  std::string bytes;
  bytes.reserve(std::min(sizeHint, maxBytes));
  char buffer[1 << 16];
  while (bytes.size() <= maxBytes) {
    // Asks for one byte more than still fits, so a file of exactly maxBytes ends on a zero-length
    // read, while a longer one yields byte maxBytes+1 and trips the overflow check. With maxBytes
    // 10 and 10 bytes read, wanted is 1.
    const std::size_t wanted = std::min(sizeof buffer, maxBytes - bytes.size() + 1);
    const ssize_t got = read(fd, buffer, wanted);
    if (got == 0) break;
    if (got < 0) {
      // An interrupted read is repeated; any other error closes the descriptor before throwing,
      // since the caller never receives it.
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      Fail(path, native, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  if (bytes.size() > maxBytes)
    throw NumberedError(kOverflow, std::string(path),
                        std::string("файл длиннее "_cp1251) + std::to_string(maxBytes) + std::string(" байт"_cp1251));
  return bytes;
}

// Without a case-insensitive match the plain native name is used, so open fails on it and reports
// the real errno.
std::string LookedUpNativePath(std::string_view path) { return LookUpPath(path).value_or(NativePath(path)); }

// A program is executable by whoever may read it, whatever the umask left; data is not.
int CreateOutputFile(const std::string& native, FileKind kind, int flags) {
  const int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kind == FileKind::Program ? 0755 : 0666);
  if (fd < 0 || kind == FileKind::Data) return fd;
  struct stat info {};
  // Adds an execute bit for each read bit the umask kept: 0644 gives 0755, and 0600 gives 0700. If
  // fstat fails, the file keeps the mode open gave it.
  if (fstat(fd, &info) == 0) fchmod(fd, (info.st_mode & 07777) | ((info.st_mode & 0444) >> 2));
  return fd;
}

// A new file beside `native` under a hidden name of its own; its name in `temporary`.
int CreateTemporaryBeside(const std::string& native, FileKind kind, std::string& temporary) {
  const size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : native.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  for (int attempt = 0;; ++attempt) {
    // For "out/prog" the first try is "out/.prog.1234-0.part", with 1234 the process id. O_EXCL
    // makes a taken name fail with EEXIST, which moves on to the next attempt, and any other
    // failure returns -1 with errno intact.
    temporary = folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".part";
    const int fd = CreateOutputFile(temporary, kind, O_EXCL);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Opens a file for reading, refusing a folder; its size in `info`.
int OpenForReading(std::string_view path, const std::string& native, struct stat& info) {
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, native, errno);
  // A folder opens read-only without error, so it is refused here; only a successful fstat can
  // refuse it.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    throw NumberedError(kPathFileAccessError, std::string(path));
  }
  return fd;
}

}  // namespace

std::string ReadFileBytes(std::string_view path) {
  const std::string native = LookedUpNativePath(path);
  struct stat info {};
  const int fd = OpenForReading(path, native, info);
  // ReadToEnd computes maxBytes - size + 1, which stays within size_t only because this cap is one
  // below the maximum.
  constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max() - 1;  // one byte past it still counts
  return ReadToEnd(fd, path, native, static_cast<std::size_t>(info.st_size), kAnySize);
}

MappedFile::MappedFile(std::string_view path) {
  const std::string native = LookedUpNativePath(path);
  struct stat info {};
  const int fd = OpenForReading(path, native, info);
  size_ = static_cast<std::size_t>(info.st_size);
  // An empty file is not mapped, so address_ stays null and bytes() is empty. The mapping stays
  // valid after the descriptor is closed.
  if (size_ > 0) address_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
  const int error = errno;
  close(fd);
  if (address_ == MAP_FAILED) {
    address_ = nullptr;
    Fail(path, native, error);
  }
}

MappedFile::~MappedFile() {
  if (address_) munmap(address_, size_);
}

std::string ReadOrdinaryFileBytes(std::string_view path, std::size_t maxBytes) {
  const std::string native = LookedUpNativePath(path);
  // Judged before opening: opening a pipe waits for a writer, and opening a device may act on it.
  struct stat info {};
  if (stat(native.c_str(), &info) != 0) Fail(path, native, errno);
  if (!S_ISREG(info.st_mode)) FailAsNoOrdinaryFile(path);
  const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail(path, native, errno);
  // Checked again on the open descriptor, because the name may have become a pipe or device
  // between stat and open. O_NONBLOCK keeps that open from waiting for a writer.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {  // replaced since it was judged
    close(fd);
    FailAsNoOrdinaryFile(path);
  }
  return ReadToEnd(fd, path, native, static_cast<std::size_t>(info.st_size), maxBytes);
}

void DeleteFileIfExists(std::string_view path) {
  const auto native = FindOrdinaryFile(path);
  // A missing, hidden or non-ordinary file is left alone without failing; only a failing unlink
  // throws.
  if (native && unlink(native->c_str()) != 0) Fail(path, *native, errno);
}

ByteFileWriter::ByteFileWriter(std::string_view path, FileKind kind, Placement placement)
    : path_(path), native_(NativePath(path)) {
  fd_ = placement == Placement::InPlace ? CreateOutputFile(native_, kind, O_TRUNC)
                                        : CreateTemporaryBeside(native_, kind, temporary_);
  if (fd_ < 0) Fail(errno);
}

ByteFileWriter::~ByteFileWriter() {
  if (fd_ >= 0) {
    // Also runs after a failed Write and cuts off the partial bytes beyond size_. Its result is
    // ignored because a destructor must not throw.
    const bool truncated = ftruncate(fd_, size_) == 0;  // keep only what whole writes wrote
    static_cast<void>(truncated);
    close(fd_);
  }
  // A Replacing file whose Close never finished its rename is removed, so the output name still
  // shows the old file.
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void ByteFileWriter::Fail(int error) const { zelta::Fail(path_, native_, error); }

void ByteFileWriter::Write(std::string_view bytes) {
  // Writes at the committed end and moves size_ only once every byte is out. A failure part way
  // leaves size_ unchanged, and the next Write overwrites the partial bytes.
  off_t at = size_;
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fd_, bytes.data(), bytes.size(), at);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    at += written;
  }
  size_ = at;
}

void ByteFileWriter::Close() {
  if (fd_ >= 0) {
    // A failed truncate throws with fd_ still open, so Close can be called again.
    if (ftruncate(fd_, size_) != 0) Fail(errno);
    const int fd = fd_;
    // Cleared before close, so a retried Close never closes this descriptor a second time and goes
    // straight to the rename.
    fd_ = -1;
    if (close(fd) != 0) Fail(errno);
  }
  if (temporary_.empty()) return;
  // A failed rename keeps temporary_, so a retried Close renames again, or the destructor removes
  // the file.
  if (rename(temporary_.c_str(), native_.c_str()) != 0) Fail(errno);
  temporary_.clear();
}

}  // namespace zelta
