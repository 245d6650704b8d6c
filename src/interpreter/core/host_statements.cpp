// USE and RUN (component libraries), EXEC (start a program) and BROWSE (open a file or address).
#include <array>

#include "interpreter/core/argument_list.h"
#include "interpreter/core/error_report.h"
#include "interpreter/core/host_services/library_table.h"
#include "interpreter/core/host_services/program_start.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_handlers.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"

namespace zelta {
namespace {

std::string Value(Interpreter& interpreter, std::string_view arguments, int n) {
  return EvaluateValue(interpreter, GetArgument(arguments, n));
}

// A value left out when it fails, as in skip-on-failure mode.
std::string ValueOrEmpty(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<std::string>({}, [&] { return Value(interpreter, arguments, n); });
}

// A whole number argument; 0 when absent or not a number.
int32_t ModeValue(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<int32_t>(0, [&] { return TextToInteger(Value(interpreter, arguments, n), interpreter.settings); });
}

LibraryContext Libraries(Interpreter& interpreter) {
  return {interpreter.appPath, interpreter.host.Boxes(),
          [&interpreter](std::string_view message) { ReportError(interpreter, message); }};
}

}  // namespace

StatementOutcome RunUse(Interpreter& interpreter, std::string_view arguments) {
  const std::string name = Value(interpreter, arguments, 1);
  if (std::optional<std::string> loaded = UseLibrary(interpreter.libraries, Libraries(interpreter), name))
    interpreter.resultRegister = std::move(*loaded);
  return {};
}

StatementOutcome RunRun(Interpreter& interpreter, std::string_view arguments) {
  const std::string name = Value(interpreter, arguments, 1);
  const std::string command = Value(interpreter, arguments, 2);
  std::array<std::string, 5> parameters;
  for (int i = 0; i < 5; ++i) parameters[i] = Value(interpreter, arguments, i + 3);
  if (std::optional<std::string> result =
          RunLibraryCommand(interpreter.libraries, Libraries(interpreter), name, command, parameters))
    interpreter.resultRegister = std::move(*result);
  return {};
}

StatementOutcome RunExec(Interpreter& interpreter, std::string_view arguments) {
  const std::string commandLine = ValueOrEmpty(interpreter, arguments, 1);
  const WindowStyle style = WindowStyleOfMode(ModeValue(interpreter, arguments, 2));
  if (const std::optional<pid_t> task = ExecuteCommandLine(commandLine, style))
    interpreter.resultRegister = WholeNumberToText(*task);
  return {};
}

StatementOutcome RunBrowse(Interpreter& interpreter, std::string_view arguments) {
  const std::string target = ValueOrEmpty(interpreter, arguments, 1);
  const int32_t show = ModeValue(interpreter, arguments, 2);
  const std::string folder = ValueOrEmpty(interpreter, arguments, 3);
  ShellOpen(target, folder, show);
  return {};
}

}  // namespace zelta
