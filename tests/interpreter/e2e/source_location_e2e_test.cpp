// A program built from the command line carries its source map: its error reports name the
// source's file and line (also after the image is renamed or copied), and ZELTA_TRACE follows it
// statement by statement. A program built by the hand-off carries none and runs as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Line 7 of the library fails: INC looks among public variables only.
constexpr std::string_view kLibrary =
    "' counters\r\nFUNCTION Count {n}\r\n\r\n  VAR K, 1\r\n  WRITE \"n=\" & n & CRLF\r\n  // next: the failure\r\n"
    "  INC K\r\n  RETURN n * 2\r\nENDFUNC\r\n";
constexpr std::string_view kProgram =
    "#INCLUDE lib.zti\r\nFUNCTION MAIN\r\n  IO CONSOLE, CONSOLE\r\n  INIT\r\n  FOR I = 1 TO 2\r\n    IF I = 2\r\n"
    "      X = Count I\r\n    ENDIF\r\n  NEXT I\r\n  HALT\r\nENDFUNC\r\n";

// A run's output from the error box's text on: the box starts with the time of the failure, which
// differs between two runs that straddle a second.
std::string FromTheErrorText(const std::string& out) {
  // The result keeps everything from the first " - " on, so an output "time - INC…" becomes " -
  // INC…". An output without " - " is kept whole, so two runs without a box compare whole.
  const size_t dash = out.find(" - ");
  return dash == std::string::npos ? out : out.substr(dash);
}

// Each test gets its own temporary folder, with the two sources under src/ and a copy of the real
// toolchain under tool/.
class SourceLocations : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name must match the #INCLUDE line of kProgram.
    temp.Write("src/lib.zti", kLibrary);
    temp.Write("src/prog.ztc", kProgram);
  }

  // Runs an image with the temporary folder as its working folder. std::map::merge leaves a key
  // that is already present untouched, so a setting named ZELTA_UI or LC_ALL does not replace the
  // fixed value.
  test::ProcessResult Run(const fs::path& program, std::map<std::string, std::string> settings = {}) const {
    test::ProcessRun run;
    run.program = program.string();
    run.workingFolder = temp.path().string();
    run.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    run.environment.merge(settings);
    return test::RunProcess(run);
  }

  // The source is named relative to the working folder, which is how the trace expects the
  // program's lines to show ("src/prog.ztc"), while the included library shows its full path.
  fs::path BuildFromCommandLine() const {
    test::ProcessRun build;
    build.program = (toolchain.folder() / "build.exe").string();
    build.arguments = {"src/prog.ztc", "-o", "prog.exe"};
    build.workingFolder = temp.path().string();
    build.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    // This is EXPECT and not ASSERT, because gtest's ASSERT works only in functions that return
    // void. A failed build still returns the path, and the run that follows then fails on its own.
    EXPECT_EQ(test::RunProcess(build).exitStatus, 0);
    return temp.path() / "prog.exe";
  }

  test::TempFolder temp;
  // Members are built in declaration order, so temp exists before the toolchain's folder is
  // derived from temp.path().
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat", "LIB"}};
};

TEST_F(SourceLocations, AnErrorReportNamesTheLibraryLineAlsoAfterARenameOrACopy) {
  const fs::path built = BuildFromCommandLine();
  const fs::path renamed = temp.path() / "elsewhere" / "renamed.bin";
  fs::create_directories(renamed.parent_path());
  fs::rename(built, renamed);
  fs::copy_file(renamed, temp.path() / "copy.exe");
  const std::string location = (temp.path() / "src" / "lib.zti").string() + ":7: error: INC: переменная не найдена.\n";
  for (const fs::path& program : {renamed, temp.path() / "copy.exe"}) {
    const auto ran = Run(program);
    // The failing INC does not change the exit status: the run still ends with 0.
    EXPECT_EQ(ran.exitStatus, 0);
    EXPECT_EQ(ran.err, location) << program;
    // The error box still writes its message to standard output, so the location appears only on
    // standard error.
    EXPECT_NE(ran.out.find("INC: переменная не найдена."), std::string::npos) << "the box keeps its text";
  }
}

