#include "checker/program_lines.h"

#include "builder/core/library_path.h"
#include "builder/core/linker.h"
#include "builder/core/source_reader.h"
#include "checker/checker_messages.h"
#include "platform/error_numbers.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {
namespace {

constexpr size_t kIncludeNameColumn = 10;

Diagnostic ReadFailure(const std::string& file, size_t line, size_t column, const NumberedError& failure) {
  return {file, line, column, Severity::Error, "Z018", DescribeFailure(failure)};
}

void AddLines(const SourceFile& file, std::vector<ProgramLine>& lines) {
  for (size_t i = 0; i < file.lines.size(); ++i)
    if (IsLinkedLine(file.lines[i])) lines.push_back({file.path, i + 1, file.indents[i], file.lines[i]});
}

void AddLibrary(const ProgramLine& include, const std::string& name, const std::string& toolFolder,
                const std::string& sourceFolder, ProgramLines& program) {
  const size_t column = include.indent + kIncludeNameColumn;
  const std::string path = ResolveLibraryPath(name, toolFolder, sourceFolder);
  try {
    AddLines(ReadSourceFile(path), program.lines);
  } catch (const NumberedError& failure) {
    const bool missing = failure.number() == kFileNotFound || failure.number() == kPathNotFound;
    program.failures.push_back(
        missing ? Diagnostic{include.file, include.line, column, Severity::Error, "Z017",
                             checker_messages::LibraryNotFound(name, LibraryPlaces(name, toolFolder, sourceFolder))}
                : ReadFailure(include.file, include.line, column, failure));
  }
}

}  // namespace

ProgramLines ReadProgramLines(const std::string& source, const std::string& toolFolder,
                              const std::string& sourceFolder) {
  ProgramLines program;
  SourceFile project;
  try {
    project = ReadSourceFile(source);
  } catch (const NumberedError& failure) {
    program.failures.push_back(ReadFailure(source, 1, 1, failure));
    return program;
  }
  std::vector<ProgramLine> projectLines;
  AddLines(project, projectLines);
  for (const ProgramLine& line : projectLines) {
    if (const auto name = IncludedLibraryName(line.text))
      AddLibrary(line, *name, toolFolder, sourceFolder, program);
    else
      program.lines.push_back(line);
  }
  return program;
}

}  // namespace zelta
