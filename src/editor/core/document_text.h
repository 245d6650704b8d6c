// Document files as the Editor reads and writes them: code page 1251 bytes with one kind of line
// break. Inside the Editor a text holds its lines joined by LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelta {

enum class LineBreak { CrLf, Lf, Cr };

struct DocumentText {
  std::string text;  // lines joined by LF, code page 1251
  LineBreak lineBreak = LineBreak::CrLf;
};

// LF when the bytes hold LF but no CR, CR when they hold CR but no LF, CR LF otherwise.
LineBreak DetectLineBreak(std::string_view bytes);
std::string_view LineBreakBytes(LineBreak lineBreak);

// Splits at CR LF, a lone LF and a lone CR; a final line break leaves an empty last line.
DocumentText ReadDocumentText(std::string_view fileBytes);

// Joins the lines of a text (broken at any of the three kinds) with one kind, with no line break
// after the last line.
std::string WriteDocumentText(std::string_view text, LineBreak lineBreak);

// The lines of a text broken at CR LF or LF, as a text file is read line by line: a line break at
// the end starts no further line, so an empty text has no lines.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace zelta
