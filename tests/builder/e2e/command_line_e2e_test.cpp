// build.exe SOURCE [-o OUTPUT] run as a process from a read-only toolchain folder: it builds the
// named source, asks nothing, writes nothing beside itself, and says where a failure is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Every file under a folder with its size and time of last change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are recorded with size 0, so only regular files have their sizes compared, while the
    // write time of every entry is compared.
    const uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
    files[fs::relative(entry.path(), folder).string()] = {size, entry.last_write_time()};
  }
  return files;
}

class CommandLineBuild : public ::testing::Test {
 protected:
  // Removes write permission from everything under the toolchain folder, then leaves the folder
  // itself readable and searchable by its owner only. Any attempt by build.exe to write beside
  // itself then fails, and the snapshot taken last is compared in TearDown.
  void SetUp() override {
    fs::create_directories(project());
    for (const auto& entry : fs::recursive_directory_iterator(toolchain.folder()))
      fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    fs::permissions(toolchain.folder(), fs::perms::all, fs::perm_options::remove);
    fs::permissions(toolchain.folder(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::add);
    before = Snapshot(toolchain.folder());
  }

  void TearDown() override {
    // Comparing before permissions are restored means any file that build.exe added, grew or
    // touched in its own folder fails the test.
    EXPECT_EQ(Snapshot(toolchain.folder()), before) << "the toolchain folder changed";
    fs::permissions(toolchain.folder(), fs::perms::owner_all, fs::perm_options::add);
  }

  fs::path project() const { return temp.path() / "project"; }

  // ZELTA_UI=tty keeps the run on the terminal path, and the working folder decides where relative
  // source and output paths resolve.
  test::ProcessResult BuildExe(const std::vector<std::string>& arguments, const fs::path& workingFolder) const {
    test::ProcessRun run;
    run.program = (toolchain.folder() / "build.exe").string();
    run.arguments = arguments;
    run.workingFolder = workingFolder.string();
    run.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    return test::RunProcess(run);
  }

  // Built programs run in the temp folder with the same environment as the Builder.
  test::ProcessResult RunProgram(const fs::path& program) const {
    test::ProcessRun run;
    run.program = program.string();
    run.workingFolder = temp.path().string();
    run.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    return test::RunProcess(run);
  }

  test::TempFolder temp;
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat", "LIB"}};
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> before;
};

TEST_F(CommandLineBuild, BuildsTheSourceIntoTheOutputWithLibrariesOfBothPlaces) {
  temp.Write("project/greet.zti", "FUNCTION Greet {who}\r\nWRITE \"hello, \" & who & CRLF\r\nENDFUNC\r\n");
  temp.Write("project/prog.ztc",
             "#INCLUDE Console.zti\r\n#INCLUDE greet.zti\r\nFUNCTION MAIN\r\nConOpen \"\"\r\nGreet \"world\"\r\nHALT\r\nENDFUNC\r\n");
  // Console.zti comes from the toolchain's libraries and greet.zti from beside the source; -o
  // out.bin is resolved against the working folder, so the program is not written beside the
  // source.
  const auto built = BuildExe({"project/prog.ztc", "-o", "out.bin"}, temp.path());
  ASSERT_EQ(built.exitStatus, 0) << built.err;
  EXPECT_EQ(built.out, "");
  EXPECT_EQ(built.err, "");
  EXPECT_FALSE(fs::exists(project() / "prog.exe"));
  const auto ran = RunProgram(temp.path() / "out.bin");
  EXPECT_EQ(ran.exitStatus, 0) << ran.err;
  EXPECT_EQ(ran.out, "hello, world\r\n");
}

TEST_F(CommandLineBuild, TheDefaultOutputIsTheSourcesNameWithExeBesideIt) {
  temp.Write("project/prog.ztc", "FUNCTION MAIN\r\nIO CONSOLE, CONSOLE\r\nINIT\r\nWRITE \"ok\"\r\nHALT\r\nENDFUNC\r\n");
  // Run from the toolchain folder with an absolute source path: the default output is prog.exe
  // next to the source, and nothing else is added to project.
  const auto built = BuildExe({(project() / "prog.ztc").string()}, toolchain.folder());
  ASSERT_EQ(built.exitStatus, 0) << built.err;
  EXPECT_EQ(RunProgram(project() / "prog.exe").out, "ok");
  EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(project()), {}),
            (std::set<fs::path>{project() / "prog.ztc", project() / "prog.exe"}));
}

struct FailureCase {
  std::string source;
  int exitStatus;
  std::string errorStart;
};

