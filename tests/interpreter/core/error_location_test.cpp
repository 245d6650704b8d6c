// Error reports with a source map: the running statement's place is the box's detail and, when
// a location stream is set (tty mode), a "file:line: error: message" line; without a map neither.
#include <gtest/gtest.h>

#include <sstream>

#include "interpreter/core/engine.h"
#include "interpreter_fixture.h"

namespace zelta::test {
namespace {

class ErrorLocation : public InterpreterTest {
 protected:
  void RunProgram() {
    Load(ProgramText({"FUNCTION MAIN {}", "ENDIF", "FOO", "ENDIF", "ENDFUNC", "FUNCTION FOO {}", "ENDIF", "ENDFUNC"}));
    CallFunction(interpreter, "MAIN", {}, {});
  }

  std::vector<std::string> Details() const {
    std::vector<std::string> details;
    for (const MessageBoxRequest& box : host.boxes) details.push_back(box.detail);
    return details;
  }

  static SourceMap Map() {
    SourceMap map;
    map.files = {"prog.ztc", "lib.zti"};
    for (uint32_t line = 1; line <= 5; ++line) map.lines.push_back({0, line, "x"});
    for (uint32_t line = 1; line <= 3; ++line) map.lines.push_back({1, line, "x"});
    return map;
  }

  std::stringstream locations;
};

TEST_F(ErrorLocation, NamesTheRunningStatementsPlaceInTheCallerAndTheCallee) {
  interpreter.sourceMap = Map();
  interpreter.locationStream = &locations;
  RunProgram();
  EXPECT_EQ(Details(), (std::vector<std::string>{"prog.ztc:2", "lib.zti:2", "prog.ztc:4"}));
  // The message's own text is in the terminal's charset; its place and keyword are plain ASCII.
  std::vector<std::string> lines;
  for (std::string line; std::getline(locations, line);) lines.push_back(line.substr(0, line.find("EndIf:") + 6));
  EXPECT_EQ(lines, (std::vector<std::string>{"prog.ztc:2: error: EndIf:", "lib.zti:2: error: EndIf:",
                                             "prog.ztc:4: error: EndIf:"}));
  EXPECT_EQ(Errors().size(), 3u) << "the boxes keep their text";
}

TEST_F(ErrorLocation, WithoutAMapNothingIsAdded) {
  interpreter.locationStream = &locations;
  RunProgram();
  EXPECT_EQ(Details(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(locations.str(), "");
}

}  // namespace
}  // namespace zelta::test
