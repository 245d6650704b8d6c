// The main window: its menus, toolbar and panels, the document commands and their questions.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "editor/ui/code_edit.h"
#include "editor/ui/keyboard_state.h"
#include "editor/ui/status_panels.h"
#include "editor/ui/tabout.h"
#include "editor_fixture.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::EditorFixture;
using test::Settle;

// Flattens a menu into one caption per action, with "-" for each separator, so a whole dropdown
// can be checked with a single QStringList comparison; a submenu shows up only as its own caption
// and is not descended into.
QStringList MenuLayout(QMenu* menu) {
  QStringList items;
  for (QAction* item : menu->actions()) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
  return items;
}

// Captions and hints in these tests are Cyrillic UTF-8 literals; decoding them explicitly here
// keeps every comparison on the same decoded QString form.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The control holds lines joined by LF; a file loaded with CR breaks comes back here with LF, as
// the file-argument test shows.
std::string Text(Teditor& editor) { return editor.codeEdit()->Utf8Text().toStdString(); }

TEST(TeditorMenus, CaptionsInOrderWithSeparators) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // One entry per menu-bar item in order: the bar caption, then its dropdown layout with "-"
  // marking separators.
  const std::vector<std::pair<const char*, QStringList>> expected = {
      {"Файл", {Utf8("Новый"), Utf8("Открыть"), Utf8("Сохранить"), Utf8("Сохранить как..."), "-", Utf8("Настройки"),
                "-", Utf8("Экспорт"), "-", Utf8("Выйти")}},
      {"Правка", {Utf8("Отменить"), Utf8("Вернуть"), "-", Utf8("Вырезать"), Utf8("Копировать"), Utf8("Вставить"),
                  "-", Utf8("Найти..."), Utf8("Найти и заменить..."), Utf8("Найти далее")}},
      {"Компиляция", {Utf8("Скомпилировать и запустить"), Utf8("Компиляция без запуска"), Utf8("Проверить"),
                      Utf8("Остановить программу")}},
      {"Утилиты", {Utf8("Разбивка проекта на функции..."), Utf8("Сборка проекта из функций..."), "-",
                   Utf8("Показать TODO List..."), "-", Utf8("CodeGen Tool")}},
      {"Справка", {Utf8("Справка по языку Zelta..."), Utf8("О программе...")}},
  };
  const QList<QAction*> menus = editor.menuBar()->actions();
  // ASSERT rather than EXPECT because the loop below indexes the bar's actions by the size of the
  // expected list.
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(menus[i]->text(), Utf8(expected[i].first));
    EXPECT_EQ(MenuLayout(menus[i]->menu()), expected[i].second) << expected[i].first;
  }
  // Counting the Файл layout above from zero, index 7 is the Экспорт item, whose action carries a
  // submenu; it is checked on its own because MenuLayout does not descend.
  QMenu* exportMenu = menus[0]->menu()->actions()[7]->menu();
  ASSERT_NE(exportMenu, nullptr);
  EXPECT_EQ(MenuLayout(exportMenu), (QStringList{Utf8("В .rtf"), Utf8("В .html")}));
}

TEST(TeditorMenus, ShortcutsHintsAndEnabledCommands) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  struct Row {
    const char* name;
    const char* shortcut;
    const char* hint;
    bool enabled;
  };
  // Each row gives the action's objectName, its shortcut in portable text form, its status-bar
  // hint and whether it starts enabled; an empty shortcut or hint means none is set, and only
  // fileSettings and stopProgram start disabled.
  const Row rows[] = {
      {"fileNew", "Ctrl+N", "Создать новый файл", true},
      {"fileOpen", "Ctrl+O", "Открыть файл", true},
      {"fileSave", "Ctrl+S", "Сохранить файл", true},
      {"fileSaveAs", "", "", true},
      {"fileSettings", "", "Настройки Zelta Editor", false},
      {"exportRtf", "", "Экспорт в .rtf", true},
      {"exportHtml", "", "Экспорт в .html", true},
      {"fileExit", "Ctrl+Q", "Выйти из программы", true},
      {"editUndo", "Ctrl+Z", "Отмена предыдущей операции", true},
      {"editRedo", "Ctrl+Shift+Z", "Возврат отмененной операции", true},
      {"editCut", "Ctrl+X", "Вырезать выделенное в буфер обмена", true},
      {"editCopy", "Ctrl+C", "Копировать выделенное в буфер обмена", true},
      {"editPaste", "Ctrl+V", "Вставить из буфера", true},
      {"editFind", "Ctrl+F", "Найти текст", true},
      {"editReplace", "", "Найти и заменить текст", true},
      {"editFindNext", "F3", "", true},
      {"compileAndRun", "F9", "Скомпилировать и запустить проект", true},
      {"compileWithoutRun", "Ctrl+F9", "Скомпилировать проект без запуска", true},
      {"checkDocument", "Ctrl+F7", "Проверить проект", true},
      {"stopProgram", "", "Остановить запущенную программу", false},
      {"splitProject", "", "Разбивает проект на функции", true},
      {"assembleProject", "", "Собирает проект из функций", true},
      {"showTodo", "", "", true},
      {"codeGen", "", "Генерация кода (для консоли)", true},
      {"languageHelp", "", "Справка по операторам языка", true},
      {"about", "", "О программе Zelta Editor", true},
      {"selectAll", "Ctrl+A", "", true},
  };
  for (const Row& row : rows) {
    QAction* item = editor.action(QString::fromLatin1(row.name));
    ASSERT_NE(item, nullptr) << row.name;
    // Both sides are QKeySequence values, so an empty row string must match an action with no
    // shortcut at all.
    EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut))) << row.name;
    EXPECT_EQ(item->statusTip(), Utf8(row.hint)) << row.name;
    EXPECT_EQ(item->isEnabled(), row.enabled) << row.name;
  }
}