TEST_F(CommandLineBuild, AFailureEndsTheBuildAtOnceNamingItsPlaceAndNumber) {
  const std::vector<FailureCase> cases{
      {"' a library\r\n\r\n#INCLUDE missing.zti\r\nFUNCTION MAIN\r\nENDFUNC\r\n", 53,
       "project/prog.ztc:3: error: Ошибка 53: Файл не найден"},
      {"FUNCTION Other\r\nENDFUNC\r\n", 5,
       "project/prog.ztc: error: Ошибка 5: Недопустимый вызов процедуры или аргумент: в программе нет функции MAIN"},
  };
  for (const FailureCase& c : cases) {
    temp.Write("project/prog.ztc", c.source);
    const auto built = BuildExe({"project/prog.ztc"}, temp.path());
    EXPECT_EQ(built.exitStatus, c.exitStatus) << c.source;
    EXPECT_EQ(built.err.substr(0, c.errorStart.size()), c.errorStart) << built.err;
    // Exactly one line on standard error: the failure is printed once and never put as a question.
    EXPECT_EQ(std::count(built.err.begin(), built.err.end(), '\n'), 1) << built.err;
    EXPECT_EQ(built.out, "") << "nothing is asked";
    EXPECT_FALSE(fs::exists(project() / "prog.exe"));
  }
}

TEST_F(CommandLineBuild, AMissingSourceIsFileNotFound) {
  const auto built = BuildExe({"project/none.ztc"}, temp.path());
  EXPECT_EQ(built.exitStatus, 53);
  EXPECT_NE(built.err.find("none.ztc: error: Ошибка 53"), std::string::npos) << built.err;
}

struct CheckCase {
  std::vector<std::string> arguments;
  int exitStatus;
  bool writesProgram;
};

TEST_F(CommandLineBuild, CheckAndWerrorDecideTheExitStatusAndBuildsPrintWarnings) {
  // Warnings give line and column: the misspelled MSGG starts at 3:1.
  const std::string warning = "project/prog.ztc:3:1: warning: «MSGG»";
  temp.Write("project/prog.ztc", "FUNCTION MAIN\r\nIO CONSOLE, CONSOLE\r\nMSGG 1\r\nHALT\r\nENDFUNC\r\n");
  // --check only checks and writes nothing; --werror turns the warning into exit status 1 and also
  // keeps the program from being written; a plain build exits 0 and writes prog.exe. Every run
  // must print the warning first.
  const std::vector<CheckCase> cases{
      {{"--check", "project/prog.ztc"}, 0, false},
      {{"--check", "--werror", "project/prog.ztc"}, 1, false},
      {{"project/prog.ztc", "--werror"}, 1, false},
      {{"project/prog.ztc"}, 0, true},
  };
  for (const CheckCase& c : cases) {
    const auto run = BuildExe(c.arguments, temp.path());
    EXPECT_EQ(run.exitStatus, c.exitStatus) << testing::PrintToString(c.arguments);
    EXPECT_EQ(run.err.rfind(warning, 0), 0u) << run.err;
    EXPECT_EQ(fs::exists(project() / "prog.exe"), c.writesProgram) << testing::PrintToString(c.arguments);
    // Removed so the next case starts without prog.exe and its writesProgram check means
    // something.
    fs::remove(project() / "prog.exe");
  }
}

TEST_F(CommandLineBuild, CheckFailsOnAnErrorAndBuildsNothing) {
  temp.Write("project/prog.ztc", "FUNCTION MAIN\r\nIF 1 = 1\r\nHALT\r\nENDFUNC\r\n");
  const auto run = BuildExe({"--check", "project/prog.ztc"}, temp.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err.rfind("project/prog.ztc:2:1: error: IF без ENDIF", 0), 0u) << run.err;
  EXPECT_EQ(fs::directory_iterator(project())->path(), project() / "prog.ztc");
}

TEST_F(CommandLineBuild, UsageErrorsNameTheFaultAndShowTheUsage) {
  // An unknown option, -o without a value, two sources, no source, and --check with -o are each
  // usage errors: status 5, a message starting build.exe:, the usage text, and nothing on standard
  // output.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--frobnicate", "prog.ztc"}, {"prog.ztc", "-o"}, {"a.ztc", "b.ztc"}, {"-o", "x.exe"},
           {"--check", "a.ztc", "-o", "x.exe"}}) {
    const auto run = BuildExe(arguments, temp.path());
    EXPECT_EQ(run.exitStatus, 5) << testing::PrintToString(arguments);
    EXPECT_EQ(run.err.rfind("build.exe: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Использование:"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CommandLineBuild, HelpAndVersionGoToStandardOutput) {
  const auto help = BuildExe({"--help"}, temp.path());
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.out.rfind("Использование:", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  const auto version = BuildExe({"--version"}, temp.path());
  EXPECT_EQ(version.exitStatus, 0);
  // The version line starts with build.exe and a space and ends with a newline.
  EXPECT_EQ(version.out.rfind("build.exe ", 0), 0u) << version.out;
  EXPECT_EQ(version.out.back(), '\n');
}

}  // namespace
}  // namespace zelta
