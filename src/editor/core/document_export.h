// The export of a document with its highlighting to HTML or RTF, as text and as a file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editor/core/export_writer.h"
#include "editor/core/failure.h"

namespace zelta {

enum class ExportFormat { Html, Rtf };

std::unique_ptr<ExportWriter> MakeExportWriter(ExportFormat format);

// The exported document of a text (code page 1251, lines joined by LF).
std::string ExportDocument(ExportFormat format, std::string_view text);

// Writes the exported document as the file `path` (code page 1251), replacing an old one; a
// failure names the file, and no partial file is left.
Result<> ExportDocumentFile(ExportFormat format, std::string_view text, std::string_view path);

}  // namespace zelta
