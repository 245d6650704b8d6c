// The exports from a shell, without a window: `zte.exe --export-html SOURCE OUT.html` and
// `zte.exe --export-rtf SOURCE OUT.rtf`. The source is read as the Editor reads a document.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "editor/core/document_export.h"

namespace zelta {

// One command-line option of the exports: its name, its arguments and its line of help.
struct ExportOption {
  const char* name;
  const char* arguments;
  std::string_view help;  // code page 1251
  ExportFormat format;
};

std::span<const ExportOption> ExportOptions();

// Exports the file `source` to the file `output` (both code page 1251 paths). The exit status:
// 0, or 1 after one line on `err` that names the file and the reason.
int ExportFileCommand(ExportFormat format, const std::string& source, const std::string& output, std::ostream& err);

// The option's handler over the words after it (file names as the shell gives them, UTF-8): the
// exit status, 2 after a line of usage when there are not exactly two.
int RunExportOption(const ExportOption& option, std::span<const char* const> words, std::ostream& err);

// When the first argument is an export option, runs it and gives its exit status; else nothing.
std::optional<int> RunExportCommandLine(int argc, const char* const* argv, std::ostream& err);

}  // namespace zelta
