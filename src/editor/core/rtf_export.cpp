/*
 * Builds an RTF document from styled runs: the body grows as runs arrive, and Document wraps it in
 * a header whose colour table lists the attributes' distinct foreground colours.
 */
#include "editor/core/rtf_export.h"

#include <algorithm>
#include <cstdio>

namespace zelta {
namespace {

void AppendEscaped(std::string& out, char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\\' || c == '{' || c == '}') {
    (out += '\\') += c;
  } else if (c == '\t') {
    out += "\\tab ";
  } else if (byte >= 0x80 || byte < 0x20) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\'%02x", byte);
    out += hex;
  } else {
    out += c;
  }
}

std::string ColourEntry(std::uint32_t colour) {
  char entry[48];
  // Takes a 0xRRGGBB value; 0x0000FF gives \red0\green0\blue255;.
  std::snprintf(entry, sizeof entry, "\\red%u\\green%u\\blue%u;", (colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu,
                colour & 0xFFu);
  return entry;
}

}  // namespace

RtfWriter::RtfWriter() {
  for (const HighlightAttribute& attribute : HighlightAttributes()) {
    if (attribute.foreground && std::ranges::find(colours_, *attribute.foreground) == colours_.end())
      colours_.push_back(*attribute.foreground);
  }
}

int RtfWriter::ColourIndex(std::uint32_t colour) const {
  // Adds one because the table's first entry is the empty default; the colour must be one the
  // constructor collected.
  return static_cast<int>(std::ranges::find(colours_, colour) - colours_.begin()) + 1;
}

void RtfWriter::Run(std::string_view text, const TokenStyle& style) {
  // Plain runs need no group and go straight into the body.
  if (!style.Plain()) {
    body_ += '{';
    if (style.foreground) body_ += "\\cf" + std::to_string(ColourIndex(*style.foreground));
    if (style.bold) body_ += "\\b";
    if (style.italic) body_ += "\\i";
    body_ += ' ';
  }
  for (const char c : text) AppendEscaped(body_, c);
  if (!style.Plain()) body_ += '}';
}

void RtfWriter::LineBreak() { body_ += "\\par\r\n"; }

std::string RtfWriter::Document() const {
  // ansicpg1251 declares the code page, and fcharset204 declares the Cyrillic character set.
  std::string document = "{\\rtf1\\ansi\\ansicpg1251\\deff0\r\n{\\fonttbl{\\f0\\fmodern\\fcharset204 Courier New;}}\r\n{\\colortbl;";
  for (const std::uint32_t colour : colours_) document += ColourEntry(colour);
  document += "}\r\n{\\info{\\title ";
  document += kRtfExportTitle;
  // 13 pixels are 9.75 points; the size is counted in half points.
  document += "}}\r\n\\pard\\plain\\f0\\fs20 ";
  (document += body_) += "\r\n}\r\n";
  return document;
}

}  // namespace zelta
