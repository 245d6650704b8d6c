// Compile and compile-and-run through a copy of the real build.exe; the stub of the toolchain
// folder is a shell script that notes beside itself that it ran.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "editor/ui/code_edit.h"
#include "editor_fixture.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::EditorFixture;
using test::WaitFor;

const std::string kProgram = "function main\r\n  halt\r\nendfunc";

// Notes every time the watched window becomes minimised, however briefly.
class MinimiseWatch : public QObject {
 public:
  bool minimised = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      minimised = minimised || static_cast<QWidget*>(watched)->windowState().testFlag(Qt::WindowMinimized);
    }
    return false;
  }
};

class Compile : public ::testing::Test {
 protected:
  explicit Compile(const std::string& stub = test::kScriptStub) : fixture(stub) {}

  Teditor& StartWith(const std::string& source) {
    sourcePath = fixture.temp.Write("work/prog.ztc", source).string();
    return fixture.Start(sourcePath);
  }
  // Runs the command and serves events until the compile has ended; notes any minimising.
  void RunToEnd(const char* command) {
    Teditor& editor = *fixture.editor;
    MinimiseWatch watch;
    editor.installEventFilter(&watch);
    editor.action(command)->trigger();
    ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
    test::Settle();
    editor.removeEventFilter(&watch);
    minimised = watch.minimised;
  }
  fs::path work() const { return fixture.temp.path() / "work"; }
  bool HandOffFilesGone() const {
    return !fs::exists(fixture.tool() / "BUILD_") && !fs::exists(fixture.tool() / "BUILD_.EXE");
  }

  EditorFixture fixture;
  std::string sourcePath;
  bool minimised = false;
};

TEST_F(Compile, CompileAndRunBuildsRunsAndCleansUp) {
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    Teditor& editor = StartWith(kProgram);
    fs::remove(work() / "prog.exe.ran");
    if (maximised) editor.showMaximized();
    test::Settle();
    RunToEnd("compileAndRun");
    EXPECT_EQ(fixture.log->errors.size(), 0u);
    EXPECT_EQ(test::ReadBytes(work() / "prog.exe.ran"), "ran\n");
    EXPECT_TRUE(HandOffFilesGone());
    EXPECT_TRUE(minimised);
    EXPECT_FALSE(editor.isMinimized());
    EXPECT_EQ(editor.isMaximized(), maximised);
    EXPECT_TRUE(editor.action("compileAndRun")->isEnabled());
  }
}

TEST_F(Compile, CompileWithoutRunSavesFirstAndStartsNothing) {
  Teditor& editor = StartWith(kProgram);
  fixture.temp.Write("work/prog.exe", "an earlier program");
  QTest::keyClick(editor.codeEdit(), Qt::Key_Return);
  ASSERT_FALSE(editor.document().saved());
  RunToEnd("compileWithoutRun");
  EXPECT_TRUE(editor.document().saved());
  EXPECT_EQ(test::ReadBytes(sourcePath), "\r\n" + kProgram);
  EXPECT_TRUE(test::ReadBytes(work() / "prog.exe").starts_with(test::kScriptStub));
  EXPECT_FALSE(fs::exists(work() / "prog.exe.ran"));
  EXPECT_FALSE(minimised);
  EXPECT_TRUE(HandOffFilesGone());
}

TEST_F(Compile, ScratchDocumentCompilesIntoTheEditorsFolder) {
  Teditor& editor = fixture.Start();
  RunToEnd("compileWithoutRun");
  EXPECT_EQ(editor.document().name(), "Untitled1.ztc");
  EXPECT_TRUE(fs::exists(fixture.tool() / "Untitled1.exe"));
  EXPECT_EQ(fixture.log->saveDialogs, 0);
}

TEST_F(Compile, FailedBuildIsReportedAndNothingRuns) {
  Teditor& editor = StartWith("function other\r\nendfunc");
  fixture.temp.Write("tool/BUILD_.EXE", test::kScriptStub);  // a stale image must not be taken
  RunToEnd("compileAndRun");
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_TRUE(fixture.log->errors[0].contains(QString::fromUtf8("Ошибка 5"))) << fixture.log->errors[0].toStdString();
  EXPECT_FALSE(fs::exists(work() / "prog.exe"));
  EXPECT_FALSE(minimised);
  EXPECT_TRUE(HandOffFilesGone());
  EXPECT_TRUE(editor.action("compileAndRun")->isEnabled());
}

TEST_F(Compile, MissingBuilderIsReported) {
  StartWith(kProgram);
  fs::remove(fixture.tool() / "build.exe");
  RunToEnd("compileAndRun");
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_TRUE(fixture.log->errors[0].contains(QStringLiteral("build.exe")));
  EXPECT_FALSE(fs::exists(work() / "prog.exe"));
}

class CompileLongProgram : public Compile {
 protected:
  CompileLongProgram() : Compile("#!/bin/sh\nsleep 60\nexit 0\n") {}
};

TEST_F(CompileLongProgram, RunningProgramDisablesCompilingAndCanBeStopped) {
  Teditor& editor = StartWith(kProgram);
  editor.action("compileAndRun")->trigger();
  ASSERT_TRUE(WaitFor([&] { return editor.action("stopProgram")->isEnabled(); }));
  for (const char* command : {"compileAndRun", "compileWithoutRun", "toolCompileAndRun", "toolCompileWithoutRun"}) {
    EXPECT_FALSE(editor.action(command)->isEnabled()) << command;
  }
  EXPECT_TRUE(editor.isMinimized());
  editor.action("stopProgram")->trigger();
  ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
  EXPECT_FALSE(editor.isMinimized());
  EXPECT_TRUE(editor.action("compileAndRun")->isEnabled());
  EXPECT_FALSE(editor.action("stopProgram")->isEnabled());
  EXPECT_TRUE(HandOffFilesGone());
}

}  // namespace
}  // namespace zelta
