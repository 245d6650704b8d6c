// The tool windows of the Editor under the offscreen platform: how they are shown and closed, the
// TODO markers, the TODO list, the language help with F1 and the code generator.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "editor/core/language_help.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/taddtodof.h"
#include "editor/ui/tcodegentool.h"
#include "editor/ui/ttodolist.h"
#include "editor/ui/tzeltahelp.h"
#include "editor_fixture.h"

namespace zelta {
namespace {

using test::Cp;
using test::EditorFixture;
using test::Settle;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Returns the first top-level widget of the given class, whether shown or not, or nullptr when
// none exists; the tests rely on a single instance of each tool window.
template <typename Window>
Window* FindWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) return window;
  }
  return nullptr;
}

// Same search by objectName, giving the first top-level widget whose name matches.
QWidget* FindWindow(const QString& objectName) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == objectName) return widget;
  }
  return nullptr;
}

// Lines joined by LF, as the editing control holds them.
std::string Text(Teditor& editor) { return editor.codeEdit()->Utf8Text().toStdString(); }

// Starts the window on a file of these lines (UTF-8, joined by CR LF).
Teditor& StartOn(EditorFixture& fixture, const std::vector<std::string>& lines) {
  std::string text;
  // Cp turns each UTF-8 line into its on-disk bytes; CR LF goes only between lines, so the file
  // has no trailing break.
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + Cp(lines[i]);
  // Writing work/prog.ztc and starting on it gives a named, saved document.
  return fixture.Start(fixture.temp.Write("work/prog.ztc", text).string());
}

// One row per tool window: the command that opens it, its objectName, fixed size, title, and the
// objectName of the button that closes it.
struct ToolWindowCase {
  const char* command;     // the menu item (or context menu item) that opens it
  const char* objectName;  // the window's
  QSize size;
  const char* title;
  const char* closeButton;
};
// Lets gtest print a case by its window name.
void PrintTo(const ToolWindowCase& c, std::ostream* out) { *out << c.objectName; }

class ToolWindows : public ::testing::TestWithParam<ToolWindowCase> {};

TEST_P(ToolWindows, DisableTheMainWindowUntilClosedByButtonOrEscape) {
  const ToolWindowCase& c = GetParam();
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  // Each window is opened twice, closed once by its button and once by Escape, so it must reopen
  // after the first close.
  for (const bool byEscape : {false, true}) {
    editor.action(QString::fromLatin1(c.command))->trigger();
    Settle();
    QWidget* window = FindWindow(QString::fromLatin1(c.objectName));
    ASSERT_NE(window, nullptr) << c.objectName;
    ASSERT_TRUE(window->isVisible()) << c.objectName;
    EXPECT_FALSE(editor.isEnabled());
    EXPECT_EQ(window->size(), c.size);
    // The windows are frameless, so the same title is also shown in a titleLabel inside the
    // window.
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), Utf8(c.title));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), Utf8(c.title));
    // The window must be centred on the screen's available area; a Manhattan distance up to 2
    // pixels absorbs rounding.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    EXPECT_LE((window->geometry().center() - screenCentre).manhattanLength(), 2);
    if (byEscape) {
      // Escape goes to the focused child when there is one, otherwise to the window.
      QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    } else {
      window->findChild<QPushButton*>(QString::fromLatin1(c.closeButton))->click();
    }
    Settle();
    EXPECT_FALSE(window->isVisible()) << c.objectName << (byEscape ? " by Escape" : " by its button");
    EXPECT_TRUE(editor.isEnabled());
  }
}

// The objectName also serves as the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Windows, ToolWindows,
    ::testing::Values(ToolWindowCase{"popupAddTodo", "Taddtodof", {486, 138}, "Добавление в TODO List", "cancelButton"},
                      ToolWindowCase{"showTodo", "Ttodolist", {612, 222}, "TODO List", "closeButton"},
                      ToolWindowCase{"languageHelp", "Tzeltahelp", {775, 497}, "Справка по языку Zelta", "closeButton"},
                      ToolWindowCase{"codeGen", "Tcodegentool", {586, 328}, "CodeGen Tool", "closeButton"},
                      ToolWindowCase{"about", "Tabout", {325, 215}, "Zelta Editor", "closeButton"}),
    [](const auto& instance) { return std::string(instance.param.objectName); });

