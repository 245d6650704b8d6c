/*
 * ExportDocument picks a writer for the format, lets WriteHighlighted feed it the text, and takes
 * the finished document from the writer. ExportDocumentFile writes that string with
 * WriteWholeFile.
 */
#include "editor/core/document_export.h"

#include "editor/core/html_export.h"
#include "editor/core/replacing_file.h"
#include "editor/core/rtf_export.h"

namespace zelta {

std::unique_ptr<ExportWriter> MakeExportWriter(ExportFormat format) {
  switch (format) {
    case ExportFormat::Html: return std::make_unique<HtmlWriter>();
    // Rtf, like any value the switch does not name, falls through to the RTF writer, so the
    // function never gives null.
    case ExportFormat::Rtf: break;
  }
  return std::make_unique<RtfWriter>();
}

std::string ExportDocument(ExportFormat format, std::string_view text) {
  const std::unique_ptr<ExportWriter> writer = MakeExportWriter(format);
  WriteHighlighted(text, *writer);
  // Document is read only after WriteHighlighted has passed the whole text to the writer, and the
  // writer is freed on return.
  return writer->Document();
}

Result<> ExportDocumentFile(ExportFormat format, std::string_view text, std::string_view path) {
  return WriteWholeFile(path, ExportDocument(format, text));
}

}  // namespace zelta
