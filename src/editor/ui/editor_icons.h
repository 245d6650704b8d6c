// The Editor's own pictures: toolbar buttons, and the application and tray icon.
#pragma once

#include <QIcon>

namespace zelta {

enum class ToolbarPicture { New, Open, Save, Cut, Copy, Paste, CompileAndRun, Compile, Stop };

QIcon ToolbarIcon(ToolbarPicture picture);
QIcon ApplicationIcon();

}  // namespace zelta
