// zte.exe --export-html / --export-rtf run as a process with no display and no usable Qt platform:
// the same exporters as the menu, the exit status, one line on standard error for a failure, and
// no partial file.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/core/document_text.h"
#include "editor/core/document_export.h"
#include "support/process_run.h"
#include "support/real_toolchain.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;

// The message holds <, >, & and braces, and the line ends with a comment, so the characters HTML
// and RTF must escape are all present; Cp gives the code page 1251 bytes a saved file would have.
const std::string kSource = Cp("function main\r\n  msg \"Привет, <мир> & {друзья}\" ' привет\r\n  halt\r\nendfunc\r\n");

test::ProcessResult RunEditor(const std::vector<std::string>& arguments, const std::string& folder) {
  test::ProcessRun run;
  // Started directly, unlike the command-line tests: DISPLAY and WAYLAND_DISPLAY are set to empty
  // values instead of being removed.
  run.program = test::ToolchainFile("zte.exe").string();
  run.arguments = arguments;
  run.workingFolder = folder;
  // A window would need a display and this (missing) platform plugin.
  run.environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", "no-such-platform"},
                     {"LC_ALL", "C.UTF-8"}};
  return test::RunProcess(run);
}

// Counts the folder's entries, not recursively, to find a temporary file the export might leave.
size_t FileCount(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ExportCommandLine, WritesWhatTheMenuWouldWriteWithoutADisplay) {
  const struct {
    const char* option;
    const char* output;
    ExportFormat format;
  } cases[] = {{"--export-html", "out.html", ExportFormat::Html}, {"--export-rtf", "out.rtf", ExportFormat::Rtf}};
  for (const auto& c : cases) {
    const test::TempFolder temp;
    temp.Write("Пример.ztc", kSource);
    // An earlier output file exists, so the export must replace its content entirely.
    temp.Write(c.output, "an older export");
    const test::ProcessResult result = RunEditor({c.option, "Пример.ztc", c.output}, temp.path().string());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The expected bytes come from the exporter itself, applied to the decoded document text, so
    // the command line must give exactly what the menu's export does.
    EXPECT_EQ(test::ReadBytes(temp.path() / c.output), ExportDocument(c.format, ReadDocumentText(kSource).text));
    // Two entries are the source and the output.
    EXPECT_EQ(FileCount(temp.path()), 2u) << "no temporary file left";
  }
}

TEST(ExportCommandLine, AFailureIsOneLineNamingTheFileAndNothingIsWritten) {
  // All cases share one folder, so a file left by any of them shows in the final count.
  const test::TempFolder temp;
  temp.Write("prog.ztc", kSource);
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string line;
  } cases[] = {
      {{"--export-html", "missing.ztc", "out.html"}, 1, "zte.exe: Ошибка 53: Файл не найден (missing.ztc)\n"},
      {{"--export-rtf", "prog.ztc", "no/such/out.rtf"}, 1, "zte.exe: Ошибка 76: Путь не найден (no/such/out.rtf)\n"},
      {{"--export-rtf", "prog.ztc"}, 2, "zte.exe: использование: zte.exe --export-rtf SOURCE OUT.rtf\n"},
      {{"--export-html", "prog.ztc", "out.html", "more"}, 2, "zte.exe: использование: zte.exe --export-html SOURCE OUT.html\n"},
  };
  for (const auto& c : cases) {
    const test::ProcessResult result = RunEditor(c.arguments, temp.path().string());
    // The source is the second argument in every case, naming the case when it fails.
    EXPECT_EQ(result.exitStatus, c.status) << c.arguments[1];
    EXPECT_EQ(result.err, c.line);
    EXPECT_EQ(result.out, "");
  }
  // Neither a missing source, a missing output folder nor a usage error may create any file.
  EXPECT_EQ(FileCount(temp.path()), 1u) << "only the source";
}

}  // namespace
}  // namespace zelta
