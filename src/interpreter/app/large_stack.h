// Runs work on a large stack of its own, on the calling thread, so that deeply nested program
// calls fit (the call depth limit is set far above what the process's own stack holds).
#pragma once

#include <cstddef>
#include <functional>

namespace zelta {

// An exception thrown by `work` is passed on to the caller.
void RunOnLargeStack(size_t bytes, const std::function<void()>& work);

}  // namespace zelta
