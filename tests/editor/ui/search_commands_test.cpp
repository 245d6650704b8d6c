// Find, find next and replace in the main window, through the real dialogs: the settings the
// window remembers, where searches start, the confirmation flow and the exports of the menu.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "editor/core/document_export.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/code_edit_places.h"
#include "editor/ui/search_commands.h"
#include "editor/ui/text_search_dialog.h"
#include "editor_fixture.h"
#include "modal_script.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::EditorFixture;
using test::ModalScript;
using test::Press;

// What the user puts into the find or replace dialog before pressing OK.
struct DialogInput {
  const char* search = "";
  const char* replace = "";
  bool backwards = false;
  bool fromCursor = false;
  bool selectedOnly = false;
  bool caseSensitive = false;
  bool wholeWords = false;
};

// Builds a step for the modal script, which fills the find or replace dialog as the user would and
// presses OK. The lambda copies input by value because it runs later, when the command opens its
// dialog, after the caller's temporary DialogInput is gone.
ModalScript::Step Confirm(DialogInput input) {
  return [input](QDialog& dialog) {
    // Looks up each option by its object name, so these names must stay the same as the ones the
    // dialogs give their buttons.
    const auto set = [&dialog](const char* name, bool on) {
      dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->setChecked(on);
    };
    dialog.findChild<QComboBox*>(QStringLiteral("cbSearchText"))->setEditText(QString::fromUtf8(input.search));
    // Only the replace dialog has cbReplaceText, and the find dialog has none. Setting the
    // replacement only when the combo is there lets one step answer both commands.
    if (auto* replace = dialog.findChild<QComboBox*>(QStringLiteral("cbReplaceText")))
      replace->setEditText(QString::fromUtf8(input.replace));
    set(input.backwards ? "backwards" : "forwards", true);
    set("fromCursor", input.fromCursor);
    set("selectedOnly", input.selectedOnly);
    set("caseSensitive", input.caseSensitive);
    set("wholeWords", input.wholeWords);
    // OK comes last, so every field is set before the dialog accepts and the command reads its
    // settings.
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
  };
}

// Returns the control's bytes, which are UTF-8, so the expectations compare them with UTF-8
// literals.
std::string Text(Teditor& editor) { return editor.codeEdit()->Utf8Text().toStdString(); }

void SetText(Teditor& editor, const char* utf8) {
  editor.codeEdit()->SetUtf8Text(QByteArray(utf8));
  // Every test starts with the caret at the top. SetCaret takes a 1-based line and column, while
  // TextPlace is 0-based; Shown adds the 1 back.
  editor.codeEdit()->SetCaret({1, 1});
}

TextSelection Selection(Teditor& editor) { return SelectionOf(*editor.codeEdit()); }

// The selected characters, read from the control's bytes.
QString SelectedText(CodeEdit& code) {
  // Scintilla gives the selection as byte offsets, and the text is UTF-8, so mid cuts whole
  // characters. In msg "ёлка ПРИВЕТ", ПРИВЕТ runs from byte 14 to byte 26: twelve bytes for six
  // letters.
  const long start = code.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
  const long end = code.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
  return QString::fromUtf8(code.Utf8Text().mid(start, end - start));
}

// The selection as 1-based "line:column-line:column" of its anchor and caret.
std::string Shown(const TextSelection& selection) {
  const auto place = [](TextPlace p) { return std::to_string(p.line + 1) + ":" + std::to_string(p.column + 1); };
  // The anchor comes first, so a match selected backwards reads end to start, as "2:2-2:1".
  return place(selection.anchor) + "-" + place(selection.caret);
}

class SearchCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = &fixture.Start();
    // The spy is made after Start because searchCommands belongs to the started editor. It counts
    // nothingFound only from then on, so each test's counts begin at zero.
    nothingFound = std::make_unique<QSignalSpy>(&editor->searchCommands(), &SearchCommands::nothingFound);
  }

  // Runs the command while the script answers its dialogs; every step must be taken.
  void Run(const char* action, std::deque<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    // The script exists before the trigger, so it is ready for the dialogs the command opens.
    // trigger returns only after those modal dialogs have closed.
    editor->action(QString::fromLatin1(action))->trigger();
    // A step left over means the command opened fewer dialogs than the test expects.
    EXPECT_EQ(script.remaining(), 0u) << action;
    EXPECT_EQ(script.unexpected(), 0) << action;
  }

  EditorFixture fixture;
  Teditor* editor = nullptr;
  // This is held in a unique_ptr because QSignalSpy needs its sender when it is built, and the
  // sender exists only after Start in SetUp.
  std::unique_ptr<QSignalSpy> nothingFound;
};

TEST_F(SearchCommandsTest, TheFirstSearchCoversTheWholeTextThenFindNextGoesOnFromTheCaret) {
  SetText(*editor, "a x\nb x\nc x");
  editor->codeEdit()->SetCaret({3, 4});
  Run("editFind", {Confirm({.search = "x"})});
  EXPECT_EQ(Shown(Selection(*editor)), "1:3-1:4");
  // A successful search switches searchFromCaret on, so find next goes on from the current match.
  EXPECT_TRUE(editor->searchCommands().settings().searchFromCaret);
  editor->action("editFindNext")->trigger();
  EXPECT_EQ(Shown(Selection(*editor)), "2:3-2:4");
  editor->action("editFindNext")->trigger();
  EXPECT_EQ(Shown(Selection(*editor)), "3:3-3:4");
  EXPECT_EQ(nothingFound->count(), 0);
  // Past the last match there is no wrap-around: nothingFound fires once, and the selection
  // collapses to the end of the old match.
  editor->action("editFindNext")->trigger();
  EXPECT_EQ(nothingFound->count(), 1);
  EXPECT_EQ(Shown(Selection(*editor)), "3:4-3:4") << "collapsed to its end";
}

TEST_F(SearchCommandsTest, FromTheCursorTheFirstSearchStartsAtTheCaret) {
  SetText(*editor, "a x\nb x\nc x");
  editor->codeEdit()->SetCaret({2, 1});
  Run("editFind", {Confirm({.search = "x", .fromCursor = true})});
  EXPECT_EQ(Shown(Selection(*editor)), "2:3-2:4");
}

TEST_F(SearchCommandsTest, FindNextAfterABackwardSearchGoesForwards) {
  SetText(*editor, "x1\nx2\nx3");
  editor->codeEdit()->SetCaret({2, 3});
  Run("editFind", {Confirm({.search = "x", .backwards = true, .fromCursor = true})});
  // A backward match leaves the caret at its start and the anchor at its end.
  EXPECT_EQ(Shown(Selection(*editor)), "2:2-2:1") << "backwards: the caret at the match's start";
  EXPECT_TRUE(editor->searchCommands().settings().backwards);
  editor->action("editFindNext")->trigger();
  EXPECT_EQ(Shown(Selection(*editor)), "3:1-3:2");
  EXPECT_EQ(nothingFound->count(), 0);
}

TEST_F(SearchCommandsTest, FindNextBeforeAnySearchFindsNothing) {
  SetText(*editor, "x y");
  // No search text has been stored yet, so find next reports nothing found and leaves the caret
  // where it was.
  editor->action("editFindNext")->trigger();
  EXPECT_EQ(nothingFound->count(), 1);
  EXPECT_EQ(Shown(Selection(*editor)), "1:1-1:1");
}

TEST_F(SearchCommandsTest, CyrillicLettersMatchWithoutCaseAndTheMatchIsSelectedExactly) {
  SetText(*editor, "msg \"ёлка ПРИВЕТ\"");
  Run("editFind", {Confirm({.search = "привет"})});
  EXPECT_EQ(SelectedText(*editor->codeEdit()), QString::fromUtf8("ПРИВЕТ"));
  // Case-sensitive now, the lower-case text is nowhere in the document, so exactly one
  // nothingFound is counted.
  Run("editFind", {Confirm({.search = "привет", .caseSensitive = true})});
  EXPECT_EQ(nothingFound->count(), 1);
}

