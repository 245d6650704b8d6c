#include "interpreter/app/large_stack.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <unistd.h>

#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#define ZELTA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELTA_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ZELTA_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace zelta {
namespace {

struct StackJob {
  const std::function<void()>* work = nullptr;
  std::exception_ptr failure;
  ucontext_t caller{};
  // The caller's stack, for the address sanitizer's bookkeeping of the switch back.
  const void* callerStack = nullptr;
  size_t callerStackBytes = 0;
  void* callerFakeStack = nullptr;
};

thread_local StackJob* runningJob = nullptr;

// The address sanitizer keeps its own record of the stack in use: it is told of every switch
// between the caller's stack and the large one, or it takes frames of the other stack for faults.
// `fakeStack` is null when the stack being left is never returned to.
#ifdef ZELTA_ADDRESS_SANITIZER
void LeavingStack(void** fakeStack, const void* nextStack, size_t nextStackBytes) {
  __sanitizer_start_switch_fiber(fakeStack, nextStack, nextStackBytes);
}
void ArrivedOnStack(void* fakeStack, const void** previousStack, size_t* previousStackBytes) {
  __sanitizer_finish_switch_fiber(fakeStack, previousStack, previousStackBytes);
}
// Clears the marks that the frames left on the stack's memory before it is given back.
void ForgetStack(void* stack, size_t bytes) { __asan_unpoison_memory_region(stack, bytes); }
#else
void LeavingStack(void**, const void*, size_t) {}
void ArrivedOnStack(void*, const void**, size_t*) {}
void ForgetStack(void*, size_t) {}
#endif

void RunJob() {
  StackJob& job = *runningJob;
  ArrivedOnStack(nullptr, &job.callerStack, &job.callerStackBytes);
  try {
    (*job.work)();
  } catch (...) {
    job.failure = std::current_exception();
  }
  LeavingStack(nullptr, job.callerStack, job.callerStackBytes);
}

}  // namespace

void RunOnLargeStack(size_t bytes, const std::function<void()>& work) {
  void* stack = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED) {
    work();
    return;
  }
  mprotect(stack, static_cast<size_t>(sysconf(_SC_PAGESIZE)), PROT_NONE);  // overflow faults, never corrupts
  StackJob job;
  job.work = &work;
  ucontext_t context{};
  getcontext(&context);
  context.uc_stack.ss_sp = stack;
  context.uc_stack.ss_size = bytes;
  context.uc_link = &job.caller;
  makecontext(&context, RunJob, 0);
  StackJob* outer = runningJob;
  runningJob = &job;
  LeavingStack(&job.callerFakeStack, stack, bytes);
  swapcontext(&job.caller, &context);
  ArrivedOnStack(job.callerFakeStack, nullptr, nullptr);
  runningJob = outer;
  ForgetStack(stack, bytes);
  munmap(stack, bytes);
  if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace zelta
