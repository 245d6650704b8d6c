/*
 * Converts between file bytes and the Editor's LF-joined text. ReplaceLineBreaks is the one
 * rewrite for both directions: reading maps every break to LF and records the file's kind with
 * DetectLineBreak, and writing maps every break back to that kind. TextLines splits a text into
 * lines the way a line-by-line file reader does.
 */
#include "editor/core/document_text.h"

namespace zelta {
namespace {

// The text with every CR LF, lone CR and lone LF written as `lineBreak`.
std::string ReplaceLineBreaks(std::string_view text, std::string_view lineBreak) {
  std::string result;
  // Reserves an extra sixteenth for the growth when LF becomes CR LF on writing.
  result.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      result += c;
      continue;
    }
    // A CR directly followed by LF is one break: the LF is skipped, so "a\r\nb\rc\n" becomes
    // "a\nb\nc\n", one LF for each break.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    result += lineBreak;
  }
  return result;
}

}  // namespace

LineBreak DetectLineBreak(std::string_view bytes) {
  const bool hasCr = bytes.find('\r') != std::string_view::npos;
  const bool hasLf = bytes.find('\n') != std::string_view::npos;
  // A file with both CR and LF, or with neither (an empty file or a single line), gets CR LF, so a
  // mixed file is written back with CR LF only.
  if (hasLf && !hasCr) return LineBreak::Lf;
  if (hasCr && !hasLf) return LineBreak::Cr;
  return LineBreak::CrLf;
}

std::string_view LineBreakBytes(LineBreak lineBreak) {
  switch (lineBreak) {
    case LineBreak::Lf: return "\n";
    case LineBreak::Cr: return "\r";
    case LineBreak::CrLf: break;
  }
  return "\r\n";
}

DocumentText ReadDocumentText(std::string_view fileBytes) {
  // The kind is detected on the raw bytes, before they are rewritten, since afterwards only LF
  // remains.
  return {ReplaceLineBreaks(fileBytes, "\n"), DetectLineBreak(fileBytes)};
}

std::string WriteDocumentText(std::string_view text, LineBreak lineBreak) {
  return ReplaceLineBreaks(text, LineBreakBytes(lineBreak));
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  // The loop ends once the text is used up, so "a\n" gives one line and an empty text none.
  while (!text.empty()) {
    const size_t lineFeed = text.find('\n');
    std::string_view line = text.substr(0, lineFeed);
    // Only a CR right before an LF is dropped; a lone CR stays part of the line.
    if (lineFeed != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // After the last line without LF the whole rest is removed; otherwise the LF is skipped as
    // well.
    text.remove_prefix(lineFeed == std::string_view::npos ? text.size() : lineFeed + 1);
  }
  return lines;
}

}  // namespace zelta
