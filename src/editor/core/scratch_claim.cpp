#include "editor/core/scratch_claim.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "editor/core/new_project_template.h"
#include "editor/core/replacing_file.h"

namespace zelta {
namespace {

// Sets (F_WRLCK) or clears (F_UNLCK) the lock on byte `number` of the lock file for this open
// file (not the process, so two claims in one process exclude each other as well); false when
// another holds it.
bool SetNumberLock(int lockFile, int number, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = number;
  lock.l_len = 1;
  return fcntl(lockFile, F_OFD_SETLK, &lock) == 0;
}

std::string ScratchName(int number) { return "Untitled" + std::to_string(number) + ".ztc"; }

// Missing, or a fresh template. A file that exists but cannot be read is kept.
bool ScratchFileIsFree(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  const Result<std::string> contents = ReadWholeNativeFile(path);
  return contents.ok() && IsFreshTemplate(contents.value());
}

}  // namespace

ScratchClaim::~ScratchClaim() { Release(); }

ScratchClaim::ScratchClaim(ScratchClaim&& other) noexcept
    : name_(std::move(other.name_)), lockFile_(std::exchange(other.lockFile_, -1)) {}

ScratchClaim& ScratchClaim::operator=(ScratchClaim&& other) noexcept {
  if (this != &other) {
    Release();
    name_ = std::move(other.name_);
    lockFile_ = std::exchange(other.lockFile_, -1);
  }
  return *this;
}

void ScratchClaim::Release() {
  if (lockFile_ >= 0) close(lockFile_);
  lockFile_ = -1;
}

ScratchClaim ScratchClaim::Claim(const std::string& folder) {
  ScratchClaim claim;
  // The descriptor is not inherited by the Builder or a program, which may outlive the Editor.
  claim.lockFile_ = open((folder + kScratchLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  for (int number = 1;; ++number) {
    const bool held = claim.locked() && !SetNumberLock(claim.lockFile_, number, F_WRLCK);
    if (held) continue;
    if (ScratchFileIsFree(folder + ScratchName(number))) {
      claim.name_ = ScratchName(number);
      return claim;
    }
    if (claim.locked()) SetNumberLock(claim.lockFile_, number, F_UNLCK);
  }
}

}  // namespace zelta