TEST(TeditorMenus, ToolbarAndContextMenu) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // Toolbar buttons are checked by tooltip: the file and compile buttons reuse their actions' long
  // hints, while cut, copy and paste show short captions.
  auto* toolBar = editor.findChild<QToolBar*>(QStringLiteral("toolBar"));
  ASSERT_NE(toolBar, nullptr);
  QStringList hints;
  for (QAction* button : toolBar->actions()) hints << (button->isSeparator() ? QStringLiteral("-") : button->toolTip());
  EXPECT_EQ(hints, (QStringList{Utf8("Создать новый файл"), Utf8("Открыть файл"), Utf8("Сохранить файл"), "-",
                                Utf8("Вырезать"), Utf8("Копировать"), Utf8("Вставить"), "-",
                                Utf8("Скомпилировать и запустить проект"), Utf8("Скомпилировать проект без запуска")}));
  auto* popup = editor.findChild<QMenu*>(QStringLiteral("contextMenu"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(MenuLayout(popup), (QStringList{Utf8("Вырезать"), Utf8("Копировать"), Utf8("Вставить"), "-",
                                            Utf8("Добавить элемет TODO")}));
}

TEST(TeditorMenus, ContextMenuCutAndPasteWork) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // Select-all then popupCut empties the control, and popupPaste brings back the same text, so the
  // popup commands go through the clipboard.
  const std::string text = Text(editor);
  editor.action("selectAll")->trigger();
  editor.action("popupCut")->trigger();
  EXPECT_EQ(Text(editor), "");
  editor.action("popupPaste")->trigger();
  EXPECT_EQ(Text(editor), text);
}

TEST(TeditorStart, WithoutArgumentsWritesTheScratchDocument) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // With no file argument, Start writes a new scratch document named Untitled1.ztc into the tool
  // directory.
  const fs::path scratch = fixture.tool() / "Untitled1.ztc";
  const std::string written = test::ReadBytes(scratch);
  // Cp turns the UTF-8 literal into the byte form held on disk; only the prefix and suffix of the
  // header are fixed, so the middle of that line is not compared, and lines are joined by CR LF.
  EXPECT_TRUE(written.starts_with(Cp("/*** Проект создан "))) << written;
  EXPECT_TRUE(written.ends_with(" ***/\r\nfunction main\r\n\r\n  halt\r\nendfunc")) << written;
  // The title is the program name followed by the full scratch path in brackets.
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Zelta Editor 2.0 [") + QString::fromStdString(scratch.string()) + "]");
  // Lines are header, "function main", an empty line and "  halt", so 3:3 puts the caret on the
  // empty third line at column 3, past its end.
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kCaret)->text(), QStringLiteral("3:3"));
  // An empty Saved panel stands for an unmodified document.
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kSaved)->text(), QString());
  EXPECT_TRUE(editor.document().saved());
  // The scratch file exists on disk yet the document counts as unnamed, which is why a later Save
  // asks for a file.
  EXPECT_FALSE(editor.document().named());
}

TEST(TeditorStart, ScratchFileWithWorkInItIsKept) {
  EditorFixture fixture;
  // An Untitled1.ztc that already holds work must survive start-up, so the new scratch document
  // takes the next number instead.
  fixture.temp.Write("tool/Untitled1.ztc", "function main\r\n  msg \"mine\"\r\nendfunc");
  Teditor& editor = fixture.Start();
  EXPECT_EQ(editor.document().name(), "Untitled2.ztc");
  EXPECT_EQ(test::ReadBytes(fixture.tool() / "Untitled1.ztc"), "function main\r\n  msg \"mine\"\r\nendfunc");
  EXPECT_TRUE(fs::exists(fixture.tool() / "Untitled2.ztc"));
}

