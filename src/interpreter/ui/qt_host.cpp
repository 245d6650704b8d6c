/*
 * Implements the Qt host. The constructor sets up the QApplication once, and each dialog call runs
 * a modal form. The about window and the console are made on first use and kept for the host's
 * lifetime.
 */
#include "interpreter/ui/qt_host.h"

#include "interpreter/ui/frm_input.h"
#include "interpreter/ui/frm_menu.h"
#include "interpreter/ui/visual_style.h"
#include "platform/ui/qt_translations.h"

namespace zelta {

// argc is taken by reference because QApplication keeps a reference to it. application_ is
// declared first, so it exists before the message boxes and every form.
QtHost::QtHost(int& argc, char** argv, void (*openAddress)(const char* address))
    : application_(argc, argv), openAddress_(openAddress) {
  // Closing a form or the console does not end the application's event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallQtTranslations(application_);
  ApplyVisualStyle(VisualStyle::Classic);
}

std::optional<std::string> QtHost::InputDialog(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
  return ShowInputForm(prompt, title, defaultText, boxes_);
}

std::optional<int> QtHost::Menu(const MenuRequest& request) { return ShowMenuForm(request); }

void QtHost::ShowAbout() {
  if (!about_)
    about_ = std::make_unique<FrmAbout>(BuiltAboutDetails(),
                                        [this](const std::string& address) { openAddress_(address.c_str()); });
  about_->exec();
}

void QtHost::UseModernStyle() { ApplyVisualStyle(VisualStyle::Modern); }

ConsoleWindow* QtHost::WindowConsole() {
  if (!console_) console_ = std::make_unique<FrmConsole>();
  return console_.get();
}

void QtHost::ProcessEvents() { QApplication::processEvents(); }

void QtHost::Beep() { QApplication::beep(); }

void QtHost::IdleForever() {
  // exec returns if the application is told to quit; the loop enters it again, so this never
  // returns.
  for (;;) QApplication::exec();
}

}  // namespace zelta

extern "C" zelta::Host* ZeltaCreateQtHost(int* argc, char** argv, void (*openAddress)(const char*)) {
  return new zelta::QtHost(*argc, argv, openAddress);
}
