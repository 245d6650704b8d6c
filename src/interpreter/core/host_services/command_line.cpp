#include "interpreter/core/host_services/command_line.h"

namespace zelta {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The program name: a quoted part runs to the next quote, an unquoted one to the next blank.
size_t ReadProgramName(std::string_view text, size_t at, std::string& word) {
  bool quoted = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && IsBlank(c)) break;
    word += c;
  }
  return at;
}

// One argument: 2n backslashes before a quote give n backslashes and the quote toggles grouping;
// 2n+1 give n backslashes and a literal quote; "" inside a group is a literal quote.
size_t ReadArgument(std::string_view text, size_t at, std::string& word) {
  bool quoted = false;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '\\') {
      size_t backslashes = 0;
      while (at < text.size() && text[at] == '\\') ++backslashes, ++at;
      if (at < text.size() && text[at] == '"') {
        word.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          word += '"';
          ++at;
        }
      } else {
        word.append(backslashes, '\\');
      }
      continue;
    }
    if (c == '"') {
      if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
        word += '"';
        at += 2;
        continue;
      }
      quoted = !quoted;
      ++at;
      continue;
    }
    if (!quoted && IsBlank(c)) break;
    word += c;
    ++at;
  }
  return at;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> words;
  size_t at = SkipBlanks(commandLine, 0);
  if (at == commandLine.size()) return words;
  at = ReadProgramName(commandLine, at, words.emplace_back());
  for (at = SkipBlanks(commandLine, at); at < commandLine.size(); at = SkipBlanks(commandLine, at))
    at = ReadArgument(commandLine, at, words.emplace_back());
  return words;
}

}  // namespace zelta
