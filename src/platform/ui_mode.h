// Each program picks its user interface at start: windows when a display is available, the
// terminal otherwise. ZELTA_UI=gui or ZELTA_UI=tty forces one.
#pragma once

namespace zelta {

enum class UiMode { Gui, Tty };

UiMode DetectUiMode();

}  // namespace zelta
