/*
 * Implements GuiHost by passing each message box, dialog, menu and console call to a Qt host
 * created on first need. Windows() writes the module bytes linked into the stub into an anonymous
 * memory file, loads it with dlopen and calls its ZeltaCreateQtHost. If any of these steps fails,
 * the process exits; otherwise the host is kept in windows_. Close, ProcessEvents and IdleForever
 * never trigger the load, and a modern-style request is stored until a host exists.
 */
#include "interpreter/app/gui_host.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "interpreter/core/host_services/program_start.h"
#include "text/cp1251_codec.h"

// The Qt module's bytes, placed into the stub when it is linked (gui_module_data.cpp).
extern "C" const unsigned char zelta_gui_module[];
extern "C" const unsigned char zelta_gui_module_end[];

namespace zelta {
namespace {

using OpenAddress = void (*)(const char* address);
using CreateHost = Host* (*)(int*, char**, OpenAddress);

// The about window's links: the address (UTF-8) opened with its associated program.
// As designed: the working folder "C:\" (where no such folder exists, the current one).
void OpenAboutLink(const char* address) { ShellOpen(Utf8ToCp1251(address), "C:\\", 1); }

// Writes the module into an anonymous file and loads it from there.
CreateHost LoadGuiModule() {
  // MFD_CLOEXEC keeps the descriptor from passing to programs that this process starts.
  const int fd = memfd_create("zelta-gui", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  const size_t size = static_cast<size_t>(zelta_gui_module_end - zelta_gui_module);
  // write may take fewer bytes than asked, so the loop resumes where it stopped. An error or zero
  // progress closes the file and fails the load.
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
  // The mapping that dlopen made stays after the descriptor is closed.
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
    // A GUI-mode program cannot go on without its window system, so the process ends with status
    // 1.
    std::exit(1);
  }
  windows_ = create(&argc_, argv_, OpenAboutLink);
  // A style requested before the load is applied to the new host here.
  if (modernStyle_) windows_->UseModernStyle();
  return *windows_;
}

std::optional<int> GuiHost::Show(const MessageBoxRequest& request) { return Windows().Boxes().Show(request); }

std::optional<std::string> GuiHost::InputDialog(std::string_view prompt, std::string_view title,
                                                std::string_view defaultText) {
  return Windows().InputDialog(prompt, title, defaultText);
}

std::optional<int> GuiHost::Menu(const MenuRequest& request) { return Windows().Menu(request); }

void GuiHost::ShowAbout() { Windows().ShowAbout(); }

void GuiHost::UseModernStyle() {
  modernStyle_ = true;
  if (windows_) windows_->UseModernStyle();
}

void GuiHost::Open(std::string_view title) { Windows().WindowConsole()->Open(title); }

void GuiHost::Close() {
  // Closing a console that was never opened does not load Qt.
  if (windows_) windows_->WindowConsole()->Close();
}

void GuiHost::Write(std::string_view text) { Windows().WindowConsole()->Write(text); }

std::optional<std::string> GuiHost::ReadLine() { return Windows().WindowConsole()->ReadLine(); }

void GuiHost::ProcessEvents() {
  if (windows_) windows_->ProcessEvents();
}

void GuiHost::Beep() { Windows().Beep(); }

void GuiHost::IdleForever() {
  if (windows_) windows_->IdleForever();
  // When no window system was loaded, or its IdleForever returns, the process waits in pause. The
  // loop repeats after each handled signal.
  for (;;) pause();
}

}  // namespace zelta
