/*
 * Loads a shared module from bytes. AnonymousFileOf copies the bytes into a memory-backed file,
 * dlopen loads that file through its /proc/self/fd path, and dlsym finds the symbol. The handle is
 * never closed, so the module stays loaded.
 */
#include "platform/embedded_module.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelta {
namespace {

// An anonymous file holding the bytes; -1 when it cannot be made.
int AnonymousFileOf(std::span<const unsigned char> bytes) {
  const int fd = memfd_create("zelta-module", MFD_CLOEXEC);
  if (fd < 0) return -1;
  for (size_t written = 0; written < bytes.size();) {
    const ssize_t done = write(fd, bytes.data() + written, bytes.size() - written);
    // An interrupted write is retried; a write of zero bytes counts as a failure, so the loop
    // cannot spin.
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      close(fd);
      return -1;
    }
    written += static_cast<size_t>(done);
  }
  return fd;
}

}  // namespace

void* LoadEmbeddedModuleSymbol(std::span<const unsigned char> module, const char* symbol, std::string& error) {
  const int fd = AnonymousFileOf(module);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  void* handle = dlopen(("/proc/self/fd/" + std::to_string(fd)).c_str(), RTLD_NOW | RTLD_LOCAL);
  // The descriptor is closed as soon as dlopen has returned, whether or not the module loaded.
  close(fd);
  void* address = handle ? dlsym(handle, symbol) : nullptr;
  if (!address) {
    const char* reason = dlerror();
    // When dlerror gives no reason, the symbol's name is reported instead.
    error = reason ? reason : symbol;
  }
  return address;
}

}  // namespace zelta
