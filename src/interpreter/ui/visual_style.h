// The look of the program's windows: the classic style until XPSTYLE finds the program's
// manifest beside it, then the platform's modern style.
#pragma once

#include <string>

namespace zelta {

enum class VisualStyle { Classic, Modern };

// The Qt style for the look; a QApplication must exist.
void ApplyVisualStyle(VisualStyle style);

// The name of the Qt style that stands for the look.
std::string VisualStyleName(VisualStyle style);

}  // namespace zelta
