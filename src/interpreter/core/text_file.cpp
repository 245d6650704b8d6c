#include "interpreter/core/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error_numbers.h"
#include "platform/paths.h"

namespace zelta {
namespace {

// The same file with the same owner and permissions: opening the path again would give it.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
         a.st_gid == b.st_gid;
}

}  // namespace

AppendingFile::AppendingFile(bool keepOpen) : keepOpen_(keepOpen) {}

AppendingFile::~AppendingFile() { Close(); }

void AppendingFile::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  native_.clear();
  pathText_.clear();
}

// One write of the whole line, as one open-append-close would make it.
void AppendingFile::WriteLine(int descriptor, std::string_view path, std::string_view line) {
  lineBytes_.assign(line);
  lineBytes_ += "\r\n";
  const ssize_t written = write(descriptor, lineBytes_.data(), lineBytes_.size());
  if (written != static_cast<ssize_t>(lineBytes_.size()))
    throw NumberedError(ErrorNumberFromErrno(errno), std::string(path));
}

bool AppendingFile::StillAtItsPath() const {
  struct stat now {};
  return stat(native_.c_str(), &now) == 0 && SameFile(now, identity_);
}

// Keeps a regular file open; anything else (a pipe, a device) is closed as before.
void AppendingFile::Keep(int descriptor, const std::string& native, std::string_view path) {
  struct stat opened {};
  if (keepOpen_ && fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)) {
    descriptor_ = descriptor;
    native_ = native;
    pathText_ = path;
    identity_ = opened;
  } else {
    close(descriptor);
  }
}

void AppendingFile::AppendLine(std::string_view path, std::string_view line) {
  if (path.empty()) throw NumberedError(kBadFileName, {});
  // The same path text names the same file name: the kept file's, converted when it was opened.
  if (descriptor_ >= 0 && path == pathText_ && StillAtItsPath()) return WriteLine(descriptor_, path, line);
  Close();
  const std::string direct = NativePath(path);
  const std::string native = LookUpPath(path).value_or(direct);
  const int descriptor = open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) throw NumberedError(ErrorNumberFromErrno(errno, errno == ENOENT), std::string(path));
  try {
    WriteLine(descriptor, path, line);
  } catch (...) {
    close(descriptor);
    throw;
  }
  // A path whose case was repaired is looked up afresh each time: a file of the exact name may
  // appear beside it. A path found as written gives the same file while it stays there.
  if (native == direct)
    Keep(descriptor, native, path);
  else
    close(descriptor);
}

}  // namespace zelta