TEST_F(SearchCommandsTest, AnEmptySearchTextStoresTheSettingsWithoutSearching) {
  SetText(*editor, "x");
  // With an empty text, the options are stored but no search runs. searchFromCaret therefore stays
  // off, and nothing is reported.
  Run("editFind", {Confirm({.search = "", .caseSensitive = true, .wholeWords = true})});
  const SearchSettings& settings = editor->searchCommands().settings();
  EXPECT_TRUE(settings.caseSensitive);
  EXPECT_TRUE(settings.wholeWords);
  EXPECT_FALSE(settings.searchFromCaret);
  EXPECT_EQ(nothingFound->count(), 0);
}

TEST_F(SearchCommandsTest, ACancelledDialogChangesNothing) {
  SetText(*editor, "x");
  Run("editFind", {Confirm({.search = "x", .caseSensitive = true})});
  const SearchSettings before = editor->searchCommands().settings();
  // The replace dialog is changed and then cancelled, and its edits must not reach the stored
  // settings.
  Run("editReplace", {[](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("cbSearchText"))->setEditText("other");
        dialog.findChild<QCheckBox*>(QStringLiteral("caseSensitive"))->setChecked(false);
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
      }});
  const SearchSettings& after = editor->searchCommands().settings();
  EXPECT_EQ(after.searchText, before.searchText);
  EXPECT_EQ(after.searchHistory, before.searchHistory);
  EXPECT_TRUE(after.caseSensitive);
}

TEST_F(SearchCommandsTest, TheDialogsRememberTheLastTenDistinctTexts) {
  SetText(*editor, "x");
  // Each replace run searches a text that is not in "x", so no confirmation is asked and the
  // script needs one step per run.
  for (int i = 1; i <= 11; ++i) {
    const std::string text = "t" + std::to_string(i);
    Run("editReplace", {Confirm({.search = text.c_str(), .replace = i % 2 ? "odd" : "even"})});
  }
  Run("editFind", {Confirm({.search = "t5"})});
  const SearchSettings& settings = editor->searchCommands().settings();
  // Ten entries at most, newest first. After t1 to t11, the list is t11 down to t2, with t1
  // dropped; using t5 again moves it to the top instead of adding a copy.
  EXPECT_EQ(settings.searchHistory, (std::vector<std::string>{"t5", "t11", "t10", "t9", "t8", "t7", "t6", "t4", "t3", "t2"}));
  // The replacements alternate, so only two distinct texts remain. "odd" comes first because run
  // 11 used it last.
  EXPECT_EQ(settings.replaceHistory, (std::vector<std::string>{"odd", "even"}));
  Run("editFind", {[](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbSearchText"));
        EXPECT_EQ(combo->currentText(), "t5");
        EXPECT_EQ(combo->count(), 10);
        EXPECT_EQ(combo->itemText(0), "t5");
        // The step rejects the dialog, so reopening it to look leaves the settings as they were.
        dialog.reject();
      }});
}

TEST_F(SearchCommandsTest, SelectedOnlyWithoutASelectionAsksToSearchTheWholeText) {
  SetText(*editor, "a x");
  // With no selection, a question box follows the dialog. No cancels the search but keeps
  // selectedOnly stored.
  Run("editFind", {Confirm({.search = "x", .selectedOnly = true}), test::Answer(QMessageBox::No)});
  EXPECT_EQ(Shown(Selection(*editor)), "1:1-1:1") << "No: no search";
  EXPECT_TRUE(editor->searchCommands().settings().selectedOnly);
  Run("editFind", {Confirm({.search = "x", .selectedOnly = true}), test::Answer(QMessageBox::Yes)});
  EXPECT_EQ(Shown(Selection(*editor)), "1:3-1:4");
  // Yes searches the whole text and clears selectedOnly, so later searches do not ask again.
  EXPECT_FALSE(editor->searchCommands().settings().selectedOnly) << "cleared for later searches";
}

