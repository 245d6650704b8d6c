// The split and assembly commands of the "Утилиты" menu, with scripted file dialogs and answers.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTest>

#include "editor/core/document_text.h"
#include "editor/ui/code_edit.h"
#include "editor_fixture.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::EditorFixture;
using test::ReadBytes;

// A project of two functions, B before main, with CRLF breaks; splitting it gives one .ztf per
// function and a list naming them in that order.
const char* const kProject = "function B\r\n  return 2\r\nendfunc\r\nfunction main\r\n  halt\r\nendfunc";

// The editor's whole text as UTF-8.
std::string Text(Teditor& editor) { return editor.codeEdit()->Utf8Text().toStdString(); }

QString Path(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(SplitCommand, WritesTheFunctionsAndLeavesTheDocumentAsItWas) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start(fixture.temp.Write("work/prog.ztc", kProject).string());
  // Typing makes the document unsaved, so the test shows the split neither saves it nor changes
  // its text.
  QTest::keyClicks(editor.codeEdit(), "' ");
  const std::string text = Text(editor);
  const fs::path list = fixture.temp.path() / "parts/p.ztfs";
  fs::create_directories(list.parent_path());
  // The list's path is queued as the file dialog's answer; its folder parts/ is made beforehand.
  fixture.dialogs().files.push_back(Path(list));
  editor.action("splitProject")->trigger();
  EXPECT_EQ(fixture.log->listDialogs, 1);
  EXPECT_TRUE(fixture.log->errors.empty());
  EXPECT_EQ(ReadBytes(list), "B.ztf\r\nmain.ztf\r\n");
  EXPECT_EQ(ReadBytes(list.parent_path() / "main.ztf"), "function main\r\n  halt\r\nendfunc\r\n");
  EXPECT_EQ(Text(editor), text);
  EXPECT_FALSE(editor.document().saved());
  // Splitting also moves the process's current folder to the list's folder.
  EXPECT_EQ(fs::current_path(), list.parent_path());
}

TEST(SplitCommand, CancelledDialogWritesNothingAndABadNameIsReported) {
  EditorFixture fixture;
  Teditor& editor = fixture.Start(fixture.temp.Write("work/prog.ztc", "function a/b\r\nendfunc").string());
  // An empty name cancels the dialog and nothing is written; the second try reaches the function
  // named a/b, reported as error 52 with its line.
  fixture.dialogs().files.push_back(QString());
  editor.action("splitProject")->trigger();
  EXPECT_FALSE(fs::exists(fixture.temp.path() / "work/prog.ztfs"));
  fixture.dialogs().files.push_back(Path(fixture.temp.path() / "work/prog.ztfs"));
  editor.action("splitProject")->trigger();
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_EQ(fixture.log->errors[0], QString::fromUtf8("Ошибка 52: Недопустимое имя или номер файла\nСтрока 1: a/b"));
}

class AssembleCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts with a scratch document and the list's path queued for the assembly's file
    // dialog; the project is written beside the list as p.ztc.
    list = fixture.temp.Write("parts/p.ztfs", "B.ztf\r\nmain.ztf\r\n");
    fixture.temp.Write("parts/B.ztf", "function B\r\n  return 2\r\nendfunc\r\n");
    fixture.temp.Write("parts/main.ztf", "function main\r\n  halt\r\nendfunc\r\n");
    project = list.parent_path() / "p.ztc";
    fixture.Start();
    fixture.dialogs().files.push_back(Path(list));
  }
  Teditor& editor() { return *fixture.editor; }

  EditorFixture fixture;
  fs::path list;
  fs::path project;
  // The assembled text as the editor shows it, with LF breaks; the file on disk keeps CRLF.
  const std::string assembled = "function B\n  return 2\nendfunc\nfunction main\n  halt\nendfunc\n";
};

TEST_F(AssembleCommand, YesOpensTheAssembledProject) {
  fixture.dialogs().openAssembled.push_back(true);
  editor().action("assembleProject")->trigger();
  EXPECT_EQ(fixture.log->openAssembledQuestions, 1);
  // An unchanged scratch document is replaced without the save question.
  EXPECT_EQ(fixture.log->questions, 0) << "an unchanged document is replaced without the save question";
  EXPECT_EQ(editor().document().FullPath(), project.string());
  EXPECT_EQ(Text(editor()), assembled);
  EXPECT_TRUE(editor().document().named());
  EXPECT_EQ(fs::current_path(), list.parent_path());
}

TEST_F(AssembleCommand, NoWritesTheProjectButKeepsTheDocument) {
  const std::string text = Text(editor());
  fixture.dialogs().openAssembled.push_back(false);
  editor().action("assembleProject")->trigger();
  EXPECT_EQ(ReadBytes(project), "function B\r\n  return 2\r\nendfunc\r\nfunction main\r\n  halt\r\nendfunc\r\n");
  EXPECT_EQ(Text(editor()), text);
  EXPECT_NE(editor().document().FullPath(), project.string());
}

TEST_F(AssembleCommand, UnsavedEditsAreAskedAboutBeforeTheProjectReplacesThem) {
  QTest::keyClicks(editor().codeEdit(), "mine");
  const std::string edited = Text(editor());
  fixture.dialogs().openAssembled.push_back(true);
  // Cancel on the save question keeps the edited text and opens nothing.
  fixture.dialogs().answers.push_back(SaveAnswer::Cancel);
  editor().action("assembleProject")->trigger();
  EXPECT_EQ(fixture.log->questions, 1);
  EXPECT_EQ(Text(editor()), edited);

  // Yes saves the edits (the scratch document through the save dialog) before the project opens.
  const fs::path mine = fixture.temp.path() / "mine.ztc";
  // The first try used up the queued list, so both names are queued again: the list, then the file
  // the scratch document is saved as.
  fixture.dialogs().files = {Path(list), Path(mine)};
  fixture.dialogs().openAssembled.push_back(true);
  fixture.dialogs().answers.push_back(SaveAnswer::Yes);
  editor().action("assembleProject")->trigger();
  EXPECT_EQ(fixture.log->questions, 2);
  EXPECT_EQ(Text(editor()), assembled);
  // The saved file holds the edited text converted to cp1251 and written with CRLF breaks.
  EXPECT_EQ(ReadBytes(mine), WriteDocumentText(Cp(edited), LineBreak::CrLf));
}

TEST_F(AssembleCommand, FailureIsShownWithoutTheOpenQuestion) {
  // With main.ztf gone the assembly fails: the error names it, no open question is asked, and
  // p.ztc holds only function B.
  fs::remove(list.parent_path() / "main.ztf");
  editor().action("assembleProject")->trigger();
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_EQ(fixture.log->errors[0], QString::fromUtf8("Ошибка 53: Файл не найден\n") + Path(list.parent_path() / "main.ztf"));
  EXPECT_EQ(fixture.log->openAssembledQuestions, 0);
  EXPECT_EQ(ReadBytes(project), "function B\r\n  return 2\r\nendfunc\r\n");
}

}  // namespace
}  // namespace zelta
