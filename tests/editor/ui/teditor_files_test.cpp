// The main window's files: failed opens, files named on the command line that do not exist yet,
// UTF-8 files and their forms, paths outside code page 1251, characters that code page 1251
// lacks, scratch files of two windows, the gutter, the caret panel and the scroll bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "editor/ui/code_edit.h"
#include "editor/ui/status_panels.h"
#include "editor_fixture.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::EditorFixture;
using test::Settle;

std::string Text(Teditor& editor) { return editor.codeEdit()->Utf8Text().toStdString(); }

void TypeAtTheEnd(Teditor& editor, const QString& text) {
  // The caret goes to the end first, so the text is added after the last line. It goes to the end
  // again, so the caret follows what was inserted.
  editor.codeEdit()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  editor.codeEdit()->insert(text);
  editor.codeEdit()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  Settle();
}

TEST(TeditorFiles, FailedOpenKeepsTheDocumentAndItsName) {
  EditorFixture fixture;
  const std::string mine = fixture.temp.Write("work/mine.ztc", "function main\r\nendfunc").string();
  Teditor& editor = fixture.Start(mine);
  const QString missing = QString::fromStdString(fixture.temp.slashed() + "gone/other.ztc");
  fixture.dialogs().files.push_back(missing);
  // The open dialog answers with a path that does not exist.
  editor.action("fileOpen")->trigger();
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_TRUE(fixture.log->errors[0].contains(missing));
  // The failed open keeps the document that was there, with its path.
  EXPECT_EQ(editor.document().FullPath(), mine);

  TypeAtTheEnd(editor, QStringLiteral("\n' more"));
  editor.action("fileSave")->trigger();
  // The file had CR LF line breaks, so the typed "\n" is saved as "\r\n".
  EXPECT_EQ(test::ReadBytes(mine), "function main\r\nendfunc\r\n' more");
  EXPECT_FALSE(fs::exists(missing.toStdString())) << "the file that could not be read is not written";
}

TEST(TeditorFiles, FileOnTheCommandLineThatDoesNotExistOpensEmptyUnderItsName) {
  EditorFixture fixture;
  const std::string path = fixture.temp.slashed() + "work/new.ztc";
  fs::create_directories(fixture.temp.path() / "work");
  Teditor& editor = fixture.Start(path);
  EXPECT_TRUE(fixture.log->errors.empty());
  EXPECT_EQ(Text(editor), "");
  EXPECT_EQ(editor.document().FullPath(), path);
  // A file that does not exist yet opens empty and unchanged, but with a name.
  EXPECT_TRUE(editor.document().saved()) << "not changed";
  EXPECT_TRUE(editor.document().named());
  EXPECT_FALSE(fs::exists(path)) << "nothing is written before the user saves";
  // No scratch file is made when the command line names a file.
  EXPECT_FALSE(fs::exists(fixture.tool() / "Untitled1.ztc"));

  TypeAtTheEnd(editor, QStringLiteral("function main\nendfunc"));
  editor.action("fileSave")->trigger();
  EXPECT_EQ(fixture.log->saveDialogs, 0);
  // The named document is saved without a save dialog, and the typed "\n" is written as CR LF.
  EXPECT_EQ(test::ReadBytes(path), "function main\r\nendfunc");
}

TEST(TeditorFiles, UnreadableFileOnTheCommandLineIsReportedAndAScratchDocumentStarts) {
  EditorFixture fixture;
  const std::string folder = fixture.temp.slashed() + "work/folder.ztc";
  // A folder with a .ztc name cannot be read as a file.
  fs::create_directories(folder);
  Teditor& editor = fixture.Start(folder);
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_TRUE(fixture.log->errors[0].contains(QString::fromStdString(folder)));
  // After the error, the editor falls back to a scratch document in the toolchain folder, and the
  // folder itself is left alone.
  EXPECT_EQ(editor.document().FullPath(), (fixture.tool() / "Untitled1.ztc").string());
  EXPECT_TRUE(fs::is_directory(folder));
}

