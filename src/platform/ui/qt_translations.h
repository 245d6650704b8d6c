// Qt's own texts (standard buttons, the context menu of text boxes, file dialogs) in the user's
// language, from the translations installed with Qt.
#pragma once

class QCoreApplication;

namespace zelta {

// Installs Qt's translations for the default locale into the application; nothing when none are
// installed for that language.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace zelta
