// "Компиляция > Проверить" and the check before every build: margin symbols on the lines of the
// findings, the list under the editing control, a double click that moves the caret, and errors
// that stop F9 while warnings do not.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QHelpEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "editor/ui/check_results.h"
#include "editor/ui/code_edit.h"
#include "editor_fixture.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::EditorFixture;
using test::WaitFor;

// A warning on line 4 (an unknown statement, silently evaluated) and an error on line 5 (an IF
// without ENDIF).
const char* const kFaultyProgram =
    "function main\n"
    "  io console, console\n"
    "  init\n"
    "  writee \"a\"\n"
    "  if 1 = 2\n"
    "  write 2\n"
    "  halt\n"
    "endfunc\n";

// Holds only the warning from the faulty program, the unknown statement, so a build of it must go
// ahead.
const char* const kWarnedProgram = "function main\n  writee \"a\"\n  halt\nendfunc\n";

// Gives no finding at all.
const char* const kCleanProgram = "function main\n  halt\nendfunc\n";

// Bits of the control's marker mask for the two severities; MarkersOn keeps only these, so any
// other marker on a line does not affect the comparisons.
constexpr int kWarningMarkerBit = 1 << 1;
constexpr int kErrorMarkerBit = 1 << 2;

class CheckCommand : public ::testing::Test {
 protected:
  // The program is written as work/prog.ztc in the temp folder, and the build tests look for
  // work/prog.exe beside it.
  Teditor& StartWith(const std::string& fileBytes) {
    sourcePath = fixture.temp.Write("work/prog.ztc", fileBytes).string();
    return fixture.Start(sourcePath);
  }
  // Puts text into the window without saving it.
  void Type(const std::string& utf8) {
    // Only the editing control's text changes; the file keeps what StartWith wrote, which lets
    // tests tell the checked text from the saved one.
    fixture.editor->codeEdit()->SetUtf8Text(QByteArray::fromStdString(utf8));
    test::Settle();
  }
  void Check() {
    fixture.editor->action("checkDocument")->trigger();
    test::Settle();
  }
  // Callers count lines from 1, the control from 0, hence the minus one.
  int MarkersOn(int line) const {  // line from 1
    return static_cast<int>(fixture.editor->codeEdit()->markersAtLine(line - 1)) & (kErrorMarkerBit | kWarningMarkerBit);
  }
  QTreeWidget& List() const { return *fixture.editor->checkResults().list(); }
  bool ListShown() const { return fixture.editor->checkResults().panel()->isVisible(); }
  // The columns read below are file, line, column, severity, message and, last, the code.
  QStringList Row(int index) const {
    QStringList cells;
    const QTreeWidgetItem* row = List().topLevelItem(index);
    for (int column = 0; column < row->columnCount(); ++column) cells << row->text(column);
    return cells;
  }
  void DoubleClickRow(int index) {
    QTreeWidget& list = List();
    const QRect place = list.visualItemRect(list.topLevelItem(index));
    // The first click of a double click, then the second as the list sees it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
    test::Settle();
  }
  CaretPlace Caret() const { return fixture.editor->codeEdit()->Caret(); }
  fs::path work() const { return fixture.temp.path() / "work"; }

  EditorFixture fixture;
  std::string sourcePath;
};

TEST_F(CheckCommand, MarksTheLinesOfTheFindingsInTheWindowsUnsavedText) {
  Teditor& editor = StartWith(kCleanProgram);
  Type(kFaultyProgram);
  Check();
  const std::pair<int, int> expected[] = {{1, 0}, {3, 0}, {4, kWarningMarkerBit}, {5, kErrorMarkerBit}, {6, 0}, {8, 0}};
  for (const auto& [line, markers] : expected) EXPECT_EQ(MarkersOn(line), markers) << "line " << line;
  EXPECT_TRUE(editor.checkResults().TipOfLine(3).contains(QStringLiteral("[Z008]")));
  EXPECT_TRUE(editor.checkResults().TipOfLine(4).contains(QStringLiteral("[Z005]")));
  EXPECT_TRUE(editor.checkResults().TipOfLine(5).isEmpty());
  // Margin 1 gets a width while there are findings to show; NothingFoundHidesTheListAndTheMarkers
  // expects it back at 0.
  EXPECT_GT(editor.codeEdit()->marginWidth(1), 0);
  EXPECT_EQ(test::ReadBytes(sourcePath), kCleanProgram) << "a check writes nothing";
  EXPECT_FALSE(editor.document().saved());
  EXPECT_EQ(editor.statusBar()->currentMessage(), QString::fromUtf8("Проверка: ошибок 1, предупреждений 1"));
}

