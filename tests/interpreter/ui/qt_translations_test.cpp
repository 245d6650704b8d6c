// Qt's own texts in the programs' windows follow the user's language: the context menu of the
// input window's text box.
#include "platform/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <memory>

#include "interpreter/ui/frm_input.h"
#include "recording_boxes.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

// The texts of the entry's context menu (without their shortcuts), with Qt's translations for
// `locale` installed.
QStringList ContextMenuTexts(const QLocale& locale) {
  QLocale::setDefault(locale);
  InstallQtTranslations(*qApp);
  test::RecordingBoxes warnings;
  FrmInput form(test::Cp("Имя?"), test::Cp("Анкета"), "Bob", warnings);
  const std::unique_ptr<QMenu> menu(form.entryEdit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QLocale::setDefault(QLocale::c());
  return texts;
}

TEST(QtTranslations, TheEntrysContextMenuSpeaksTheUsersLanguage) {
  const QStringList russian = ContextMenuTexts(QLocale(QLocale::Russian, QLocale::Russia));
  EXPECT_TRUE(russian.contains(QString::fromUtf8("&Копировать"))) << russian.join('|').toStdString();
  const QStringList english = ContextMenuTexts(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_TRUE(english.contains("&Copy")) << english.join('|').toStdString();
}

}  // namespace
}  // namespace zelta