// Each form of file opens as text and is written back in the same form.
TEST(TeditorFiles, FilesAreShownAsTextAndSavedBackInTheirEncodingAndLineBreaks) {
  struct Case {
    const char* form;
    std::string bytes;
  };
  const Case cases[] = {
      {"code page 1251, CR LF", Cp("function main\r\n  msg \"привет\"\r\nendfunc")},
      {"code page 1251, LF", Cp("function main\n  msg \"привет\"\nendfunc")},
      {"UTF-8, LF", "function main\n  msg \"привет\"\nendfunc"},
      {"UTF-8, CR LF", "function main\r\n  msg \"привет\"\r\nendfunc"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "function main\n  msg \"привет\"\nendfunc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EditorFixture fixture;
    const std::string path = fixture.temp.Write("work/prog.ztc", c.bytes).string();
    Teditor& editor = fixture.Start(path);
    // Every form is shown as UTF-8 with LF line breaks.
    EXPECT_EQ(Text(editor), "function main\n  msg \"привет\"\nendfunc");
    // The file is overwritten on disk before the save. Getting back the exact original bytes,
    // including any byte-order mark and CR LF, therefore shows the save wrote them anew in the
    // file's own form.
    fixture.temp.Write("work/prog.ztc", "replaced");
    editor.action("fileSave")->trigger();
    EXPECT_EQ(test::ReadBytes(path), c.bytes);
    EXPECT_TRUE(fixture.log->missingCharacterWarnings.empty());
  }
}

TEST(TeditorFiles, Utf8DocumentKeepsCharactersThatCodePage1251Lacks) {
  EditorFixture fixture;
  const std::string path = fixture.temp.Write("work/prog.ztc", "' привет\n").string();
  Teditor& editor = fixture.Start(path);
  TypeAtTheEnd(editor, QString::fromUtf8("' é日"));
  editor.action("fileSave")->trigger();
  EXPECT_TRUE(fixture.log->missingCharacterWarnings.empty());
  // The file is UTF-8 with LF, so é and 日 are kept without a warning.
  EXPECT_EQ(test::ReadBytes(path), "' привет\n' é日");
}

TEST(TeditorFiles, PathsOutsideCodePage1251OpenAndSave) {
  EditorFixture fixture;
  const std::string path = fixture.temp.Write("café/日本/prog.ztc", Cp("' проект\r\n")).string();
  Teditor& editor = fixture.Start(path);
  EXPECT_TRUE(fixture.log->errors.empty());
  EXPECT_EQ(Text(editor), "' проект\n");
  // The window title carries the full path, non-Latin characters included.
  EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("Zelta Editor 2.0 [") + QString::fromStdString(path) + "]");
  TypeAtTheEnd(editor, QStringLiteral("' more"));
  editor.action("fileSave")->trigger();
  EXPECT_TRUE(fixture.log->errors.empty());
  EXPECT_EQ(test::ReadBytes(path), Cp("' проект\r\n' more"));

  const std::string other = fixture.temp.Write("日本/other.ztc", "' other").string();
  fixture.dialogs().files.push_back(QString::fromStdString(other));
  // Open also takes a path with characters outside the code page.
  editor.action("fileOpen")->trigger();
  EXPECT_EQ(editor.document().FullPath(), other);
  EXPECT_EQ(Text(editor), "' other");
}

