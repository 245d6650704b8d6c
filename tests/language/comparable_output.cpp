/*
 * Builds the compared form. It drops each CR that comes before an LF, cuts trailing blanks from
 * every line and drops the final line end. Then it replaces every date and time with kMoment.
 */
#include "comparable_output.h"

#include <regex>

#include "text/cp1251_codec.h"

namespace zelta::test {
namespace {

std::string ReplaceMoments(const std::string& text) {
  static const std::regex moment(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
  return std::regex_replace(text, moment, std::string(kMoment));
}

}  // namespace

std::string ComparableOutput(std::string_view text) {
  std::string lines;
  std::string line;
  auto endLine = [&] {
    // For a line of blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the line is
    // emptied.
    line.erase(line.find_last_not_of(' ') + 1);
    lines += line + '\n';
    line.clear();
  };
  for (size_t at = 0; at < text.size(); ++at) {
    // A lone CR, as in "a\rb", is kept.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
    if (text[at] == '\n')
      endLine();
    else
      line += text[at];
  }
  if (!line.empty()) endLine();
  // "a\r\n\r\n" becomes "a\n\n" here, and then "a\n".
  if (!lines.empty()) lines.pop_back();
  return ReplaceMoments(lines);
}

std::string ComparableFileText(std::string_view cp1251Bytes) { return ComparableOutput(Cp1251ToUtf8(cp1251Bytes)); }

}  // namespace zelta::test