TEST_F(SourceLocations, AProgramWithoutTheMapRunsAsBefore) {
  // The same source is built through the toolchain's Build instead of build.exe. The src folder is
  // passed as the folder where lib.zti is found.
  const auto built = toolchain.Build(test::ReadBytes(temp.path() / "src" / "prog.ztc"), temp.path() / "plain.exe",
                                     {{"LC_ALL", "C.UTF-8"}}, (temp.path() / "src").string());
  ASSERT_EQ(built.exitStatus, 0) << built.err;
  const auto plain = Run(temp.path() / "plain.exe");
  const auto mapped = Run(BuildFromCommandLine());
  EXPECT_EQ(plain.exitStatus, 0);
  // Without the map nothing reaches standard error: no location line.
  EXPECT_EQ(plain.err, "");
  // Both outputs are compared from the error text on, so they may differ only in the time of the
  // failure.
  EXPECT_EQ(FromTheErrorText(plain.out), FromTheErrorText(mapped.out));
}

TEST_F(SourceLocations, TheTraceFollowsCallsLoopsAndIfsWithTheCallDepthAsIndent) {
  const std::string lib = (temp.path() / "src" / "lib.zti").string();
  const std::string expected =
      "src/prog.ztc:3: IO CONSOLE, CONSOLE\n"
      "src/prog.ztc:4: INIT\n"
      "src/prog.ztc:5: FOR I = 1 TO 2\n"
      "src/prog.ztc:6: IF I = 2\n"
      "src/prog.ztc:8: ENDIF\n"
      "src/prog.ztc:9: NEXT I\n"
      "src/prog.ztc:6: IF I = 2\n"
      "src/prog.ztc:7: X = Count I\n"
      "  " + lib + ":4: VAR K, 1\n"
      "  " + lib + ":5: WRITE \"n=\" & n & CRLF\n"
      "  " + lib + ":7: INC K\n"
      "  " + lib + ":8: RETURN n * 2\n"
      "src/prog.ztc:7: X = Count I\n"
      "src/prog.ztc:8: ENDIF\n"
      "src/prog.ztc:9: NEXT I\n"
      "src/prog.ztc:10: HALT\n";
  const fs::path program = BuildFromCommandLine();
  // ZELTA_TRACE=1 writes the trace to standard error, mixed with the error line.
  const auto toStandardError = Run(program, {{"ZELTA_TRACE", "1"}});
  const std::string error = lib + ":7: error: INC: переменная не найдена.\n";
  std::string traced = toStandardError.err;
  // The place of the error line among the trace lines is not fixed, so the line is found and cut
  // out before the rest is compared.
  const size_t at = traced.find(error);
  ASSERT_NE(at, std::string::npos) << traced;
  EXPECT_EQ(traced.erase(at, error.size()), expected);

  // A path as ZELTA_TRACE sends the same trace into that file. Standard error then holds only the
  // error line, and standard output stays as it was.
  const auto toFile = Run(program, {{"ZELTA_TRACE", (temp.path() / "trace.txt").string()}});
  EXPECT_EQ(toFile.err, error);
  EXPECT_EQ(test::ReadBytes(temp.path() / "trace.txt"), expected);
  EXPECT_EQ(FromTheErrorText(toFile.out), FromTheErrorText(toStandardError.out));
}

TEST_F(SourceLocations, WithoutTheMapTheTraceShowsTheProgramText) {
  // This image is built with no map. The trace names the image file and shows each statement in
  // the program's stored form: "A = 1" becomes "SET A,1". The line numbers match the source here,
  // and FUNCTION MAIN is not traced.
  const auto built = toolchain.Build("FUNCTION MAIN\r\nA = 1\r\nHALT\r\nENDFUNC\r\n", temp.path() / "plain.exe",
                                     {{"LC_ALL", "C.UTF-8"}});
  ASSERT_EQ(built.exitStatus, 0) << built.err;
  EXPECT_EQ(Run(temp.path() / "plain.exe", {{"ZELTA_TRACE", "1"}}).err,
            "plain.exe:2: SET A,1\nplain.exe:3: HALT\n");
}

}  // namespace
}  // namespace zelta
