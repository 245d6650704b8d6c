/*
 * Scans a program's source line by line for comment lines of the form «' keyword: text» and
 * gathers them into ProgramExpectations. Expect lines build the output, input lines the standard
 * input, and file lines one text per file name in first-seen order. Locale and input lines alone
 * do not count as an expectation. Problems are collected rather than thrown.
 */
#include "program_expectations.h"

#include <optional>

namespace zelta::test {
namespace {

struct MarkerLine {
  std::string_view keyword;  // "expect", "input", "locale" or "file NAME"
  std::string_view text;
};

// A comment line «' keyword: text»; nothing for any other line.
std::optional<MarkerLine> ReadMarkerLine(std::string_view line) {
  // Drops the CR of CR LF sources so it never ends up in the text.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] != '\'') return std::nullopt;
  line.remove_prefix(first + 1);
  // Any number of blanks may follow the quote; min caps the count at the line's length when only
  // blanks follow it.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view keyword = line.substr(0, colon);
  // The keyword must match exactly, so "expected:" or "expect :" stay plain comments.
  if (keyword != "expect" && keyword != "input" && keyword != "locale" && !keyword.starts_with("file ")) {
    return std::nullopt;
  }
  std::string_view text = line.substr(colon + 1);
  // Only one blank is taken, so "' file log.txt:  c" keeps " c".
  if (text.starts_with(' ')) text.remove_prefix(1);
  return MarkerLine{keyword, text};
}

void AddFileLine(std::vector<NamedText>& files, std::string_view name, std::string_view text) {
  for (NamedText& file : files) {
    if (file.name == name) {
      file.text += std::string(text) + "\n";
      return;
    }
  }
  files.push_back({std::string(name), std::string(text) + "\n"});
}

}  // namespace

ProgramExpectations ReadExpectations(std::string_view source) {
  ProgramExpectations expected;
  bool expectsSomething = false;
  while (!source.empty()) {
    const size_t end = source.find('\n');
    const std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    const std::optional<MarkerLine> marker = ReadMarkerLine(line);
    if (!marker) continue;
    const std::string text(marker->text);
    if (marker->keyword == "expect") {
      expected.output += text + "\n";
      expectsSomething = true;
    } else if (marker->keyword == "input") {
      expected.input += text + "\n";
    } else if (marker->keyword == "locale") {
      if (text != "ru_RU.UTF-8" && text != "C.UTF-8") expected.problems.push_back("unknown locale \"" + text + "\"");
      expected.locale = text;
    } else {
      AddFileLine(expected.files, marker->keyword.substr(5), text);
      expectsSomething = true;
    }
  }
  if (!expectsSomething) expected.problems.push_back("the program expects nothing: no ' expect: or ' file NAME: line");
  return expected;
}

}  // namespace zelta::test
