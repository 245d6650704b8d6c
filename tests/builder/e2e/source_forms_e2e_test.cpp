// Sources and libraries as Linux users write them (UTF-8, with or without a byte-order mark, LF
// line ends) build with the real build.exe and Zelta.dat into programs that run exactly as the
// code page 1251, CR LF form does.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// A text from UTF-8 lines in one of the forms a file may take.
struct Form {
  const char* name;
  bool utf8;
  const char* byteOrderMark;
  const char* lineEnd;
};
constexpr Form kCp1251CrLf{"code page 1251, CR LF", false, "", "\r\n"};
constexpr Form kForms[] = {
    kCp1251CrLf,
    {"code page 1251, LF", false, "", "\n"},
    {"UTF-8, LF", true, "", "\n"},
    {"UTF-8 with a byte-order mark, CR LF", true, "\xEF\xBB\xBF", "\r\n"},
};

std::string Written(const Form& form, std::initializer_list<std::string_view> lines) {
  std::string text = form.byteOrderMark;
  for (const std::string_view line : lines) text += std::string(line) + form.lineEnd;
  return form.utf8 ? text : test::Cp(text);
}

class SourceForms : public ::testing::Test {
 protected:
  // Builds the project and its library, written in these forms, and runs the program.
  test::ProcessResult BuildAndRun(const Form& project, const Form& library) const {
    temp.Write("run/Приветы.zti", Written(library, {"' Библиотека приветствий", "FUNCTION Поздороваться {who}",
                                                     "  WRITE \"Привет, \" & WHO & \"!\" & CRLF", "ENDFUNC"}));
    const std::string source = Written(project, {"#INCLUDE Приветы.zti", "FUNCTION MAIN {}", "  IO CONSOLE, CONSOLE",
                                                 "  INIT", "  Поздороваться \"Мир\"",
                                                 "  WRITE \"Всё хорошо: \" & 2 * 3 & CRLF", "  HALT", "ENDFUNC"});
    const fs::path program = temp.path() / "run" / "prog.exe";
    const test::ProcessResult built =
        toolchain.Build(source, program, {{"LC_ALL", "C.UTF-8"}}, (temp.path() / "run").string());
    EXPECT_EQ(built.exitStatus, 0) << project.name << " / " << library.name << ": " << built.err;
    test::ProcessRun run;
    run.program = program.string();
    run.workingFolder = (temp.path() / "run").string();
    run.environment = {{"ZELTA_UI", "tty"}, {"LC_ALL", "C.UTF-8"}};
    return test::RunProcess(run);
  }

  test::TempFolder temp;
  test::RealToolchain toolchain{temp.path() / "tool", {"build.exe", "Zelta.dat", "LIB"}};
};

TEST_F(SourceForms, EveryFormRunsAsTheCodePage1251CrLfForm) {
  const test::ProcessResult reference = BuildAndRun(kCp1251CrLf, kCp1251CrLf);
  EXPECT_EQ(reference.exitStatus, 0);
  EXPECT_EQ(reference.out, "Привет, Мир!\r\nВсё хорошо: 6\r\n");
  for (const Form& project : kForms) {
    for (const Form& library : kForms) {
      const test::ProcessResult result = BuildAndRun(project, library);
      EXPECT_EQ(result.exitStatus, reference.exitStatus) << project.name << " / " << library.name;
      EXPECT_EQ(result.out, reference.out) << project.name << " / " << library.name;
    }
  }
}

}  // namespace
}  // namespace zelta
