// RegisterLibrary: runs a library's self-registration entry (DllRegisterServer, or
// DllUnregisterServer) on a thread of its own and waits for it, at most kRegistrationWait.
#pragma once

#include <chrono>
#include <string>

#include "limits/limits.h"

namespace zelta {

enum class RegistrationOutcome {
  NotRun,        // the library could not be loaded or has no such entry
  Finished,      // the entry returned; the library was unloaded
  StillRunning,  // the wait ended first; the library stays loaded under the running entry
};

// `nativePath` is the library's file-system path. The entry's own result is not looked at.
RegistrationOutcome RegisterLibrary(const std::string& nativePath, bool registering,
                                    std::chrono::milliseconds wait = kRegistrationWait);

}  // namespace zelta
