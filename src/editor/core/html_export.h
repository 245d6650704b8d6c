// The HTML form of an export: a complete HTML5 document in UTF-8, the text in a preformatted block
// in "Courier New", each styled run in a span with its colour, weight and slant.
#pragma once

#include "editor/core/export_writer.h"

namespace zelta {

inline constexpr const char* kHtmlExportTitle = "Zelta Editor HTML export";

class HtmlWriter final : public ExportWriter {
 public:
  void Run(std::string_view text, const TokenStyle& style) override;
  void LineBreak() override;
  std::string Document() const override;

 private:
  std::string body_;  // code page 1251; the markup is ASCII
};

}  // namespace zelta
