// The search dialogs on their own: settings carried in and out, the remembered texts, the
// confirmation's answers and place.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/ui/tconfirm_replace_dialog.h"
#include "editor/ui/text_search_dialog.h"
#include "modal_script.h"
#include "platform/ui/qt_text.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// Turns a UTF-8 literal into a QString, for the Russian captions and texts.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

template <typename T>
T* Child(QWidget& parent, const char* name) {
  // A missing child records a failure naming it, and the pointer is returned as found.
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Returns the combo's entries in order, with index 0 first.
QStringList Items(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

SearchSettings FullSettings() {
  // Every option is set against its default, except selectedOnly. This way, loading these settings
  // and storing them again shows each field crossing through the dialog.
  SearchSettings settings;
  settings.backwards = true;
  settings.caseSensitive = true;
  settings.fromCursor = true;
  settings.selectedOnly = false;
  settings.wholeWords = true;
  settings.searchText = Cp("Привет");
  settings.searchHistory = {Cp("Привет"), "halt"};
  settings.replaceText = "msg";
  settings.replaceHistory = {"msg", Cp("мир")};
  settings.searchFromCaret = true;
  return settings;
}

TEST(TTextSearchDialog, ShowsTheSettingsAndGivesThemBack) {
  TTextReplaceDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), Utf8("Поиск и замена"));
  // Loading puts the first history entry in the edit field and the whole list in the combo.
  dialog.LoadSettings(FullSettings());
  EXPECT_EQ(dialog.cbSearchText()->currentText(), Utf8("Привет"));
  EXPECT_EQ(Items(*dialog.cbSearchText()), (QStringList{Utf8("Привет"), "halt"}));
  EXPECT_EQ(dialog.cbReplaceText()->currentText(), "msg");
  EXPECT_EQ(Items(*dialog.cbReplaceText()), (QStringList{"msg", Utf8("мир")}));
  EXPECT_TRUE(Child<QRadioButton>(dialog, "backwards")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>(dialog, "forwards")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(dialog, "caseSensitive")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(dialog, "wholeWords")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>(dialog, "fromCursor")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(dialog, "selectedOnly")->isChecked());

  Child<QRadioButton>(dialog, "forwards")->setChecked(true);
  Child<QCheckBox>(dialog, "caseSensitive")->setChecked(false);
  Child<QCheckBox>(dialog, "selectedOnly")->setChecked(true);
  dialog.cbSearchText()->setEditText(Utf8("ПРИВЕТ мир"));
  dialog.cbReplaceText()->setEditText("x");
  // The settings start from FullSettings, so wholeWords and fromCursor, left alone in the dialog,
  // still read true. searchFromCaret is set false to show that StoreSettings does not write it.
  SearchSettings settings = FullSettings();
  settings.searchFromCaret = false;
  dialog.StoreSettings(settings);
  EXPECT_FALSE(settings.backwards);
  EXPECT_FALSE(settings.caseSensitive);
  EXPECT_TRUE(settings.selectedOnly);
  EXPECT_TRUE(settings.wholeWords);
  EXPECT_TRUE(settings.fromCursor);
  EXPECT_EQ(settings.searchText, Cp("ПРИВЕТ мир"));
  EXPECT_EQ(settings.replaceText, "x");
  EXPECT_FALSE(settings.searchFromCaret) << "the dialog does not decide where the next search starts";
}

TEST(TTextSearchDialog, TheFindDialogLeavesTheReplacementAlone) {
  TTextSearchDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), Utf8("Поиск текста"));
  // The find dialog has no replacement combo, so StoreSettings leaves the replacement fields of
  // the target unchanged.
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbReplaceText")), nullptr);
  dialog.LoadSettings(FullSettings());
  SearchSettings settings;
  dialog.StoreSettings(settings);
  EXPECT_EQ(settings.searchText, Cp("Привет"));
  EXPECT_EQ(settings.replaceText, "");
  EXPECT_TRUE(settings.replaceHistory.empty());
}

TEST(TTextSearchDialog, StartsForwardsWithNothingTicked) {
  TTextSearchDialog dialog(nullptr);
  // Default settings give a forward search with no options and an empty text.
  dialog.LoadSettings(SearchSettings{});
  EXPECT_TRUE(Child<QRadioButton>(dialog, "forwards")->isChecked());
  for (const char* name : {"caseSensitive", "wholeWords", "fromCursor", "selectedOnly"})
    EXPECT_FALSE(Child<QCheckBox>(dialog, name)->isChecked()) << name;
  EXPECT_EQ(dialog.cbSearchText()->currentText(), QString());
}