const std::vector<std::string> kNineLines = {"function main", "  var a", "", "  a = 1", "", "\t", "  beep", "  halt",
                                             "endfunc"};

struct AddTodoCase {
  int caretLine;
  int shownLine;     // in the add window's line field
  bool lineReplaced;  // the caret's blank line became the marker
};
void PrintTo(const AddTodoCase& c, std::ostream* out) { *out << "caret on line " << c.caretLine; }

class AddTodo : public ::testing::TestWithParam<AddTodoCase> {};

TEST_P(AddTodo, MarkerReplacesABlankLineOrGoesBelowTheCaretLine) {
  const AddTodoCase& c = GetParam();
  EditorFixture fixture;
  Teditor& editor = StartOn(fixture, kNineLines);
  // The place is {line, column}, both 1-based.
  editor.codeEdit()->SetCaret({c.caretLine, 2});
  editor.action("popupAddTodo")->trigger();
  auto* window = FindWindow<Taddtodof>();
  ASSERT_TRUE(window && window->isVisible());
  // The line field shows where the marker will go, and the importance and description start at 0
  // and empty.
  EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), QString::number(c.shownLine));
  EXPECT_EQ(window->findChild<QSpinBox*>(QStringLiteral("importanceBox"))->value(), 0);
  EXPECT_TRUE(window->findChild<QLineEdit*>(QStringLiteral("descriptionEdit"))->text().isEmpty());

  window->findChild<QSpinBox*>(QStringLiteral("importanceBox"))->setValue(3);
  window->findChild<QLineEdit*>(QStringLiteral("descriptionEdit"))->setText(Utf8("проверить"));
  window->findChild<QPushButton*>(QStringLiteral("addButton"))->click();
  Settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(editor.isEnabled());
  std::vector<std::string> expected = kNineLines;
  const std::string marker = "/***{TODO:3;проверить}***/";
  // A replaced blank line sits at index shownLine-1; otherwise the marker is inserted there,
  // becoming line shownLine and pushing the rest down.
  if (c.lineReplaced) {
    expected[static_cast<size_t>(c.shownLine - 1)] = marker;
  } else {
    expected.insert(expected.begin() + (c.shownLine - 1), marker);
  }
  std::string text;
  for (size_t i = 0; i < expected.size(); ++i) text += (i ? "\n" : "") + expected[i];
  EXPECT_EQ(Text(editor), text);
  EXPECT_FALSE(editor.document().saved());
}

INSTANTIATE_TEST_SUITE_P(Lines, AddTodo,
                         ::testing::Values(AddTodoCase{5, 5, true},    // blank line
                                           AddTodoCase{7, 8, false},   // code: the marker is the new line 8
                                           AddTodoCase{6, 7, false},   // a tab is no blank
                                           AddTodoCase{9, 10, false},  // below the last line
                                           AddTodoCase{1, 2, false}),
                         [](const auto& instance) { return "CaretOnLine" + std::to_string(instance.param.caretLine); });

