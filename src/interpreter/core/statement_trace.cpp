/*
 * Writes one trace line per statement run. Statement takes the place and text from the source map
 * when the line index lies inside it; otherwise it uses "programName:line" with the linked text's
 * control bytes escaped. A mapped line whose depth and place repeat the last written one is
 * suppressed. Each line is converted by ToTerminalText and flushed.
 */
#include "interpreter/core/statement_trace.h"

#include <cstdio>
#include <ostream>

#include "platform/terminal_text.h"

namespace zelta {
namespace {

// The program text's own line, its function codes and other control bytes written as \xNN.
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The cast matters: a code page 1251 letter such as 0xE0 is negative as a signed char and
    // would otherwise be escaped.
    if (static_cast<unsigned char>(c) >= 0x20) {
      out += c;
      continue;
    }
    // Room for a backslash, an x, two hex digits and the terminator; byte 7 becomes "\x07".
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    out += escaped;
  }
  return out;
}

}  // namespace

std::string TraceLine(int32_t depth, std::string_view place, std::string_view text) {
  // Depth 1 (MAIN) gets no indent and depth 3 gets 4 blanks; a depth of 0 or below also gets none.
  std::string line(static_cast<size_t>(depth > 1 ? 2 * (depth - 1) : 0), ' ');
  return line.append(place).append(": ").append(text);
}

StatementTrace::StatementTrace(std::ostream& out, const SourceMap* map, std::string programName)
    : out_(out), map_(map), programName_(std::move(programName)) {}

void StatementTrace::Statement(int32_t depth, uint32_t textLine, std::string_view linkedText) {
  // A line outside the map falls back to the program name, with the 0-based index shown 1-based.
  const bool mapped = map_ && textLine < map_->lines.size();
  std::string place = mapped ? map_->PlaceOf(textLine) : programName_ + ":" + std::to_string(textLine + 1);
  // Only mapped lines are suppressed; unmapped lines are always written.
  if (mapped && depth == lastDepth_ && place == lastPlace_) return;
  const std::string text = mapped ? map_->lines[textLine].text : Printable(linkedText);
  out_ << ToTerminalText(TraceLine(depth, place, text)) << '\n';
  out_.flush();
  lastDepth_ = depth;
  lastPlace_ = std::move(place);
}

}  // namespace zelta
