#include "editor/core/html_export.h"

#include <cstdio>

#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// The first line break after <pre> is dropped by every reader, so one is written for it: a
// document that begins with an empty line keeps it.
constexpr std::string_view kHeadBeforeTitle = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>";
constexpr std::string_view kHeadAfterTitle =
    "</title>\r\n</head>\r\n<body>\r\n<pre style=\"font-family: 'Courier New', monospace; font-size: 13px\">\r\n";
constexpr std::string_view kTail = "</pre>\r\n</body>\r\n</html>\r\n";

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