TEST(AddTodo, EnterInTheDescriptionAddsAndCancelChangesNothing) {
  EditorFixture fixture;
  Teditor& editor = StartOn(fixture, kNineLines);
  const std::string before = Text(editor);
  editor.codeEdit()->SetCaret({3, 1});
  editor.action("popupAddTodo")->trigger();
  auto* window = FindWindow<Taddtodof>();
  window->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
  EXPECT_EQ(Text(editor), before);
  EXPECT_TRUE(editor.document().saved());

  // The command shows the same window object again, which is why the earlier pointer is reused.
  editor.action("popupAddTodo")->trigger();
  auto* description = window->findChild<QLineEdit*>(QStringLiteral("descriptionEdit"));
  QTest::keyClicks(description, "a;b");
  QTest::keyClick(description, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_NE(Text(editor).find("\n/***{TODO:0;a;b}***/\n"), std::string::npos) << Text(editor);
}

TEST(TodoList, ListsEveryMarkerAndSelectingARowMovesTheCaret) {
  EditorFixture fixture;
  std::vector<std::string> lines(14, "  beep");
  lines[1] = "/***{TODO:3;first}***/";
  lines[11] = "  halt /***{TODO:7;Проверить ввод}***/";
  lines[12] = "/***{TODO:1;}***/";
  Teditor& editor = StartOn(fixture, lines);
  editor.codeEdit()->SetCaret({4, 3});
  editor.action("showTodo")->trigger();
  auto* window = FindWindow<Ttodolist>();
  ASSERT_TRUE(window && window->isVisible());
  QTableWidget* table = window->table();
  // Each row holds importance, line number and description, in file order.
  const QStringList expected[] = {{"3", "2", "first"}, {"7", "12", Utf8("Проверить ввод")}, {"1", "13", ""}};
  ASSERT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->columnCount(), 3);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) EXPECT_EQ(table->item(row, column)->text(), expected[row][column]);
  }
  EXPECT_TRUE(table->horizontalHeader()->isHidden());
  EXPECT_EQ(table->columnWidth(1), 75);
  EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
  // Opening the list leaves the caret where it was.
  EXPECT_EQ(editor.codeEdit()->Caret(), (CaretPlace{4, 3})) << "showing the list moves no caret";

  // Selecting a row moves the caret to that marker's line; the column stays 3.
  table->selectRow(1);
  EXPECT_EQ(editor.codeEdit()->Caret(), (CaretPlace{12, 3}));
  table->selectRow(0);
  EXPECT_EQ(editor.codeEdit()->Caret(), (CaretPlace{2, 3}));
  // The list stays modal after a selection.
  EXPECT_FALSE(editor.isEnabled());

  // A double-click on a cell closes the list and enables the main window.
  emit table->cellDoubleClicked(0, 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(editor.isEnabled());
}

TEST(TodoList, ImportanceThatIsNoNumberIsReportedAndEndsTheList) {
  EditorFixture fixture;
  // The second marker's importance is not an integer.
  Teditor& editor = StartOn(fixture, {"/***{TODO:2;kept}***/", "/***{TODO:5x;bad}***/", "/***{TODO:4;after}***/"});
  editor.action("showTodo")->trigger();
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_EQ(fixture.log->errors[0], Utf8("«5x» не является целым числом\nСтрока 2"));
  auto* window = FindWindow<Ttodolist>();
  ASSERT_TRUE(window && window->isVisible());
  ASSERT_EQ(window->table()->rowCount(), 1);
  EXPECT_EQ(window->table()->item(0, 2)->text(), QStringLiteral("kept"));
}

// One row per F1 case: the line under the caret, the caret column, the expected topic row (or -1
// for the warning) and the word the warning must quote.
struct HelpKeyCase {
  const char* line;
  int column;  // of the caret, 1-based
  int topic;   // -1: the not-found warning
  const char* word;
};
void PrintTo(const HelpKeyCase& c, std::ostream* out) { *out << '"' << c.line << "\" column " << c.column; }

class HelpKey : public ::testing::TestWithParam<HelpKeyCase> {};