TEST_F(SearchCommandsTest, SelectedOnlyKeepsInsideASelection) {
  SetText(*editor, "x [x x] x");
  // Columns 2 to 7 are 0-based, with the end excluded, so the selection is "[x x]". Only the two x
  // inside it are replaced.
  Select(*editor->codeEdit(), {{0, 2}, {0, 7}});
  Run("editReplace", {Confirm({.search = "x", .replace = "y", .selectedOnly = true}), Press("yesToAllButton")});
  EXPECT_EQ(Text(*editor), "x [y y] x");
}

struct ConfirmationCase {
  const char* name;
  // Cancel ends the run, so no later button is pressed after it.
  std::vector<const char*> buttons;  // pressed in turn, one per question
  const char* after;
};

TEST_F(SearchCommandsTest, TheConfirmationFlowOnThreeMatches) {
  const ConfirmationCase cases[] = {
      {"yes, no, yes", {"yesButton", "noButton", "yesButton"}, "x = new\ny = old\nz = new"},
      {"yes to all at once", {"yesToAllButton"}, "x = new\ny = new\nz = new"},
      {"no, then yes to all", {"noButton", "yesToAllButton"}, "x = old\ny = new\nz = new"},
      {"yes, then cancel", {"yesButton", "cancelButton"}, "x = new\ny = old\nz = old"},
      {"cancel at once", {"cancelButton"}, "x = old\ny = old\nz = old"},
  };
  for (const ConfirmationCase& c : cases) {
    // The text is reset for each case, since every case replaces in place.
    SetText(*editor, "x = old\ny = old\nz = old");
    std::deque<ModalScript::Step> steps = {Confirm({.search = "old", .replace = "new"})};
    for (const char* button : c.buttons) {
      // The step captures this and the button. It checks the state at each question before
      // answering it.
      steps.push_back([this, button](QDialog& dialog) {
        // Asked with the match selected, the dialog 4 pixels below its line (the matches are high up).
        CodeEdit& code = *editor->codeEdit();
        const TextSelection selection = SelectionOf(code);
        EXPECT_EQ(SelectedText(code), "old");
        const QPoint match = ScreenPointOf(code, selection.Start());
        // All three matches lie near the top of the client, so the dialog stands below the match's
        // line with a gap of 4 pixels. This agrees with the PlaceNearMatch case in the dialog
        // tests.
        EXPECT_EQ(dialog.pos().y(), match.y() + LineHeight(code, selection.Start()) + 4);
        Press(button)(dialog);
      });
    }
    Run("editReplace", std::move(steps));
    EXPECT_EQ(Text(*editor), c.after) << c.name;
    // Running out of matches at the end of a replace run, or cancelling it, is not reported as
    // nothing found.
    EXPECT_EQ(nothingFound->count(), 0) << c.name;
  }
}

TEST_F(SearchCommandsTest, OneUndoTakesBackAWholeReplaceRun) {
  SetText(*editor, "ab ab\nab");
  Run("editReplace", {Confirm({.search = "ab", .replace = "xyz"}), Press("yesToAllButton")});
  EXPECT_EQ(Text(*editor), "xyz xyz\nxyz");
  // A single undo restores all three replacements, so the run forms one undo step.
  editor->action("editUndo")->trigger();
  EXPECT_EQ(Text(*editor), "ab ab\nab");
}

