/*
 * Both checks name the document by its path converted to code page 1251. Library lookup goes to
 * the tool folder, then the document's folder, with both converted the same way. CheckDocument
 * checks text it is given, and CheckDocumentFile checks the file on disk. The converted name is
 * stored in documentFile, so InDocument can tell the document's findings from those in libraries.
 */
#include "editor/core/document_check.h"

#include <algorithm>

#include "checker/checker.h"
#include "editor/core/document_state.h"
#include "text/cp1251_codec.h"

namespace zelta {

std::optional<Diagnostic> DocumentCheck::FirstDocumentError() const {
  // Takes the first error in list order, which is file, line and column order, and skips errors
  // located in other files such as libraries.
  const auto found = std::ranges::find_if(diagnostics, [this](const Diagnostic& d) {
    return d.severity == Severity::Error && InDocument(d);
  });
  if (found == diagnostics.end()) return std::nullopt;
  return *found;
}

DocumentCheck CheckDocument(const std::string& documentPath, std::string_view utf8Text,
                            const std::string& toolFolder) {
  DocumentCheck check;
  // Stored in the exact form passed to the checker, so InDocument's string comparison matches the
  // findings' file names.
  check.documentFile = Utf8ToCp1251(documentPath);
  check.diagnostics = CheckProgramText(check.documentFile, utf8Text, Utf8ToCp1251(toolFolder),
                                       Utf8ToCp1251(FolderPart(documentPath)));
  return check;
}

DocumentCheck CheckDocumentFile(const std::string& documentPath, const std::string& toolFolder) {
  DocumentCheck check;
  check.documentFile = Utf8ToCp1251(documentPath);
  check.diagnostics =
      CheckProgram(check.documentFile, Utf8ToCp1251(toolFolder), Utf8ToCp1251(FolderPart(documentPath)));
  return check;
}

std::string_view SeverityName(Severity severity) {
  // Any severity other than Error is shown as a warning.
  return severity == Severity::Error ? "Ошибка" : "Предупреждение";
}

std::string CheckSummary(const DocumentCheck& check) {
  // Example: two errors and one warning give "Проверка: ошибок 2, предупреждений 1"; only those
  // two severities are counted.
  if (check.diagnostics.empty()) return "Проверка: замечаний нет";
  return "Проверка: ошибок " + std::to_string(CountOf(check.diagnostics, Severity::Error)) + ", предупреждений " +
         std::to_string(CountOf(check.diagnostics, Severity::Warning));
}

}  // namespace zelta
