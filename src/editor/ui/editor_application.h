// What the Editor's application gets before its window is made: its name, and Qt's own texts
// (file dialogs, standard buttons, context menus) in the user's language.
#pragma once

class QApplication;

namespace zelta {

void PrepareEditorApplication(QApplication& application);

}  // namespace zelta