TEST_P(HelpKey, F1OpensTheTopicOfTheWordAtTheCaret) {
  const HelpKeyCase& c = GetParam();
  EditorFixture fixture;
  Teditor& editor = StartOn(fixture, {"function main", c.line, "endfunc"});
  editor.codeEdit()->setFocus();
  editor.codeEdit()->SetCaret({2, c.column});
  QTest::keyClick(editor.codeEdit(), Qt::Key_F1);
  Settle();
  auto* help = FindWindow<Tzeltahelp>();
  ASSERT_NE(help, nullptr);
  // A word without a topic gives one warning quoting the word as written, the help stays hidden
  // and the main window stays enabled.
  if (c.topic < 0) {
    ASSERT_EQ(fixture.log->warnings.size(), 1u);
    EXPECT_EQ(fixture.log->warnings[0], Utf8("Справка по слову ") + c.word + Utf8(" не найдена"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(editor.isEnabled());
    return;
  }
  EXPECT_TRUE(fixture.log->warnings.empty());
  ASSERT_TRUE(help->isVisible());
  EXPECT_FALSE(editor.isEnabled());
  EXPECT_EQ(help->topicList()->currentRow(), c.topic);
  // The topic text is stored in Cp1251; converted to UTF-8 with CR LF made LF, it must match what
  // the read-only text control shows.
  const QString text = QString::fromStdString(Cp1251ToUtf8(HelpTopics()[static_cast<size_t>(c.topic)].text));
  EXPECT_EQ(help->helpText()->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_TRUE(help->helpText()->isReadOnly());
}

// In "  Halt" column 7 is just past the final t; column 8 of "  x = left s, 2" falls inside left;
// "Halt" finds a topic while "For", "if" and "function" do not.
INSTANTIATE_TEST_SUITE_P(Words, HelpKey,
                         ::testing::Values(HelpKeyCase{"  msgbox \"a\", \"b\"", 5, 15, ""},
                                           HelpKeyCase{"  Halt", 7, 8, ""},  // just after the word
                                           HelpKeyCase{"  x = left s, 2", 8, 18, ""},
                                           HelpKeyCase{"  inc i", 3, 9, ""},
                                           HelpKeyCase{"  if a = 1", 3, -1, "if"},
                                           HelpKeyCase{"  For i = 1 to 2", 4, -1, "For"},
                                           HelpKeyCase{"  function x", 6, -1, "function"}),
                         [](const auto& instance) {
                           // Test names come from the topic row, or from the word when none is
                           // found.
                           return instance.param.topic < 0 ? "NotFound_" + std::string(instance.param.word)
                                                       : "Topic" + std::to_string(instance.param.topic);
                         });

TEST(LanguageHelpWindow, WithoutAWordAndFromTheMenuTheTopicStaysAsItWas) {
  EditorFixture fixture;
  // The help window already exists, hidden, before any F1, with 34 topics and row 0 current.
  Teditor& editor = StartOn(fixture, {"function main", "  halt  beep", "endfunc"});
  auto* help = FindWindow<Tzeltahelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->topicList()->count(), 34);
  EXPECT_EQ(help->topicList()->currentRow(), 0);

  editor.codeEdit()->setFocus();
  // With no word at the caret, F1 shows the help at its current topic and gives no warning.
  editor.codeEdit()->SetCaret({2, 8});  // between the two blanks
  QTest::keyClick(editor.codeEdit(), Qt::Key_F1);
  ASSERT_TRUE(help->isVisible());
  EXPECT_EQ(help->topicList()->currentRow(), 0);
  // Choosing row 27 shows its text in the text control.
  help->topicList()->setCurrentRow(27);
  EXPECT_TRUE(help->helpText()->toPlainText().startsWith(QStringLiteral("Set Var, Value\n\n")));
  help->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();

  // The menu command opens the help at the topic last chosen, not at row 0.
  editor.action("languageHelp")->trigger();
  ASSERT_TRUE(help->isVisible());
  EXPECT_EQ(help->topicList()->currentRow(), 27);
  EXPECT_FALSE(editor.isEnabled());
}

TEST(CodeGeneratorWindow, WriteStatementsGoToTheOutputAndTheClipboard) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  editor.action("codeGen")->trigger();
  auto* window = FindWindow<Tcodegentool>();
  ASSERT_TRUE(window && window->isVisible());
  EXPECT_FALSE(window->savedLabel()->isVisible());

  // Each input line becomes one write statement ending in & CrLf; the empty line gives write ""
  // and the quotes inside a line are copied unchanged, while the final newline adds no line.
  window->input()->setPlainText(Utf8("Привет\n\nsay \"hi\"\n"));
  window->findChild<QPushButton*>(QStringLiteral("generateButton"))->click();
  const QString expected =
      Utf8("  write \"Привет\" & CrLf\n  write \"\" & CrLf\n  write \"say \"hi\"\" & CrLf\n");
  EXPECT_EQ(window->output()->toPlainText(), expected);
  // The same output is also put on the clipboard, and the saved label appears.
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
  EXPECT_TRUE(window->savedLabel()->isVisible());

  // Closed and shown again: the memos keep their text, the label is hidden.
  window->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
  EXPECT_TRUE(editor.isEnabled());
  editor.action("codeGen")->trigger();
  // On reopening the label is hidden again while the output keeps its text.
  EXPECT_FALSE(window->savedLabel()->isVisible());
  EXPECT_EQ(window->output()->toPlainText(), expected);

  // Empty input gives empty output and an empty clipboard, and the saved label still appears.
  window->input()->clear();
  window->findChild<QPushButton*>(QStringLiteral("generateButton"))->click();
  EXPECT_EQ(window->output()->toPlainText(), QString());
  EXPECT_EQ(QApplication::clipboard()->text(), QString());
  EXPECT_TRUE(window->savedLabel()->isVisible());
}

}  // namespace
}  // namespace zelta