TEST_F(CheckCommand, ListsEveryFindingWithItsPlaceSeverityAndCode) {
  Teditor& editor = StartWith(kFaultyProgram);
  Check();
  ASSERT_TRUE(ListShown());
  ASSERT_EQ(List().topLevelItemCount(), 2);
  const QString file = QString::fromStdString(sourcePath);
  const QStringList first = Row(0), second = Row(1);
  // Rows follow line order, warning then error, both at column 3, where each statement starts
  // after two spaces of indent.
  EXPECT_EQ(first.mid(0, 4), (QStringList{file, "4", "3", QString::fromUtf8("Предупреждение")}));
  EXPECT_EQ(first.last(), QStringLiteral("Z008"));
  EXPECT_EQ(second.mid(0, 4), (QStringList{file, "5", "3", QString::fromUtf8("Ошибка")}));
  EXPECT_EQ(second.last(), QStringLiteral("Z005"));
  EXPECT_TRUE(first[4].contains(QStringLiteral("WRITEE"), Qt::CaseInsensitive)) << first[4].toStdString();
  // The tip joins severity, the row's message and the bracketed code, so it must match the list's
  // message exactly.
  EXPECT_EQ(editor.checkResults().TipOfLine(3), QString::fromUtf8("Предупреждение: ") + first[4] + " [Z008]");
}

// A second check replaces the first one's findings rather than adding to them.
TEST_F(CheckCommand, NothingFoundHidesTheListAndTheMarkers) {
  Teditor& editor = StartWith(kFaultyProgram);
  Check();
  ASSERT_TRUE(ListShown());
  Type(kCleanProgram);
  Check();
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(List().topLevelItemCount(), 0);
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(MarkersOn(line), 0) << line;
  EXPECT_EQ(editor.codeEdit()->marginWidth(1), 0);
  EXPECT_EQ(editor.statusBar()->currentMessage(), QString::fromUtf8("Проверка: замечаний нет"));
}

TEST_F(CheckCommand, TheFileOnDiskIsNotWhatIsChecked) {
  // A file without MAIN would itself give a finding, so an empty result shows that the window's
  // text was checked.
  StartWith("function other\nendfunc\n");  // no MAIN in the file
  Type(kCleanProgram);
  Check();
  EXPECT_FALSE(ListShown());
}

TEST_F(CheckCommand, DoubleClickOnARowMovesTheCaretToItsPlace) {
  StartWith(kFaultyProgram);
  fixture.editor->codeEdit()->SetCaret({8, 1});
  Check();
  for (const auto& [row, place] : {std::pair{1, CaretPlace{5, 3}}, std::pair{0, CaretPlace{4, 3}}}) {
    DoubleClickRow(row);
    EXPECT_EQ(Caret().line, place.line) << "row " << row;
    EXPECT_EQ(Caret().column, place.column) << "row " << row;
  }
  EXPECT_TRUE(fixture.editor->codeEdit()->hasFocus());
  EXPECT_EQ(fixture.editor->document().FullPath(), sourcePath) << "nothing else is opened";
}

TEST_F(CheckCommand, ALibrarysFindingIsListedButNeitherMarkedNorOpened) {
  fixture.temp.Write("work/lib.zti", "function helper\r\n  msgg \"x\"\r\nendfunc\r\n");
  StartWith("#include lib.zti\nfunction main\n  helper\n  halt\nendfunc\n");
  fixture.editor->codeEdit()->SetCaret({4, 1});
  Check();
  ASSERT_EQ(List().topLevelItemCount(), 1);
  EXPECT_EQ(Row(0).mid(0, 3), (QStringList{QString::fromStdString((work() / "lib.zti").string()), "2", "3"}));
  for (int line = 1; line <= 5; ++line) EXPECT_EQ(MarkersOn(line), 0) << line;
  DoubleClickRow(0);
  EXPECT_EQ(Caret().line, 4);
  EXPECT_EQ(fixture.editor->document().FullPath(), sourcePath);
}

TEST_F(CheckCommand, MarkersFollowTheirLinesThroughEdits) {
  Teditor& editor = StartWith(kFaultyProgram);
  Check();
  editor.codeEdit()->SetCaret({1, 1});
  QTest::keyClick(editor.codeEdit(), Qt::Key_Return);
  EXPECT_EQ(MarkersOn(6), kErrorMarkerBit);
  EXPECT_TRUE(editor.checkResults().TipOfLine(5).contains(QStringLiteral("[Z005]")));
  EXPECT_TRUE(editor.checkResults().TipOfLine(4).contains(QStringLiteral("[Z008]")));
}

