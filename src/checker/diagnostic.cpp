/*
 * Formats a finding as one line and counts findings of one severity.
 */
#include "checker/diagnostic.h"

#include <algorithm>

namespace zelta {

std::string FormatDiagnostic(const Diagnostic& d) {
  const char* kind = d.severity == Severity::Error ? "error" : "warning";
  // A finding gives, for example, "p.prg:3:5: warning: text [Z010]".
  return d.file + ":" + std::to_string(d.line) + ":" + std::to_string(d.column) + ": " + kind + ": " + d.text + " [" +
         std::string(d.code) + "]";
}

size_t CountOf(const std::vector<Diagnostic>& diagnostics, Severity severity) {
  return static_cast<size_t>(
      std::ranges::count_if(diagnostics, [severity](const Diagnostic& d) { return d.severity == severity; }));
}

}  // namespace zelta
