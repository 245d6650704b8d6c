// The lines of a project as the Builder links them: the project file with every #INCLUDE line
// replaced by the library's lines, comments and blank lines left out, each line knowing the file
// and the line it came from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checker/diagnostic.h"

namespace zelta {

struct ProgramLine {
  std::shared_ptr<const std::string> file;  // one name shared by the lines of a file
  size_t line = 0;    // from 1
  size_t indent = 0;  // blanks before the text in the file
  std::string text;   // code page 1251, leading blanks dropped

  // The diagnostic column of a position in `text` (from 0).
  size_t ColumnOf(size_t position) const { return indent + position + 1; }
};

struct ProgramLines {
  std::vector<ProgramLine> lines;
  std::vector<Diagnostic> failures;  // files that could not be read or found
};

// `toolFolder` and `sourceFolder` end with a separator: libraries are looked for in LIB/ of the
// first, then in the second.
ProgramLines ReadProgramLines(const std::string& source, const std::string& toolFolder,
                              const std::string& sourceFolder);

// The same for a project whose bytes are given (an editor's unsaved text); `source` names it.
ProgramLines ReadProgramTextLines(const std::string& source, std::string_view bytes, const std::string& toolFolder,
                                  const std::string& sourceFolder);

}  // namespace zelta
