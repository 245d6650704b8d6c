/*
 * Implements the InterpreterTest helpers. They convert between UTF-8 test text and code page 1251
 * program text, load programs into the interpreter's function table, and run MAIN, single
 * statements or values. Error reports are recovered from the recorded message boxes.
 */
#include "interpreter_fixture.h"

#include "interpreter/core/engine.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_dispatch.h"
#include "interpreter/core/value_evaluation.h"
#include "text/cp1251_codec.h"

namespace zelta::test {

std::vector<std::string> RecordingHost::ErrorMessages() const {
  std::vector<std::string> messages;
  for (const MessageBoxRequest& box : boxes) {
    // Only boxes with the error title count, and the text after the first " - " is kept.
    if (box.title != Utf8ToCp1251("Ошибка")) continue;
    const size_t dash = box.text.find(" - ");
    messages.push_back(Cp1251ToUtf8(dash == std::string::npos ? box.text : box.text.substr(dash + 3)));
  }
  return messages;
}

std::string ProgramText(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::string_view line : lines) text += Utf8ToCp1251(line) + "\r\n";
  return text;
}

void InterpreterTest::Load(std::string_view programText) {
  // The whole function table is replaced, and nested-header callbacks are ignored.
  interpreter.functions = FillFunctionTable(programText, [] {});
}

std::string InterpreterTest::RunMain(const std::vector<std::string_view>& lines, std::string_view moreFunctions) {
  std::string text = ProgramText({"FUNCTION MAIN {}"});
  text += ProgramText(lines);
  text += ProgramText({"ENDFUNC"});
  // moreFunctions is appended unconverted, so it must already be code page 1251 text with CR LF
  // line ends.
  text += moreFunctions;
  Load(text);
  return Cp1251ToUtf8(CallFunction(interpreter, "MAIN", {}, {}));
}

void InterpreterTest::Execute(std::string_view utf8Statement) {
  // A frame is opened only when no call is running, so later statements share it.
  if (interpreter.store.CallDepth() == 0) interpreter.store.OpenFrame();
  Attempt([&] { ExecuteStatement(interpreter, Utf8ToCp1251(utf8Statement)); });
}

std::string InterpreterTest::Value(std::string_view utf8Text) {
  return Cp1251ToUtf8(EvaluateValue(interpreter, Utf8ToCp1251(utf8Text)));
}

std::string InterpreterTest::PublicValue(std::string_view name) {
  const VariableRecord* record = FindVariable(interpreter.store.publics(), Utf8ToCp1251(name));
  return record ? Cp1251ToUtf8(record->value()) : "<none>";
}

std::string InterpreterTest::Result() const { return Cp1251ToUtf8(interpreter.resultRegister.Text()); }

std::vector<std::string> InterpreterTest::Errors() const { return host.ErrorMessages(); }

}  // namespace zelta::test
