/*
 * Writes and finds the failure lines that the Builder and command-line builds put on standard
 * error. Writing puts DescribeFailure's text behind a program-name prefix or a place and error
 * mark. Finding searches backwards for that prefix or mark and cuts one line from there, so the
 * last such line in the output wins.
 */
#include "toolchain/toolchain_contract.h"

#include "text/cp1251_codec.h"
#include "text/trim.h"

namespace zelta {
namespace {

// "build.exe:", the start of every line that WriteFailureLine writes.
std::string FailureLinePrefix() { return std::string(kBuilderProgramName) + ":"; }

// What follows the place on a located failure line.
constexpr std::string_view kLocatedErrorMark = ": error: ";

// The line of `text` from `start`, without its line end and trailing blanks.
std::string LineFrom(std::string_view text, size_t start) {
  const std::string_view line = text.substr(start);
  // The line ends at the first CR or LF after start; with neither, the rest of the text is the
  // line.
  return std::string(TrimRight(line.substr(0, line.find_first_of("\r\n"))));
}

}  // namespace

// The word is held as UTF-8 in the source and converted to code page 1251 on each call.
std::string FailureTitle(int number) { return Utf8ToCp1251("Ошибка ") + std::to_string(number); }

std::string FailureHeadline(int number) { return FailureTitle(number) + ": " + ErrorDescription(number); }

std::string DescribeFailure(const NumberedError& error) {
  std::string text = FailureHeadline(error.number());
  if (!error.file().empty()) text += " (" + error.file() + ")";
  if (!error.cause().empty()) text += ": " + error.cause();
  return text;
}

std::string WriteFailureLine(const NumberedError& error) { return FailureLinePrefix() + " " + DescribeFailure(error); }

std::string WriteLocatedFailureLine(const SourcePlace& place, const NumberedError& error) {
  std::string line = place.file;
  // A line of 0 leaves out ":<line>", giving "a.zti: error: ..." instead of "a.zti:12: error:
  // ...".
  if (place.line > 0) line += ":" + std::to_string(place.line);
  return line + std::string(kLocatedErrorMark) + DescribeFailure(error);
}

std::string FindFailureLine(std::string_view standardError) {
  const size_t start = standardError.rfind(FailureLinePrefix());
  // The line is taken from the prefix itself, not from the start of the line that holds it.
  if (start == std::string_view::npos) return "";
  return LineFrom(standardError, start);
}

std::string FindLocatedFailureLine(std::string_view standardError) {
  // After the last mark is found, the line is cut from its own start, so the file and line number
  // before the mark are kept.
  const size_t mark = standardError.rfind(kLocatedErrorMark);
  if (mark == std::string_view::npos) return "";
  return LineFrom(standardError, standardError.find_last_of('\n', mark) + 1);  // npos + 1 is the start
}

}  // namespace zelta
