// The export of a document with its highlighting: one walk over the scanner's tokens hands runs
// of equally drawn characters to a writer; each format is a small writer behind this interface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/zelta_highlighter.h"

namespace zelta {

// How a run of characters is drawn: the attribute's foreground colour and styles. No background.
struct TokenStyle {
  std::optional<std::uint32_t> foreground;  // 0xRRGGBB; none: the default colour
  bool bold = false;
  bool italic = false;

  static TokenStyle Of(const HighlightAttribute* attribute);
  bool Plain() const { return !foreground && !bold && !italic; }
  bool operator==(const TokenStyle&) const = default;
};

class ExportWriter {
 public:
  virtual ~ExportWriter() = default;
  // One run of characters (code page 1251, no line break) drawn in one style.
  virtual void Run(std::string_view text, const TokenStyle& style) = 0;
  // The break between two lines of the document.
  virtual void LineBreak() = 0;
  // The complete exported document: what was written, with the format's beginning and end.
  virtual std::string Document() const = 0;
};

// Scans every line of the text (code page 1251, lines joined by LF) with TSynZeltaSyn and writes
// it, token by token, joining neighbouring tokens of one style into one run. A code 0 in a line
// ends the scanner's line only: it is written plainly and the scan goes on after it.
void WriteHighlighted(std::string_view text, ExportWriter& writer);

}  // namespace zelta
