// IO, READ, WRITE and the console statements INIT, TERMINATE and PAUSE.
#include <array>

#include "interpreter/core/argument_list.h"
#include "interpreter/core/error_report.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_arguments.h"
#include "interpreter/core/statement_handlers.h"
#include "interpreter/core/text_file.h"
#include "numbers/number_conversions.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Argument n, empty when missing, is upper-cased so that "console" and "Console" both match
// "CONSOLE".
std::string StreamName(Interpreter& interpreter, std::string_view arguments, int n) {
  return ToUpper(ArgumentValueOrEmpty(interpreter, arguments, n));
}

// FILE gets its own message, as only output can go to a file; on any error the input stream stays
// as it was.
void SelectInput(Interpreter& interpreter, const std::string& name) {
  if (name == "MSG")
    interpreter.input = InputStream::Msg;
  else if (name == "CONSOLE")
    interpreter.input = InputStream::Console;
  else if (name == "FILE")
    ReportError(interpreter, messages::kNoFileInput);
  else
    ReportError(interpreter, messages::UnknownInputStream(name));
}

void SelectOutput(Interpreter& interpreter, const std::string& name) {
  static constexpr std::array<std::pair<std::string_view, OutputStream>, 3> kOutputs = {{
      {"MSG", OutputStream::Msg}, {"CONSOLE", OutputStream::Console}, {"FILE", OutputStream::File}}};
  for (const auto& [streamName, stream] : kOutputs) {
    if (name == streamName) {
      interpreter.output = stream;
      return;
    }
  }
  // Reached only when no name matched, so the output stream keeps its earlier choice.
  ReportError(interpreter, messages::UnknownOutputStream(name));
}

// The console reads a line; the input dialog shows the prompt and the title of arguments 3 and 4,
// evaluated only then, as nothing else uses them.
std::string ReadInput(Interpreter& interpreter, std::string_view arguments) {
  if (interpreter.input == InputStream::Console) return interpreter.console.ReadLine();
  const std::string prompt = TrimmedArgumentValueOrEmpty(interpreter, arguments, 3);
  const std::string title = TrimmedArgumentValueOrEmpty(interpreter, arguments, 4);
  // A dialog that yields nothing gives the empty text.
  return interpreter.host.InputDialog(prompt, title, {}).value_or(std::string());
}

}  // namespace

StatementOutcome RunIo(Interpreter& interpreter, std::string_view arguments) {
  // Input is chosen before output, and a bad input name still lets the output be chosen.
  SelectInput(interpreter, StreamName(interpreter, arguments, 1));
  SelectOutput(interpreter, StreamName(interpreter, arguments, 2));
  return {};
}

StatementOutcome RunRead(Interpreter& interpreter, std::string_view arguments) {
  // Argument 1 is the variable's name as written, not evaluated; when cutting it fails, the name
  // is empty and no variable is set.
  const std::string name = ResultOr<std::string>({}, [&] { return std::string(Trim(GetArgument(arguments, 1))); });
  const std::string kind = ToUpper(TrimmedArgumentValueOrEmpty(interpreter, arguments, 2));
  // A failure while reading leaves the text empty, and that empty text then goes on as the input.
  std::string text = ResultOr<std::string>({}, [&] { return ReadInput(interpreter, arguments); });
  // Text that is no number becomes "0", so "abc" with kind NUM gives "0"; a number is written anew
  // through a double in the regional settings.
  if (kind == "NUM") {
    text = IsNumber(text, interpreter.settings) ? NumberToText(TextToDouble(text, interpreter.settings), interpreter.settings)
                                                : std::string("0");
  }
  // A failed assignment is passed over, and the register below still gets the text.
  if (!name.empty()) Attempt([&] { interpreter.store.AssignVariable(name, text); });
  interpreter.resultRegister = text;
  return {};
}

StatementOutcome RunWrite(Interpreter& interpreter, std::string_view arguments) {
  // Argument 2 is the box title for MSG and the file name for FILE; the console ignores it.
  const std::string text = TrimmedArgumentValueOrEmpty(interpreter, arguments, 1);
  const std::string param = TrimmedArgumentValueOrEmpty(interpreter, arguments, 2);
  // A failure of any output is passed over, and the statement goes on.
  Attempt([&] {
    switch (interpreter.output) {
      case OutputStream::Msg:
        interpreter.host.Boxes().Show({param, text, MessageIcon::None, MessageButtons::Ok});
        break;
      case OutputStream::Console:
        interpreter.console.Write(text);
        break;
      case OutputStream::File:
        interpreter.outputFile.AppendLine(param, text);
        break;
    }
  });
  return {};
}

StatementOutcome RunInit(Interpreter& interpreter, std::string_view arguments) {
  interpreter.console.Open(ArgumentValue(interpreter, arguments, 1));
  return {};
}

StatementOutcome RunTerminate(Interpreter& interpreter, std::string_view) {
  interpreter.console.Close();
  return {};
}

StatementOutcome RunPause(Interpreter& interpreter, std::string_view) {
  // The line read is dropped: PAUSE only waits for one.
  interpreter.console.ReadLine();
  return {};
}

}  // namespace zelta
