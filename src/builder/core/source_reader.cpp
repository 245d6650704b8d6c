/*
 * Turns a file's bytes into the lines that linking works on. ReadSourceFile fetches the bytes and
 * hands them to ReadSourceBytes. That function settles the encoding and the line-end style, then
 * splits, strips and, for UTF-8, converts every line, recording each dropped indent alongside.
 */
#include "builder/core/source_reader.h"

#include <algorithm>

#include "builder/core/build_messages.h"
#include "limits/limits.h"
#include "platform/error_numbers.h"
#include "platform/file_io.h"
#include "text/cp1251_codec.h"
#include "text/utf8_text.h"

namespace zelta {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ToCp1251(std::string_view utf8, const std::string& path, size_t lineNumber) {
  // Each line is tested before conversion, so the failure carries the file and the 1-based line
  // number.
  if (const auto missing = FirstCharacterMissingFromCp1251(utf8))
    throw MissingCharacterError(build_messages::CharacterMissing(path, lineNumber, *missing), lineNumber);
  return Utf8ToCp1251(utf8);
}

}  // namespace

std::string_view StripLeadingBlanks(std::string_view line) {
  size_t first = 0;
  while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
  return line.substr(first);
}

SourceFile ReadSourceBytes(std::string path, std::string_view bytes) {
  SourceFile file;
  file.path = std::move(path);
  // Counted before any byte-order mark is dropped.
  file.fileBytes = bytes.size();
  if (IsMultiByteUtf8(bytes)) {
    file.encoding = SourceEncoding::Utf8;
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  }
  file.lineEnds = bytes.find('\r') == std::string_view::npos ? LineEnds::Lf : LineEnds::CrOrCrLf;
  const char lineEnd = file.lineEnds == LineEnds::Lf ? '\n' : '\r';
  // One more line than there are line ends, reserved once for both vectors.
  const auto lineCount = static_cast<size_t>(std::ranges::count(bytes, lineEnd)) + 1;
  file.lines.reserve(lineCount);
  file.indents.reserve(lineCount);
  // Stopping at the end of the bytes means no line follows a final line end: "a\r\nb\r" gives two
  // lines.
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find(lineEnd, start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view whole = bytes.substr(start, end - start);
    const std::string_view line = StripLeadingBlanks(whole);
    // A line of blanks only becomes empty with indent 0.
    file.indents.push_back(line.empty() ? 0 : whole.size() - line.size());
    file.lines.push_back(file.encoding == SourceEncoding::Utf8 ? ToCp1251(line, file.path, file.lines.size() + 1)
                                                              : std::string(line));
    start = end + 1;
    // A CR LF pair counts as one line end; an LF elsewhere stays in its line.
    if (lineEnd == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return file;
}

SourceFile ReadSourceFile(std::string_view path) {
  return ReadSourceBytes(std::string(path), ReadOrdinaryFileBytes(path, kMaxSourceBytes));
}

}  // namespace zelta
