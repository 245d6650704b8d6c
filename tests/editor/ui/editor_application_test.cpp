// The Editor's application speaks the user's language in Qt's own texts: the context menu of a
// text box, as the search dialogs' boxes show it.
#include "editor/ui/editor_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <memory>

namespace zelta {
namespace {

// The texts of a text box's context menu (without their shortcuts) after the application was
// prepared under `locale`.
QStringList ContextMenuTexts(const QLocale& locale) {
  QLocale::setDefault(locale);
  PrepareEditorApplication(*qobject_cast<QApplication*>(qApp));
  QLineEdit entry;
  const std::unique_ptr<QMenu> menu(entry.createStandardContextMenu());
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

TEST(EditorApplication, QtsOwnTextsFollowTheUsersLanguage) {
  const QStringList russian = ContextMenuTexts(QLocale(QLocale::Russian, QLocale::Russia));
  EXPECT_TRUE(russian.contains(QString::fromUtf8("&Копировать"))) << russian.join('|').toStdString();
  const QStringList english = ContextMenuTexts(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_TRUE(english.contains("&Copy")) << english.join('|').toStdString();
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Zelta Editor 2.0"));
}

}  // namespace
}  // namespace zelta