TEST_F(SearchCommandsTest, ReplacingATextByItselfAsksNothingAndChangesNothing) {
  SetText(*editor, "old old old");
  // The document is saved first, so saved() staying true afterwards shows the run did not mark it
  // changed.
  ASSERT_TRUE(editor->SaveDocument());
  // No confirmation step follows Confirm, so a question here would leave the script with an
  // unexpected dialog.
  Run("editReplace", {Confirm({.search = "old", .replace = "old"})});
  EXPECT_EQ(Text(*editor), "old old old");
  EXPECT_TRUE(editor->document().saved());
  EXPECT_EQ(nothingFound->count(), 0) << "the matches were found";
}

// Shortcuts reach the active window only.
void Activate(Teditor& editor) {
  editor.activateWindow();
  // Qt's own active window is also set directly, since activateWindow waits on the window system
  // and may not take effect at once. Shortcuts work only in the active window.
  QApplication::setActiveWindow(&editor);
}

TEST_F(SearchCommandsTest, TheKeysOpenTheFindDialogAndFindNext) {
  SetText(*editor, "x x");
  Activate(*editor);
  {
    // The script lives only in this block, so nothing is left to answer dialogs when F3 is pressed
    // later.
    ModalScript script({Confirm({.search = "x"})});
    QTest::keyClick(editor->codeEdit(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(script.remaining(), 0u);
  }
  EXPECT_EQ(Shown(Selection(*editor)), "1:1-1:2");
  // The modal dialog took the activation, so the window is made active again before F3.
  Activate(*editor);
  QTest::keyClick(editor->codeEdit(), Qt::Key_F3);
  EXPECT_EQ(Shown(Selection(*editor)), "1:3-1:4");
}

TEST(EditorExport, TheMenuWritesTheDocumentInTheChosenFormat) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  editor.codeEdit()->SetUtf8Text("function main\n  msg \"Привет <&>\"\nendfunc\n");
  const std::string text = Cp(Text(editor));
  // Each row gives the menu action, the file chosen in the file dialog and the format expected.
  // The third row checks a path with characters outside Latin.
  const struct {
    const char* action;
    const char* file;
    ExportFormat format;
  } rows[] = {{"exportHtml", "out.html", ExportFormat::Html},
              {"exportRtf", "out.rtf", ExportFormat::Rtf},
              {"exportHtml", "café 日本/out.html", ExportFormat::Html}};
  for (const auto& row : rows) {
    const fs::path file = fixture.temp.path() / "exports" / row.file;
    fs::create_directories(file.parent_path());
    // Each queued name answers the next file dialog the editor opens.
    fixture.dialogs().files.push_back(QString::fromStdString(file.string()));
    editor.action(QString::fromLatin1(row.action))->trigger();
    // The expected bytes come from ExportDocument applied to the same text, so the check covers
    // the menu's wiring rather than each format's layout.
    EXPECT_EQ(test::ReadBytes(file), ExportDocument(row.format, text)) << row.action;
  }
  EXPECT_EQ(fixture.log->exportDialogs, 3);
  EXPECT_TRUE(fixture.log->errors.empty());
  // After the loop, the current folder is the folder of the last file chosen.
  EXPECT_EQ(fs::current_path(), fixture.temp.path() / "exports" / "café 日本") << "the chosen file's folder is current";
}

TEST(EditorExport, ACancelledOrFailedExportLeavesNoFile) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  const fs::path unwritable = fixture.temp.path() / "missing" / "out.rtf";
  // The empty name answers the first dialog as a cancel. The second name is in a folder that does
  // not exist, so writing the file fails.
  fixture.dialogs().files = {QString(), QString::fromStdString(unwritable.string())};
  editor.action("exportHtml")->trigger();
  EXPECT_TRUE(fixture.log->errors.empty());
  editor.action("exportRtf")->trigger();
  // The cancel reported nothing; only the failed write reported an error, and that error names the
  // path.
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_TRUE(fixture.log->errors[0].contains(QString::fromStdString(unwritable.string()))) << fixture.log->errors[0].toStdString();
  // The export does not create the missing folder.
  EXPECT_FALSE(fs::exists(unwritable.parent_path()));
}

}  // namespace
}  // namespace zelta
