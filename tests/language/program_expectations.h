// What a test program expects, written in its own comment lines:
//
//   ' locale: C.UTF-8          the locale it runs under (ru_RU.UTF-8 when none is named)
//   ' input: TEXT              one line of its standard input
//   ' expect: TEXT             one line of what it prints
//   ' file NAME: TEXT          one line of the file NAME that it writes in its folder
//
// One blank after the colon belongs to the marker; the rest of the line is the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guide_examples.h"

namespace zelta::test {

struct ProgramExpectations {
  std::string locale = "ru_RU.UTF-8";
  std::string input;
  std::string output;              // the expected lines, each ended by LF
  std::vector<NamedText> files;    // in the order first named
  std::vector<std::string> problems;
};

ProgramExpectations ReadExpectations(std::string_view source);

}  // namespace zelta::test
