#include "editor/core/html_export.h"

#include <cstdio>

#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// The text stands in <code> right after <pre>: a line break directly after <pre> is dropped by some
// readers and kept by others, and a document may begin with an empty line.
constexpr std::string_view kHeadBeforeTitle = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>";
constexpr std::string_view kHeadAfterTitle =
    "</title>\r\n</head>\r\n<body>\r\n<pre style=\"font-family: 'Courier New', monospace; font-size: 13px\"><code>";
// Nothing follows the text: some readers add a blank to the last line for any white space there.
constexpr std::string_view kTail = "</code></pre></body></html>";

std::string Css(const TokenStyle& style) {
  std::string css;
  if (style.foreground) {
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(*style.foreground));
    (css += "color: ") += colour;
  }
  if (style.bold) css += css.empty() ? "font-weight: bold" : "; font-weight: bold";
  if (style.italic) css += css.empty() ? "font-style: italic" : "; font-style: italic";
  return css;
}

std::string_view Escaped(char c) {
  switch (c) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '"': return "&quot;";
    case '\0': return "&#xFFFD;";  // readers show a code 0 as the replacement character anyway
    default: return {};
  }
}

}  // namespace

void HtmlWriter::Run(std::string_view text, const TokenStyle& style) {
  if (!style.Plain()) (body_ += "<span style=\"") += Css(style) + "\">";
  for (const char c : text) {
    const std::string_view escaped = Escaped(c);
    if (escaped.empty()) {
      body_ += c;
    } else {
      body_ += escaped;
    }
  }
  if (!style.Plain()) body_ += "</span>";
}

void HtmlWriter::LineBreak() { body_ += "\r\n"; }

std::string HtmlWriter::Document() const {
  std::string document(kHeadBeforeTitle);
  document += kHtmlExportTitle;
  document += kHeadAfterTitle;
  document += body_;
  document += kTail;
  return Cp1251ToUtf8(document);
}

}  // namespace zelta
