/*
 * Split reads the project's bytes and turns them into the lines the Editor would show. It hands
 * those lines, with the list's folder and file name, to SplitIntoFunctions. Assemble hands the
 * list's folder and name to AssembleFromFunctions. Either failure becomes one standard-error line
 * and status 1.
 */
#include "editor/app/project_split_commands.h"

#include "editor/app/command_line.h"
#include "editor/core/document_state.h"
#include "editor/core/document_text.h"
#include "editor/core/project_split.h"
#include "platform/file_io.h"

namespace zelta {

int SplitCommand(const std::vector<std::string>& arguments) {
  const std::string& source = arguments.at(0);
  const std::string& list = arguments.at(1);
  std::string bytes;
  try {
    // Only the read sits inside the try; the decoding and splitting that follow report through
    // Result.
    bytes = ReadFileBytes(source);
  } catch (const NumberedError& error) {
    return ReportCommandFailure(NumberedFailure(error));
  }
  // The lines as the Editor would show the file.
  const std::vector<std::string> lines = TextLines(ReadDocumentText(bytes).text);
  // The list path is divided into folder and file name, and these two are what SplitIntoFunctions
  // receives along with the lines.
  const Result<> split = SplitIntoFunctions(lines, FolderPart(list), FileNamePart(list));
  return split.ok() ? 0 : ReportCommandFailure(split.failure());
}

int AssembleCommand(const std::vector<std::string>& arguments) {
  const std::string& list = arguments.at(0);
  // The result's value is not used here; only success decides the exit status.
  const Result<std::string> project = AssembleFromFunctions(FolderPart(list), FileNamePart(list));
  return project.ok() ? 0 : ReportCommandFailure(project.failure());
}

}  // namespace zelta