TEST(TeditorStart, FileArgumentIsShownSavedAndNamedAndWrittenBackUnchanged) {
  EditorFixture fixture;
  // Bare CR line breaks, including one after the last line, and Cyrillic text in the on-disk
  // encoding.
  const std::string bytes = Cp("function main\r  msg \"привет\"\r  halt\rendfunc\r");
  const std::string path = fixture.temp.Write("work/prog.ztc", bytes).string();
  Teditor& editor = fixture.Start(path);
  // Every CR, the trailing one included, becomes LF in the control and the text is decoded to
  // UTF-8.
  EXPECT_EQ(Text(editor), "function main\n  msg \"привет\"\n  halt\nendfunc\n");
  EXPECT_TRUE(editor.document().saved());
  EXPECT_TRUE(editor.document().named());
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kSaved)->text(), QString());
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Zelta Editor 2.0 [") + QString::fromStdString(path) + "]");
  // The file is overwritten behind the editor; saving the unchanged document writes back exactly
  // the loaded bytes, with CR breaks and encoding kept, and asks for no file since the document is
  // named.
  fixture.temp.Write("work/prog.ztc", "replaced");
  editor.action("fileSave")->trigger();
  EXPECT_EQ(test::ReadBytes(path), bytes);
  EXPECT_EQ(fixture.log->saveDialogs, 0);
}

TEST(TeditorDocument, TypingMarksTheDocumentModifiedAndMovesTheCaret) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // The caret starts at 3:3 on an empty line, so "ab" goes in after two columns of virtual space
  // and the caret ends at 3:5.
  QTest::keyClicks(editor.codeEdit(), "ab");
  Settle();
  EXPECT_FALSE(editor.document().saved());
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kSaved)->text(), Utf8("Изменен"));
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kCaret)->text(), QStringLiteral("3:5"));
  // The virtual columns before the typed text become two real spaces.
  EXPECT_NE(Text(editor).find("\n  ab\n"), std::string::npos) << "typed past the end of the line in virtual space";
}

TEST(TeditorDocument, TabKeyMovesTheFocusInsteadOfTyping) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  const std::string text = Text(editor);
  // Tab is not inserted: both the text and the saved flag stay as they were.
  QTest::keyClick(editor.codeEdit(), Qt::Key_Tab);
  Settle();
  EXPECT_EQ(Text(editor), text);
  EXPECT_TRUE(editor.document().saved());
}

TEST(TeditorDocument, SaveOfTheScratchDocumentAsksForAFile) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // No file is queued yet for the save dialog, so after the one dialog the document is still
  // unnamed.
  editor.action("fileSave")->trigger();
  EXPECT_EQ(fixture.log->saveDialogs, 1);
  EXPECT_FALSE(editor.document().named());

  const QString chosen = QString::fromStdString((fixture.temp.path() / "mine.ztc").string());
  // The queued path answers the next save dialog.
  fixture.dialogs().files.push_back(chosen);
  editor.action("fileSave")->trigger();
  EXPECT_TRUE(editor.document().named());
  EXPECT_EQ(editor.document().FullPath(), chosen.toStdString());
  // The unchanged scratch text goes to the chosen path in the same byte form as the scratch file.
  EXPECT_EQ(test::ReadBytes(chosen.toStdString()), test::ReadBytes(fixture.tool() / "Untitled1.ztc"));
}

// One row per answer to the save question: whether Ctrl+N then replaced the text and whether the
// chosen file was written.
struct AskToSaveCase {
  SaveAnswer answer;
  bool replaced;
  bool savedToChosenFile;
};

class TeditorAskToSave : public ::testing::TestWithParam<AskToSaveCase> {};

TEST_P(TeditorAskToSave, NewDocumentOnAChangedDocument) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // Typing makes the document modified, so the new-document command has to ask first.
  QTest::keyClicks(editor.codeEdit(), "set x = 1");
  const std::string changed = Text(editor);
  const fs::path chosen = fixture.temp.path() / "chosen.ztc";
  fixture.dialogs().answers.push_back(GetParam().answer);
  // The queued path is used only when the answer is Yes, because the scratch document is unnamed
  // and Save must ask for a file.
  fixture.dialogs().files.push_back(QString::fromStdString(chosen.string()));

  // The key goes to the editing control and reaches the Ctrl+N shortcut of fileNew.
  QTest::keyClick(editor.codeEdit(), Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(fixture.log->questions, 1);
  EXPECT_EQ(Text(editor) != changed, GetParam().replaced);
  EXPECT_EQ(fs::exists(chosen), GetParam().savedToChosenFile);
  if (GetParam().savedToChosenFile) {
    // The expected bytes are the changed LF text put into the on-disk encoding and written with CR
    // LF breaks.
    EXPECT_EQ(test::ReadBytes(chosen), WriteDocumentText(Cp(changed), LineBreak::CrLf));
  }
  if (GetParam().replaced) {
    EXPECT_TRUE(editor.document().saved());
    EXPECT_FALSE(editor.document().named());
    // The replacing document is again an unsaved, unnamed Untitled1.ztc.
    EXPECT_EQ(editor.document().name(), "Untitled1.ztc");
  }
}

