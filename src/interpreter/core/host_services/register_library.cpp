/*
 * Runs a library's registration or unregistration entry on a detached thread and waits at most
 * `wait` for it to return. Completion is held through a shared_ptr, so the thread can still call
 * Finish safely after the wait has timed out.
 */
#include "interpreter/core/host_services/register_library.h"

#include <dlfcn.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace zelta {
namespace {

using RegistrationEntry = int (*)();

// Shared by the waiting thread and the entry's thread, which may outlive the wait.
class Completion {
 public:
  void Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
  }
  bool WaitFor(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    // The predicate covers a Finish that happened before the wait began, as well as spurious
    // wakeups.
    return changed_.wait_for(lock, wait, [this] { return finished_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool finished_ = false;
};

}  // namespace

RegistrationOutcome RegisterLibrary(const std::string& nativePath, bool registering, std::chrono::milliseconds wait) {
  void* library = dlopen(nativePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  // NotRun covers both a library that will not load and a missing entry point.
  if (!library) return RegistrationOutcome::NotRun;
  const auto entry =
      reinterpret_cast<RegistrationEntry>(dlsym(library, registering ? "DllRegisterServer" : "DllUnregisterServer"));
  if (!entry) {
    dlclose(library);
    return RegistrationOutcome::NotRun;
  }
  auto completion = std::make_shared<Completion>();
  std::thread([entry, completion] {
    entry();
    completion->Finish();
  }).detach();
  // On timeout the library stays open, because the entry is still running its code.
  if (!completion->WaitFor(wait)) return RegistrationOutcome::StillRunning;
  // The library is closed only once the entry has returned.
  dlclose(library);
  return RegistrationOutcome::Finished;
}

}  // namespace zelta
