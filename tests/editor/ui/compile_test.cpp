// Compile and compile-and-run through a copy of the real build.exe; the stub of the toolchain
// folder is a shell script that notes beside itself that it ran.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QStatusBar>
#include <QTest>
#include <csignal>

#include "editor/ui/code_edit.h"
#include "editor_fixture.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::EditorFixture;
using test::WaitFor;

// The smallest program the tests build: a main that only halts, with CRLF line breaks.
const std::string kProgram = "function main\r\n  halt\r\nendfunc";

// Notes every time the watched window becomes minimised, however briefly.
class MinimiseWatch : public QObject {
 public:
  // Set once any WindowStateChange leaves the window minimised and never cleared, so a minimise
  // that is followed by a restore still counts.
  bool minimised = false;

 protected:
  // Returns false for every event, so the watched window still handles each state change itself;
  // the filter only looks.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      minimised = minimised || static_cast<QWidget*>(watched)->windowState().testFlag(Qt::WindowMinimized);
    }
    return false;
  }
};

class Compile : public ::testing::Test {
 protected:
  // The stub text becomes the toolchain folder's Zelta.dat through the fixture; the subclasses
  // below pass shell scripts of their own that act as the built program.
  explicit Compile(const std::string& stub = test::kScriptStub) : fixture(stub) {}

  // Writes the source to work/prog.ztc and opens a new window on it, keeping the path for the
  // tests that read the saved source back.
  Teditor& StartWith(const std::string& source) {
    sourcePath = fixture.temp.Write("work/prog.ztc", source).string();
    return fixture.Start(sourcePath);
  }
  // Runs the command and serves events until the compile has ended; notes any minimising.
  void RunToEnd(const char* command) {
    Teditor& editor = *fixture.editor;
    // The watch lives only for this call and is removed before it goes out of scope, so the editor
    // never keeps a filter that no longer exists.
    MinimiseWatch watch;
    editor.installEventFilter(&watch);
    editor.action(command)->trigger();
    // An ASSERT in a void helper returns only from the helper; the calling test carries on and
    // checks its own results.
    ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
    // Lets the events queued as the compile ends, such as the window's restore and the status
    // bar's refresh, run before the watch is removed.
    test::Settle();
    editor.removeEventFilter(&watch);
    minimised = watch.minimised;
  }
  fs::path work() const { return fixture.temp.path() / "work"; }
  // The hand-off files BUILD_ and BUILD_.EXE in the toolchain folder are expected gone once a
  // compile has ended, whether it built or failed.
  bool HandOffFilesGone() const {
    return !fs::exists(fixture.tool() / "BUILD_") && !fs::exists(fixture.tool() / "BUILD_.EXE");
  }

  EditorFixture fixture;
  std::string sourcePath;
  bool minimised = false;
};

TEST_F(Compile, CompileAndRunBuildsRunsAndCleansUp) {
  // Each pass starts a new window through StartWith, which replaces the previous one; the .ran
  // marker is removed so the second pass proves a run of its own.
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
    // The window is minimised while the program runs and restored afterwards, keeping whether it
    // was maximised.
    EXPECT_TRUE(minimised);
    EXPECT_FALSE(editor.isMinimized());
    EXPECT_EQ(editor.isMaximized(), maximised);
    EXPECT_TRUE(editor.action("compileAndRun")->isEnabled());
  }
}

TEST_F(Compile, CompileWithoutRunSavesFirstAndStartsNothing) {
  Teditor& editor = StartWith(kProgram);
  // An older prog.exe shows that compiling overwrites it: afterwards it begins with the stub
  // script.
  fixture.temp.Write("work/prog.exe", "an earlier program");
  // Return at the start of the text inserts a CRLF break, which makes the document unsaved and is
  // why the saved source begins with "\r\n".
  QTest::keyClick(editor.codeEdit(), Qt::Key_Return);
  ASSERT_FALSE(editor.document().saved());
  RunToEnd("compileWithoutRun");
  EXPECT_TRUE(editor.document().saved());
  EXPECT_EQ(test::ReadBytes(sourcePath), "\r\n" + kProgram);
  EXPECT_TRUE(test::ReadBytes(work() / "prog.exe").starts_with(test::kScriptStub));
  // No .ran marker means the program just built was never started.
  EXPECT_FALSE(fs::exists(work() / "prog.exe.ran"));
  EXPECT_FALSE(minimised);
  EXPECT_TRUE(HandOffFilesGone());
}