TEST_F(CheckCommand, TheMarginShowsTheFindingsOfALineAsATooltip) {
  Teditor& editor = StartWith(kFaultyProgram);
  Check();
  CodeEdit& code = *editor.codeEdit();
  // The fifth line, the error's, is located in pixels; a point 2 pixels past margin 0 falls in the
  // marker margin, and a ToolTip help event sent there makes the control show that line's tip.
  const long lineStart = code.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 4UL);
  const int y = static_cast<int>(code.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, lineStart)) + 2;
  const QPoint inMargin(code.marginWidth(0) + 2, y);
  QHelpEvent help(QEvent::ToolTip, inMargin, code.viewport()->mapToGlobal(inMargin));
  QApplication::sendEvent(code.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), editor.checkResults().TipOfLine(4));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("[Z005]")));
  // The tooltip is shared across the application, so it is hidden before later tests run.
  QToolTip::hideText();
}

// Opening another file clears the old list, markers and tips, even though the new file holds the
// same faults.
TEST_F(CheckCommand, AnotherDocumentClearsTheFindings) {
  Teditor& editor = StartWith(kFaultyProgram);
  Check();
  ASSERT_TRUE(ListShown());
  const std::string other = fixture.temp.Write("work/other.ztc", kFaultyProgram).string();
  ASSERT_TRUE(editor.OpenDocument(other));
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(MarkersOn(5), 0);
  EXPECT_TRUE(editor.checkResults().TipOfLine(4).isEmpty());
}

// Every build starts with the check: errors stop it before the Builder runs, warnings do not.
TEST_F(CheckCommand, ErrorsStopTheBuildAndWarningsDoNot) {
  struct Case {
    const char* command;
    const char* program;
    bool built;
  };
  const Case cases[] = {{"compileAndRun", kFaultyProgram, false},
                        {"compileWithoutRun", kFaultyProgram, false},
                        {"compileAndRun", kWarnedProgram, true},
                        {"compileWithoutRun", kWarnedProgram, true}};
  // Each case starts a fresh editor and removes any earlier prog.exe, so the file's presence
  // reflects this build alone; the reset at the end closes the editor before the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + "\n" + c.program);
    Teditor& editor = StartWith(kCleanProgram);
    fs::remove(work() / "prog.exe");
    Type(c.program);
    editor.codeEdit()->SetCaret({1, 1});
    editor.action(c.command)->trigger();
    // The build runs in the background; results are read only after compileRunning turns false.
    ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
    test::Settle();
    EXPECT_EQ(fs::exists(work() / "prog.exe"), c.built);
    EXPECT_TRUE(ListShown()) << "the findings are listed either way";
    EXPECT_TRUE(fixture.log->errors.empty()) << "no box: the list shows the findings";
    EXPECT_TRUE(editor.document().saved()) << "a build saves first";
    EXPECT_TRUE(editor.action(c.command)->isEnabled());
    if (!c.built) {
      EXPECT_EQ(Caret().line, 5) << "the caret goes to the error";
      EXPECT_FALSE(fs::exists(fixture.tool() / "BUILD_")) << "the Builder was never handed the source";
    }
    fixture.editor.reset();
  }
}

// The command checks the window's text; a build checks the file it has just saved, where the save
// may have written "?" for a character that code page 1251 lacks.
TEST_F(CheckCommand, ABuildChecksTheFileAsSaved) {
  struct Case {
    Answer missingCharacters;  // Yes: save in UTF-8; No: write "?" for the character
    bool built;
  };
  for (const Case& c : {Case{Answer::No, true}, Case{Answer::Yes, false}}) {
    Teditor& editor = StartWith(kCleanProgram);
    fs::remove(work() / "prog.exe");
    // The one character lies outside code page 1251, so the window's check already reports Z018.
    Type("function main\n  write \"\u4e2d\"\n  halt\nendfunc\n");
    Check();
    ASSERT_EQ(List().topLevelItemCount(), 1);
    EXPECT_EQ(Row(0).last(), QStringLiteral("Z018"));
    // The queued answer is used when the build's save meets the missing character.
    fixture.dialogs().missingCharacterAnswers.push_back(c.missingCharacters);
    editor.codeEdit()->SetCaret({4, 1});
    editor.action("compileWithoutRun")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
    test::Settle();
    EXPECT_EQ(fs::exists(work() / "prog.exe"), c.built);
    EXPECT_EQ(ListShown(), !c.built);
    EXPECT_TRUE(fixture.log->errors.empty());
    if (!c.built) {
      EXPECT_EQ(Caret().line, 2) << "the caret goes to the character's line";
    }
    fixture.editor.reset();
  }
}

}  // namespace
}  // namespace zelta
