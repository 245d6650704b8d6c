/*
 * Both exports read the source with ReadSource and pass its text to ExportDocumentFile. A failed
 * read skips the write, and either failure ends in ReportCommandFailure.
 */
#include "editor/app/export_commands.h"

#include "editor/app/command_line.h"
#include "editor/core/document_export.h"
#include "editor/core/document_text.h"
#include "platform/error_numbers.h"
#include "platform/file_io.h"

namespace zelta {
namespace {

Result<std::string> ReadSource(const std::string& source) {
  try {
    // ReadFileBytes reports errors by throwing NumberedError, which is turned into a failed Result
    // here; only the decoded text is kept, not its line-break form.
    return ReadDocumentText(ReadFileBytes(source)).text;
  } catch (const NumberedError& error) {
    return NumberedFailure(error);
  }
}

int ExportCommand(ExportFormat format, const std::vector<std::string>& arguments) {
  // at() cannot throw here, because RunCommandLine has already checked that exactly two arguments
  // arrived.
  const Result<std::string> text = ReadSource(arguments.at(0));
  // A failed read passes its failure on unchanged, so the output file is never touched in that
  // case.
  const Result<> written = text.ok() ? ExportDocumentFile(format, text.value(), arguments.at(1)) : Result<>(text.failure());
  return written.ok() ? 0 : ReportCommandFailure(written.failure());
}

}  // namespace

int ExportHtmlCommand(const std::vector<std::string>& arguments) { return ExportCommand(ExportFormat::Html, arguments); }

int ExportRtfCommand(const std::vector<std::string>& arguments) { return ExportCommand(ExportFormat::Rtf, arguments); }

}  // namespace zelta
