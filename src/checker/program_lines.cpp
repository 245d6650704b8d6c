/*
 * Builds a program's linked lines: reads the project through the given reader, keeps the lines
 * IsLinkedLine accepts, and puts the kept lines of the file that ResolveLibraryPath finds in place
 * of each line that names a library. A library's own include lines are added as they are and are
 * not expanded. A NumberedError while reading becomes an entry in failures. An unreadable project
 * yields no lines, and a failing library is reported at its include line while the rest still
 * links.
 */
#include "checker/program_lines.h"

#include <algorithm>

#include "builder/core/library_path.h"
#include "builder/core/linker.h"
#include "builder/core/source_reader.h"
#include "checker/checker_messages.h"
#include "platform/error_numbers.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {
namespace {

// Added to an include line's indent to give the column of its library's failures: an indent of 2
// gives column 12.
constexpr size_t kIncludeNameColumn = 10;

Diagnostic ReadFailure(const std::string& file, size_t line, size_t column, const NumberedError& failure) {
  return {file, line, column, Severity::Error, "Z018", DescribeFailure(failure)};
}

void AddLines(SourceFile file, std::vector<ProgramLine>& lines) {
  const auto path = std::make_shared<const std::string>(std::move(file.path));
  // Room for the file's lines, growing geometrically however many libraries follow.
  const size_t needed = lines.size() + file.lines.size();
  if (lines.capacity() < needed) lines.reserve(std::max(needed, 2 * lines.capacity()));
  for (size_t i = 0; i < file.lines.size(); ++i)
    if (IsLinkedLine(file.lines[i])) lines.push_back({path, i + 1, file.indents[i], std::move(file.lines[i])});
}

void AddLibrary(const ProgramLine& include, const std::string& name, const std::string& toolFolder,
                const std::string& sourceFolder, ProgramLines& program) {
  const size_t column = include.indent + kIncludeNameColumn;
  const std::string path = ResolveLibraryPath(name, toolFolder, sourceFolder);
  try {
    AddLines(ReadSourceFile(path), program.lines);
  } catch (const NumberedError& failure) {
    // File-not-found and path-not-found become Z017, which lists the places searched; any other
    // NumberedError becomes Z018, and in both cases no lines are added.
    const bool missing = failure.number() == kFileNotFound || failure.number() == kPathNotFound;
    program.failures.push_back(
        missing ? Diagnostic{*include.file, include.line, column, Severity::Error, "Z017",
                             checker_messages::LibraryNotFound(name, LibraryPlaces(name, toolFolder, sourceFolder))}
                : ReadFailure(*include.file, include.line, column, failure));
  }
}

// The project's lines with each #INCLUDE replaced by its library's; `readProject` gives the project.
template <typename ReadProject>
ProgramLines LinkProgramLines(const std::string& source, ReadProject readProject, const std::string& toolFolder,
                              const std::string& sourceFolder) {
  ProgramLines program;
  SourceFile project;
  try {
    project = readProject();
  } catch (const MissingCharacterError& failure) {
    program.failures.push_back(ReadFailure(source, failure.line(), 1, failure));
    return program;
  } catch (const NumberedError& failure) {
    program.failures.push_back(ReadFailure(source, 1, 1, failure));
    return program;
  }
  std::vector<ProgramLine> projectLines;
  AddLines(std::move(project), projectLines);
  program.lines.reserve(projectLines.size());
  for (ProgramLine& line : projectLines) {
    if (const auto name = IncludedLibraryName(line.text))
      AddLibrary(line, *name, toolFolder, sourceFolder, program);
    else
      program.lines.push_back(std::move(line));
  }
  return program;
}

}  // namespace

ProgramLines ReadProgramLines(const std::string& source, const std::string& toolFolder,
                              const std::string& sourceFolder) {
  return LinkProgramLines(source, [&] { return ReadSourceFile(source); }, toolFolder, sourceFolder);
}

ProgramLines ReadProgramTextLines(const std::string& source, std::string_view bytes, const std::string& toolFolder,
                                  const std::string& sourceFolder) {
  return LinkProgramLines(source, [&] { return ReadSourceBytes(source, bytes); }, toolFolder, sourceFolder);
}

}  // namespace zelta
