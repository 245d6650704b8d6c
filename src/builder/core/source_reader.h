// The Builder's reading rules for project and library files: the one place that says how the
// bytes of a file become the lines that linking works on.
//
// - Encoding: a file of well-formed UTF-8 that holds multi-byte sequences is UTF-8 (a leading
//   byte-order mark is dropped) and is converted to code page 1251; a character that the code
//   page lacks stops the reading. Any other file is code page 1251 already.
// - Line ends: in a file that holds a CR, a line ends at CR or at CR LF, and a lone LF stays
//   inside its line; in a file without any CR, a line ends at LF. No line follows the last line
//   end.
// - Leading spaces and tabs of every line are dropped; trailing blanks stay.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

enum class SourceEncoding { Cp1251, Utf8 };
enum class LineEnds { CrOrCrLf, Lf };

struct SourceFile {
  std::string path;  // as it was named to the reader
  std::size_t fileBytes = 0;
  SourceEncoding encoding = SourceEncoding::Cp1251;
  LineEnds lineEnds = LineEnds::CrOrCrLf;
  std::vector<std::string> lines;  // code page 1251; lines[i] is line i + 1 of the file
  std::vector<size_t> indents;     // the spaces and tabs dropped before lines[i]
};

std::string_view StripLeadingBlanks(std::string_view line);

// A file's bytes read by the rules; `path` names the file in failures. A character that code page
// 1251 lacks fails with invalid argument (5), its cause naming the file and the line.
SourceFile ReadSourceBytes(std::string path, std::string_view bytes);

// An ordinary file of at most kMaxSourceBytes bytes (see ReadOrdinaryFileBytes), read by the rules.
SourceFile ReadSourceFile(std::string_view path);

}  // namespace zelta
