/*
 * Runs an export from the command line. RunExportCommandLine checks the first argument against the
 * option table, and RunExportOption checks the word count and converts the shell's UTF-8 names to
 * code page 1251. ExportFileCommand then reads the source as a document and exports it, turning
 * any failure into one terminal line and an exit status.
 */
#include "editor/core/export_command.h"

#include <string_view>

#include "editor/core/document_text.h"
#include "platform/error_numbers.h"
#include "platform/file_io.h"
#include "platform/terminal_text.h"
#include "text/cp1251_codec.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

// The name that starts every message line and the usage text.
constexpr std::string_view kProgramName = "zte.exe";

// The table that both dispatch and the help read; each entry's name is matched exactly against the
// first argument.
constexpr ExportOption kExportOptions[] = {
    {"--export-html", "SOURCE OUT.html", "записать документ SOURCE с подсветкой в OUT.html"_cp1251, ExportFormat::Html},
    {"--export-rtf", "SOURCE OUT.rtf", "записать документ SOURCE с подсветкой в OUT.rtf"_cp1251, ExportFormat::Rtf},
};

// "zte.exe: <the failure's first line> (<file>)" on one line of the terminal.
void WriteFailureLine(const Failure& failure, std::ostream& err) {
  // Only the first line of the message is kept; when there is no LF, find gives npos and the whole
  // text is kept.
  std::string line = std::string(kProgramName) + ": " + failure.text.substr(0, failure.text.find('\n'));
  // The file is added only when the failure names one.
  if (!failure.file.empty()) line += " (" + failure.file + ")";
  err << ToTerminalText(line) << '\n';
}

// Reads the file and normalises its line breaks to LF, the form the export expects. A
// NumberedError thrown by the read becomes a Failure; other exceptions pass through.
Result<std::string> ReadSource(const std::string& source) {
  try {
    return ReadDocumentText(ReadFileBytes(source)).text;
  } catch (const NumberedError& error) {
    return NumberedFailure(error);
  }
}

}  // namespace

// Exposes the same table the dispatch uses, so help and handling agree.
std::span<const ExportOption> ExportOptions() { return kExportOptions; }

int ExportFileCommand(ExportFormat format, const std::string& source, const std::string& output, std::ostream& err) {
  const Result<std::string> text = ReadSource(source);
  // The export runs only on a read that succeeded; otherwise the read's failure is carried on, so
  // both kinds of failure reach the same message line.
  const Result<> written = text.ok() ? ExportDocumentFile(format, text.value(), output) : Result<>(text.failure());
  if (written.ok()) return 0;
  WriteFailureLine(written.failure(), err);
  return 1;
}

int RunExportOption(const ExportOption& option, std::span<const char* const> words, std::ostream& err) {
  // Any count but two, too few or too many, gives the usage line and status 2.
  if (words.size() != 2) {
    err << kProgramName << ": " << ToTerminalText("использование: "_cp1251) << kProgramName << ' ' << option.name
        << ' ' << option.arguments << '\n';
    return 2;
  }
  // The shell's words are UTF-8, and ExportFileCommand takes code page 1251 paths.
  return ExportFileCommand(option.format, Utf8ToCp1251(words[0]), Utf8ToCp1251(words[1]), err);
}

std::optional<int> RunExportCommandLine(int argc, const char* const* argv, std::ostream& err) {
  // Without arguments nothing is handled here, and the caller goes on to the windowed start.
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  for (const ExportOption& option : kExportOptions) {
    // The words after the option: "zte.exe --export-html a.ztc a.html" has argc 4, so two words
    // from argv + 2.
    if (first == option.name) return RunExportOption(option, {argv + 2, static_cast<size_t>(argc - 2)}, err);
  }
  return std::nullopt;
}

}  // namespace zelta
