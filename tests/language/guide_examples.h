// The examples of a Markdown document: every ```zelta block is a program or a library, and a
// label on the line before a fenced block says what the block is.
//
//   Library NAME:                      the next ```zelta block is a library NAME for #INCLUDE
//   Component NAME.dll:                the next ```c block is a component library, compiled
//   Answers:                           the next block is the standard input of the last program
//   Output (LOCALE):                   the next block is what the last program prints under LOCALE
//   Output (LOCALE, not compared):     the same, shown but not compared (time, random)
//   File NAME:                         the next block is the text of a file the last program writes
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelta::test {

struct NamedText {
  std::string name;
  std::string text;  // UTF-8, every line ended by LF
};

struct ExpectedOutput {
  std::string locale;
  std::string text;
  bool compared = true;
};

struct GuideExample {
  std::string name;  // the heading above it and its ordinal under that heading
  int line = 0;      // of its opening fence
  std::string source;
  std::string input;
  std::vector<ExpectedOutput> outputs;
  std::vector<NamedText> files;
};

struct GuideDocument {
  std::vector<GuideExample> examples;
  std::vector<NamedText> libraries;
  std::vector<NamedText> components;
  std::vector<std::string> problems;  // "line N: what is wrong"
};

GuideDocument ParseGuide(std::string_view markdown);

}  // namespace zelta::test
