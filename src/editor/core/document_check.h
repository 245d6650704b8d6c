// The checker run on the Editor's document: the text as the window holds it (saved or not), named
// by the document's path, with libraries looked for as the Builder looks for them (LIB/ of the
// toolchain folder, then the document's folder). Paths are the file system's own names (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/diagnostic.h"

namespace zelta {

struct DocumentCheck {
  std::string documentFile;             // code page 1251, as the findings name the document
  std::vector<Diagnostic> diagnostics;  // in file, line and column order

  bool InDocument(const Diagnostic& diagnostic) const { return diagnostic.file == documentFile; }
  bool HasErrors() const { return CountOf(diagnostics, Severity::Error) > 0; }
  // The first error on a line of the document, where a stopped build puts the caret.
  std::optional<Diagnostic> FirstDocumentError() const;
};

DocumentCheck CheckDocument(const std::string& documentPath, std::string_view utf8Text,
                            const std::string& toolFolder);
// The document's file as saved: what a build hands to the Builder (a character that the file's
// code page lacks may have been written as "?").
DocumentCheck CheckDocumentFile(const std::string& documentPath, const std::string& toolFolder);

// "Ошибка" or "Предупреждение": the severity as the findings list shows it. UTF-8.
std::string_view SeverityName(Severity severity);

// The status bar's line after a check: "Проверка: замечаний нет", or the counts of errors and
// warnings. UTF-8.
std::string CheckSummary(const DocumentCheck& check);

}  // namespace zelta
