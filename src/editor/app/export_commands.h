// The exports from a shell, without a window: `zte.exe --export-html SOURCE OUT.html` and
// `zte.exe --export-rtf SOURCE OUT.rtf`. The source is read as the Editor reads a document; the
// output is written whole or not at all.
#pragma once

#include <string>
#include <vector>

namespace zelta {

// Arguments: the source and the output file (code page 1251). The exit status: 0, or 1 after one
// line on standard error that names the file and the reason.
int ExportHtmlCommand(const std::vector<std::string>& arguments);
int ExportRtfCommand(const std::vector<std::string>& arguments);

}  // namespace zelta
