#include "interpreter/app/large_stack.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <unistd.h>

#include <exception>

namespace zelta {
namespace {

struct StackJob {
  const std::function<void()>* work = nullptr;
  std::exception_ptr failure;
  ucontext_t caller{};
};

thread_local StackJob* runningJob = nullptr;

void RunJob() {
  StackJob& job = *runningJob;
  try {
    (*job.work)();
  } catch (...) {
    job.failure = std::current_exception();
  }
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
  swapcontext(&job.caller, &context);
  runningJob = outer;
  munmap(stack, bytes);
  if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace zelta