// Cancel keeps the text and writes nothing; No discards the change; Yes writes the chosen file
// first and then replaces the text.
INSTANTIATE_TEST_SUITE_P(Answers, TeditorAskToSave,
                         ::testing::Values(AskToSaveCase{SaveAnswer::Cancel, false, false},
                                           AskToSaveCase{SaveAnswer::No, true, false},
                                           AskToSaveCase{SaveAnswer::Yes, true, true}));

TEST(TeditorDocument, NoQuestionOnAnUnchangedDocument) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  editor.action("fileNew")->trigger();
  EXPECT_EQ(fixture.log->questions, 0);
  EXPECT_TRUE(editor.document().saved());
}

TEST(TeditorDocument, FailedWriteIsShownAndLeavesTheDocumentModified) {
  EditorFixture fixture;
  const std::string path = fixture.temp.Write("work/prog.ztc", "function main\r\nendfunc").string();
  Teditor& editor = fixture.Start(path);
  QTest::keyClicks(editor.codeEdit(), "x");
  // Removing the folder under the named file makes the next write fail.
  fs::remove_all(fixture.temp.path() / "work");
  editor.action("fileSave")->trigger();
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  // The single error message names the path that could not be written.
  EXPECT_TRUE(fixture.log->errors[0].contains(QString::fromStdString(path)));
  EXPECT_FALSE(editor.document().saved());
  // Yes to the question before a new document: the failed write keeps the text.
  fixture.dialogs().answers.push_back(SaveAnswer::Yes);
  const std::string text = Text(editor);
  editor.action("fileNew")->trigger();
  EXPECT_EQ(Text(editor), text);
}

TEST(TeditorDocument, ClosingAsksOnlyWhenChanged) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  QTest::keyClicks(editor.codeEdit(), "x");
  // Cancel makes close() return false with the window still shown; the queued No then lets it
  // close without saving, and the count of two shows each attempt asked.
  fixture.dialogs().answers.push_back(SaveAnswer::Cancel);
  EXPECT_FALSE(editor.close());
  EXPECT_TRUE(editor.isVisible());
  fixture.dialogs().answers.push_back(SaveAnswer::No);
  EXPECT_TRUE(editor.close());
  EXPECT_EQ(fixture.log->questions, 2);
}

TEST(TeditorPanels, FixedPanelsKeepTheirWidthsOnResize) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  const int caretWidth = editor.statusPanels().label(StatusPanels::kCaret)->width();
  EXPECT_GE(caretWidth, 50) << "the caret panel may be wider for its widest place";
  // One size smaller and one larger than the start; the fixed panels must not stretch with the
  // status bar.
  for (const QSize size : {QSize(600, 400), QSize(1100, 700)}) {
    editor.resize(size);
    Settle();
    EXPECT_EQ(editor.statusPanels().label(StatusPanels::kCaret)->width(), caretWidth);
    // Num, Caps and Saved panels each keep 50 pixels at every window size.
    for (const auto panel : {StatusPanels::kNum, StatusPanels::kCaps, StatusPanels::kSaved}) {
      EXPECT_EQ(editor.statusPanels().label(panel)->width(), 50);
    }
  }
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kCaret)->alignment(), Qt::AlignCenter);
  EXPECT_EQ(editor.statusPanels().label(StatusPanels::kSaved)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(TeditorPanels, LockPanelsShowOnlyWhileToggledAndNotHeld) {
  struct Case {
    LockKeyState state;
    const char* text;
  };
  // The panel text appears only for state {true, false}; each other combination of the two flags
  // gives an empty panel.
  for (const Case& c : {Case{{true, false}, "CAPS"}, Case{{true, true}, ""}, Case{{false, false}, ""},
                        Case{{false, true}, ""}}) {
    EXPECT_EQ(LockPanelText(QStringLiteral("CAPS"), c.state), QString::fromLatin1(c.text));
  }
}

TEST(TeditorAbout, DisablesTheMainWindowUntilClosed) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  editor.action("about")->trigger();
  // The about window is found among the top-level widgets as the visible Tabout.
  Tabout* window = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* candidate = qobject_cast<Tabout*>(widget); candidate && candidate->isVisible()) window = candidate;
  }
  ASSERT_NE(window, nullptr);
  // While the about window is open the main window is disabled.
  EXPECT_FALSE(editor.isEnabled());
  EXPECT_EQ(window->size(), QSize(325, 215));
  // Clicking its close button hides it and enables the main window again.
  window->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
  EXPECT_TRUE(editor.isEnabled());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zelta