// Saving a code page 1251 document that holds characters the code page lacks.
TEST(TeditorFiles, MissingCharactersAreNamedBeforeTheSaveAndCancelKeepsTheFile) {
  struct Case {
    Answer answer;
    std::string written;  // empty: the file stays as it was
    bool saved;
  };
  const std::string original = Cp("' привет\r\n");
  const Case cases[] = {
      {Answer::Cancel, "", false},
      {Answer::No, Cp("' привет\r\n' ?? ") + Cp("ё"), true},
      {Answer::Yes, "' привет\r\n' é日 ё", true},
  };
  for (const Case& c : cases) {
    EditorFixture fixture;
    const std::string path = fixture.temp.Write("work/prog.ztc", original).string();
    Teditor& editor = fixture.Start(path);
    TypeAtTheEnd(editor, QString::fromUtf8("' é日 ё"));
    fixture.dialogs().missingCharacterAnswers.push_back(c.answer);
    editor.action("fileSave")->trigger();
    ASSERT_EQ(fixture.log->missingCharacterWarnings.size(), 1u);
    const QString warning = fixture.log->missingCharacterWarnings[0];
    // The warning names each missing character with its line and code point.
    EXPECT_TRUE(warning.contains(QString::fromUtf8("строка 2: «é» (U+00E9)"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QString::fromUtf8("строка 2: «日» (U+65E5)"))) << warning.toStdString();
    EXPECT_FALSE(warning.contains(QString::fromUtf8("ё"))) << "ё is in the code page";
    EXPECT_EQ(test::ReadBytes(path), c.written.empty() ? original : c.written);
    EXPECT_EQ(editor.document().saved(), c.saved);
    // A document saved in UTF-8 stays UTF-8: the next save asks nothing.
    if (c.answer == Answer::Yes) {
      editor.action("fileSave")->trigger();
      // The count stays at one, so the second save asked nothing.
      EXPECT_EQ(fixture.log->missingCharacterWarnings.size(), 1u);
    }
  }
}

TEST(TeditorFiles, TwoWindowsInOneFolderTakeDifferentScratchFiles) {
  EditorFixture fixture;
  Teditor& first = fixture.Start();
  EditorFixture::Setup second = fixture.SecondWindow();
  // A second window is opened in the same folder while the first still holds Untitled1.ztc.
  Teditor other(std::move(second.setup), std::move(second.dialogs));
  EXPECT_EQ(first.document().name(), "Untitled1.ztc");
  EXPECT_EQ(other.document().name(), "Untitled2.ztc");
  EXPECT_TRUE(fs::exists(fixture.tool() / "Untitled2.ztc"));
}

TEST(TeditorLooks, GutterFitsTheLongestLineNumberAndTheCaretPanelItsWidestPlace) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  CodeEdit& code = *editor.codeEdit();
  // This is the gutter's width for the starting document, before any lines are added.
  const int fiveDigits = code.marginWidth(0);
  QByteArray text;
  // 100,000 lines ending in "\n" make 100,001 lines, the last one empty. The gutter must then fit
  // six digits.
  for (int i = 0; i < 100000; ++i) text += "x\n";
  code.SetUtf8Text(text);
  Settle();
  const QFontMetrics gutterFont(EditorFont(kGutterFontPixels));
  EXPECT_GT(code.marginWidth(0), fiveDigits);
  EXPECT_GE(code.marginWidth(0), gutterFont.horizontalAdvance(QStringLiteral("100001")));

  QLabel* caret = editor.statusPanels().label(StatusPanels::kCaret);
  // The caret panel must fit a place as wide as "100000:49".
  EXPECT_GE(caret->contentsRect().width(), caret->fontMetrics().horizontalAdvance(QStringLiteral("100000:49")));
}

TEST(TeditorLooks, HorizontalScrollBarOnlyForLinesWiderThanTheWindow) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  Settle();
  EXPECT_FALSE(editor.codeEdit()->horizontalScrollBar()->isVisible());
  // A line of 400 characters is wider than the window, and only then does the scroll bar appear.
  TypeAtTheEnd(editor, QStringLiteral("\n' ") + QString(400, QLatin1Char('x')));
  EXPECT_TRUE(editor.codeEdit()->horizontalScrollBar()->isVisible());
}

TEST(TeditorLooks, MenusStatusBarAndDialogsShareOneFont) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start();
  const QFont font = editor.font();
  EXPECT_EQ(editor.menuBar()->font(), font);
  EXPECT_EQ(editor.statusBar()->font(), font);
  for (QAction* menu : editor.menuBar()->actions()) EXPECT_EQ(menu->menu()->font(), font) << menu->text().toStdString();
  QWidget dialog;
  // A new widget with no parent takes the application's font. So dialogs share the font with the
  // menus and the status bar.
  EXPECT_EQ(dialog.font(), font);
}

}  // namespace
}  // namespace zelta
