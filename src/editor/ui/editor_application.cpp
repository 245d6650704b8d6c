/*
 * Names the application and installs Qt's translations before any window exists.
 */
#include "editor/ui/editor_application.h"

#include <QApplication>

#include "platform/ui/qt_translations.h"

namespace zelta {

void PrepareEditorApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Zelta Editor 2.0"));
  InstallQtTranslations(application);
}

}  // namespace zelta
