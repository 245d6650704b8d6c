/*
 * Brings up the window system only when it is first needed: the linked-in Qt module's bytes go
 * into an anonymous memory file, which is loaded with dlopen through its /proc/self/fd path, and
 * its ZeltaCreateQtHost entry builds the host. Calls that need windows go through Windows(), which
 * ends the process when loading fails; ProcessEvents and IdleForever touch no windows until
 * something else has loaded them.
 */
#include "interpreter/gui_host.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The Qt module's bytes, placed into the stub when it is linked (gui_module_data.cpp).
extern "C" const unsigned char zelta_gui_module[];
extern "C" const unsigned char zelta_gui_module_end[];

namespace zelta {
namespace {

using CreateHost = Host* (*)(int*, char**);

// Writes the module into an anonymous file and loads it from there.
CreateHost LoadGuiModule() {
  const int fd = memfd_create("zelta-gui", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  const size_t size = static_cast<size_t>(zelta_gui_module_end - zelta_gui_module);
  // write may store fewer bytes than asked, so it loops until all are written; an error or a
  // zero-byte write gives up.
  for (size_t written = 0; written < size;) {
    const ssize_t done = write(fd, zelta_gui_module + written, size - written);
    if (done <= 0) {
      close(fd);
      return nullptr;
    }
    written += static_cast<size_t>(done);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // The descriptor may be closed once dlopen has mapped the module.
  close(fd);
  if (!module) return nullptr;
  return reinterpret_cast<CreateHost>(dlsym(module, "ZeltaCreateQtHost"));
}

}  // namespace

Host& GuiHost::Windows() {
  if (windows_) return *windows_;
  const CreateHost create = LoadGuiModule();
  if (!create) {
    std::fprintf(stderr, "Zelta.dat: the window system cannot be loaded: %s\n", dlerror());
    std::exit(1);
  }
  windows_ = create(&argc_, argv_);
  return *windows_;
}

std::optional<int> GuiHost::Show(const MessageBoxRequest& request) { return Windows().Boxes().Show(request); }

std::optional<std::string> GuiHost::InputDialog(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) {
  return Windows().InputDialog(prompt, title, defaultText);
}

void GuiHost::ProcessEvents() {
  if (windows_) windows_->ProcessEvents();
}

void GuiHost::Beep() { Windows().Beep(); }

void GuiHost::IdleForever() {
  if (windows_) windows_->IdleForever();
  for (;;) pause();
}

}  // namespace zelta