TEST_F(Compile, CompileWithoutRunNamesTheWrittenProgramInTheStatusBar) {
  Teditor& editor = StartWith(kProgram);
  RunToEnd("compileWithoutRun");
  EXPECT_EQ(editor.statusBar()->currentMessage(),
            QString::fromUtf8("Программа записана: ") + QString::fromStdString((work() / "prog.exe").string()));
}

TEST_F(Compile, LibraryBesideTheSourceIsFoundWhateverTheEditorsCurrentFolder) {
  const QString current = QDir::currentPath();
  // The current folder becomes the temporary folder's root, so helpers.zti can be found only by
  // looking beside the source in work/; it is set back after the compile.
  QDir::setCurrent(QString::fromStdString(fixture.temp.slashed()));
  fixture.temp.Write("work/helpers.zti", "function helper\r\nendfunc");
  StartWith("#include helpers.zti\r\nfunction main\r\n  helper\r\n  halt\r\nendfunc");
  RunToEnd("compileWithoutRun");
  QDir::setCurrent(current);
  // The streamed message is evaluated only when the expectation fails, so front() is called only
  // when errors is not empty.
  EXPECT_TRUE(fixture.log->errors.empty()) << fixture.log->errors.front().toStdString();
  EXPECT_TRUE(fs::exists(work() / "prog.exe"));
}

// The Builder reports in its terminal form, never in boxes of its own, and starts beside the source.
TEST_F(Compile, BuilderStartsInTheDocumentsFolderWithItsReportsOnStandardError) {
  StartWith(kProgram);
  const fs::path builder = fixture.tool() / "build.exe";
  fs::remove(builder);
  // The Builder is replaced by a script that writes the ZELTA_UI variable and its working folder
  // to build.exe.seen; owner_all on the next line makes it executable.
  fixture.temp.Write("tool/build.exe", "#!/bin/sh\necho \"$ZELTA_UI $(pwd)\" > \"$0.seen\"\nexit 0\n");
  fs::permissions(builder, fs::perms::owner_all);
  RunToEnd("compileWithoutRun");
  // Expects ZELTA_UI to be "tty" and the working folder to be work/, the source's folder.
  EXPECT_EQ(test::ReadBytes(fixture.tool() / "build.exe.seen"), "tty " + work().string() + "\n");
}

TEST_F(Compile, ScratchDocumentCompilesIntoTheEditorsFolder) {
  // No file argument gives a scratch document; compiling names it Untitled1.ztc and writes
  // Untitled1.exe into the toolchain folder without a save dialog.
  Teditor& editor = fixture.Start();
  RunToEnd("compileWithoutRun");
  EXPECT_EQ(editor.document().name(), "Untitled1.ztc");
  EXPECT_TRUE(fs::exists(fixture.tool() / "Untitled1.exe"));
  EXPECT_EQ(fixture.log->saveDialogs, 0);
}

// A fault that the check before the build cannot see: the toolchain folder has lost its stub.
TEST_F(Compile, FailedBuildIsReportedAndNothingRuns) {
  Teditor& editor = StartWith(kProgram);
  fs::remove(fixture.tool() / "Zelta.dat");
  // With Zelta.dat gone the build fails; the leftover BUILD_.EXE must then neither be run nor
  // survive the compile.
  fixture.temp.Write("tool/BUILD_.EXE", test::kScriptStub);  // a stale image must not be taken
  RunToEnd("compileAndRun");
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  // A single box: the editor's own line, then the Builder's line naming the missing Zelta.dat.
  EXPECT_EQ(fixture.log->errors[0], QString::fromUtf8("Сборка не удалась.\nbuild.exe: Ошибка 53: Файл не найден (") +
                                        QString::fromStdString((fixture.tool() / "Zelta.dat").string()) + ")")
      << "one box with the Builder's line";
  EXPECT_FALSE(fs::exists(work() / "prog.exe"));
  EXPECT_FALSE(minimised);
  EXPECT_TRUE(HandOffFilesGone());
  EXPECT_TRUE(editor.action("compileAndRun")->isEnabled());
}

TEST_F(Compile, MissingBuilderIsReported) {
  StartWith(kProgram);
  // Without build.exe the compile cannot start, and the one error names the missing program.
  fs::remove(fixture.tool() / "build.exe");
  RunToEnd("compileAndRun");
  ASSERT_EQ(fixture.log->errors.size(), 1u);
  EXPECT_TRUE(fixture.log->errors[0].contains(QStringLiteral("build.exe")));
  EXPECT_FALSE(fs::exists(work() / "prog.exe"));
}

class CompileLongProgram : public Compile {
 protected:
  // The program sleeps for 60 seconds, so it is still running while the test looks at the window
  // and its commands.
  CompileLongProgram() : Compile("#!/bin/sh\nsleep 60\nexit 0\n") {}
};

