/*
 * Maps the two looks onto Qt style names and installs the matching style. An unknown name leaves
 * the current style in place, because create then returns null.
 */
#include "interpreter/ui/visual_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace zelta {

std::string VisualStyleName(VisualStyle style) { return style == VisualStyle::Classic ? "Windows" : "Fusion"; }

void ApplyVisualStyle(VisualStyle style) {
  if (QStyle* qtStyle = QStyleFactory::create(QString::fromStdString(VisualStyleName(style))))
    QApplication::setStyle(qtStyle);
}

}  // namespace zelta