TEST(TTextSearchDialog, OkMovesEachTextToTheTopOfItsListOfTenAtMost) {
  TTextReplaceDialog dialog(nullptr);
  SearchSettings settings;
  // The history is already full, with ten entries.
  for (int i = 1; i <= 10; ++i) settings.searchHistory.push_back("s" + std::to_string(i));
  settings.replaceHistory = {"r1", "r2", "r3"};
  dialog.LoadSettings(settings);
  dialog.cbSearchText()->setEditText("s11");
  dialog.cbReplaceText()->setEditText("r3");
  // exec blocks until the script presses OK. The lists are updated only on OK.
  test::ModalScript script({test::Press("okButton")});
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  dialog.StoreSettings(settings);
  // s11 is new, so it goes to the top and s10 falls off the end.
  EXPECT_EQ(settings.searchHistory, (std::vector<std::string>{"s11", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}));
  // r3 was already in the list, so it moves to the top without being repeated.
  EXPECT_EQ(settings.replaceHistory, (std::vector<std::string>{"r3", "r1", "r2"}));
  EXPECT_EQ(settings.searchText, "s11");
  EXPECT_EQ(settings.replaceText, "r3");
}

TEST(TTextSearchDialog, CancelKeepsTheLists) {
  TTextSearchDialog dialog(nullptr);
  // The stored text "new" is not yet part of the list.
  dialog.LoadSettings({.searchText = "new", .searchHistory = {"old"}});
  test::ModalScript script({test::Press("cancelButton")});
  ASSERT_EQ(dialog.exec(), QDialog::Rejected);
  // After Cancel, "new" is still not added to the list.
  EXPECT_EQ(Items(*dialog.cbSearchText()), QStringList{"old"});
}

TEST(TConfirmReplaceDialog, EachButtonGivesItsAnswer) {
  const std::pair<const char*, ReplaceAnswer> rows[] = {{"yesButton", ReplaceAnswer::Replace},
                                                        {"noButton", ReplaceAnswer::Skip},
                                                        {"cancelButton", ReplaceAnswer::Cancel},
                                                        {"yesToAllButton", ReplaceAnswer::ReplaceAll}};
  TConfirmReplaceDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), Utf8("Подтверждение замены"));
  EXPECT_EQ(Child<QLabel>(dialog, "question")->text(), Utf8("Заменить это совпадение?"));
  // Yes is the default button, so Enter replaces.
  EXPECT_TRUE(Child<QPushButton>(dialog, "yesButton")->isDefault());
  QStringList captions;
  for (const auto& [name, answer] : rows) {
    captions << Child<QPushButton>(dialog, name)->text();
    test::ModalScript script({test::Press(name)});
    // One dialog is reused for all four questions. Each Ask returns the answer of the button
    // pressed.
    EXPECT_EQ(dialog.Ask(), answer) << name;
  }
  EXPECT_EQ(captions, (QStringList{Utf8("Да"), Utf8("Нет"), Utf8("Отмена"), Utf8("Да для всех")}));
}

TEST(TConfirmReplaceDialog, EscapeCancels) {
  TConfirmReplaceDialog dialog(nullptr);
  // Escape rejects the dialog, and Ask reports that as Cancel.
  test::ModalScript script({[](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }});
  EXPECT_EQ(dialog.Ask(), ReplaceAnswer::Cancel);
}

TEST(TConfirmReplaceDialog, StandsWherePlaceNearMatchSays) {
  // A client from x 100 to 700 and from y 50 to 350; a match at x 650 would push the dialog out.
  TConfirmReplaceDialog dialog(nullptr);
  const QRect client(100, 50, 600, 300);
  // The arguments are the client rectangle, the match's x, then its top and bottom. The right edge
  // of the client is 100 + 600 = 700, so the dialog is pulled left until its right edge is there.
  dialog.PlaceNearMatch(client, 650, 60, 75);
  // The match spans y 60 to 75, near the top, so the dialog stands 4 pixels below it, at 79.
  EXPECT_EQ(dialog.pos(), QPoint(700 - dialog.width(), 75 + 4)) << "below a match high up";
  dialog.PlaceNearMatch(client, 650, 320, 335);
  // The match spans y 320 to 335, near the bottom, so the dialog's bottom edge stands 4 pixels
  // above the match, at 316.
  EXPECT_EQ(dialog.pos(), QPoint(700 - dialog.width(), 320 - dialog.height() - 4)) << "above a match low down";
}

}  // namespace
}  // namespace zelta