TEST_F(CompileLongProgram, RunningProgramDisablesCompilingAndCanBeStopped) {
  Teditor& editor = StartWith(kProgram);
  editor.action("compileAndRun")->trigger();
  // stopProgram becomes enabled once the built program is running.
  ASSERT_TRUE(WaitFor([&] { return editor.action("stopProgram")->isEnabled(); }));
  for (const char* command : {"compileAndRun", "compileWithoutRun", "toolCompileAndRun", "toolCompileWithoutRun"}) {
    EXPECT_FALSE(editor.action(command)->isEnabled()) << command;
  }
  EXPECT_TRUE(editor.isMinimized());
  // Stopping ends the compile, restores the window, enables compiling again and leaves no hand-off
  // files.
  editor.action("stopProgram")->trigger();
  ASSERT_TRUE(WaitFor([&] { return !editor.compileRunning(); }));
  EXPECT_FALSE(editor.isMinimized());
  EXPECT_TRUE(editor.action("compileAndRun")->isEnabled());
  EXPECT_FALSE(editor.action("stopProgram")->isEnabled());
  EXPECT_TRUE(HandOffFilesGone());
}

// A program that starts a process of its own, notes both process numbers beside itself and runs
// until it is stopped.
class CompileLastingProgram : public Compile {
 protected:
  // The script starts a background sleep, writes the child's number to prog.exe.child and its own
  // to prog.exe.pid, then waits for the child.
  CompileLastingProgram()
      : Compile("#!/bin/sh\nsleep 60 &\necho $! > \"$0.child\"\necho $$ > \"$0.pid\"\nwait\n") {}

  // Starts the program and gives its process number and its child's.
  std::pair<pid_t, pid_t> RunUntilStarted() {
    Teditor& editor = StartWith(kProgram);
    editor.action("compileAndRun")->trigger();
    const fs::path pidFile = work() / "prog.exe.pid";
    // Waits for content, not just the file, as the shell can create it before writing; the child
    // file is written first, so it is complete by then.
    EXPECT_TRUE(WaitFor([&] { return fs::exists(pidFile) && !test::ReadBytes(pidFile).empty(); }));
    return {static_cast<pid_t>(std::stol(test::ReadBytes(pidFile))),
            static_cast<pid_t>(std::stol(test::ReadBytes(work() / "prog.exe.child")))};
  }
  // Running, not merely waiting to be reaped.
  static bool Alive(pid_t pid) {
    // Field three of /proc/<pid>/stat is the state, two characters after the last ')', because the
    // name in parentheses can itself hold ')'; 'Z' marks an exited process not yet reaped.
    const fs::path stat = "/proc/" + std::to_string(pid) + "/stat";
    if (!fs::exists(stat)) return false;
    const std::string line = test::ReadBytes(stat);
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
  }
};

TEST_F(CompileLastingProgram, ClosingWhileTheProgramRunsAsksWhetherToStopIt) {
  struct Case {
    Answer answer;
    bool closed;
    bool programRuns;
  };
  // Cancel keeps the window and the program; Yes closes and stops the program with its child; No
  // closes and leaves both running.
  for (const Case& c : {Case{Answer::Cancel, false, true}, Case{Answer::Yes, true, false}, Case{Answer::No, true, true}}) {
    const auto [pid, child] = RunUntilStarted();
    Teditor& editor = *fixture.editor;
    fixture.dialogs().stopProgramAnswers.push_back(c.answer);
    const int asked = fixture.log->stopProgramQuestions;
    EXPECT_EQ(editor.close(), c.closed);
    EXPECT_EQ(fixture.log->stopProgramQuestions, asked + 1);
    // Destroying the window is the window's end; the checks below then see what happens to the
    // program.
    if (c.closed) fixture.editor.reset();  // the window's end, as the program's end would follow
    if (c.programRuns) {
      test::Settle();
      EXPECT_TRUE(Alive(pid) && Alive(child)) << "the program runs on";
    } else {
      EXPECT_TRUE(WaitFor([&] { return !Alive(pid) && !Alive(child); })) << "stopped with what it started";
    }
    // While the window stays open its compile is still in progress, so the hand-off files are
    // still there.
    EXPECT_EQ(HandOffFilesGone(), c.closed) << "an Editor left open is still running the compile";
    // Both processes are killed whatever the case, and the number files removed so the next pass
    // waits for fresh ones.
    kill(pid, SIGKILL);
    kill(child, SIGKILL);
    fixture.editor.reset();
    fs::remove(work() / "prog.exe.pid");
    fs::remove(work() / "prog.exe.child");
  }
}

}  // namespace
}  // namespace zelta
