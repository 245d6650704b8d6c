// The scratch file of a new document ("UntitledN.ztc" in the Editor's folder), claimed so that two
// Editors never write the same one: each holds a lock on its number in the folder's hidden lock
// file, and the lock dies with the process that holds it.
#pragma once

#include <string>

namespace zelta {

class ScratchClaim {
 public:
  ScratchClaim() = default;
  ~ScratchClaim();
  ScratchClaim(ScratchClaim&& other) noexcept;
  ScratchClaim& operator=(ScratchClaim&& other) noexcept;

  // The first "UntitledN.ztc" in `folder` (the file system's name, ending with "/") that no other
  // Editor holds and that is missing or holds a fresh template (IsFreshTemplate): replacing it
  // loses no work. Without a lock file (a folder that cannot be written) the first such name is
  // taken unlocked.
  static ScratchClaim Claim(const std::string& folder);

  const std::string& name() const { return name_; }
  bool locked() const { return lockFile_ >= 0; }

 private:
  void Release();

  std::string name_;
  int lockFile_ = -1;
};

// The name of the lock file beside the scratch files.
inline constexpr const char* kScratchLockName = ".Untitled.lock";

}  // namespace zelta
