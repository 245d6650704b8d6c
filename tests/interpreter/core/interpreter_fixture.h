// An Interpreter in a test: scripted console input, captured console output, recorded message
// boxes, and programs written as plain lines.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>
#include <sstream>
#include <string>

#include "interpreter/core/console.h"
#include "interpreter/core/interpreter.h"
#include "recording_host.h"
#include "support/regional_settings_fixtures.h"

namespace zelta::test {

class InterpreterTest : public ::testing::Test {
 protected:
  explicit InterpreterTest(const RegionalSettings& settings = CommaSettings())
      : console(consoleIn, consoleOut, false), interpreter(settings, host, console) {}

  // Loads "FUNCTION MAIN {}", the lines and "ENDFUNC" (UTF-8 lines, run as code page 1251), plus
  // any further functions given as whole texts, then runs MAIN. Returns its return value.
  std::string RunMain(const std::vector<std::string_view>& lines, std::string_view moreFunctions = {});
  // Loads a program text as it stands.
  void Load(std::string_view programText);
  // Runs one statement in the running call's place (a frame of its own is open).
  void Execute(std::string_view utf8Statement);
  // The value of a text, in UTF-8.
  std::string Value(std::string_view utf8Text);

  std::string PublicValue(std::string_view name);
  std::string Result() const;  // the result register, in UTF-8
  std::vector<std::string> Errors() const;  // error report texts without date and time, UTF-8

  std::istringstream consoleIn;
  std::ostringstream consoleOut;
  RecordingHost host;
  Console console;
  Interpreter interpreter;
};

// The program text of the lines (UTF-8), each followed by CR LF, in code page 1251.
std::string ProgramText(const std::vector<std::string_view>& lines);

}  // namespace zelta::test
