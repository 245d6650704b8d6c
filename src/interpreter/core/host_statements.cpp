// USE and RUN (component libraries), EXEC (start a program) and BROWSE (open a file or address).
#include "interpreter/core/error_report.h"
#include "interpreter/core/host_services/library_table.h"
#include "interpreter/core/host_services/program_start.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statement_arguments.h"
#include "interpreter/core/statement_handlers.h"
#include "numbers/number_conversions.h"

namespace zelta {
namespace {

// Built anew for each statement. Its error callback holds the interpreter by reference, so the
// context must not outlive the statement that made it.
LibraryContext Libraries(Interpreter& interpreter) {
  return {interpreter.appPath, interpreter.host.Boxes(),
          [&interpreter](std::string_view message) { ReportError(interpreter, message); }};
}

}  // namespace

// The library name is argument 1. The result register changes only when UseLibrary hands back a
// text, and otherwise keeps its old value.
StatementOutcome RunUse(Interpreter& interpreter, std::string_view arguments) {
  const std::string name = ArgumentValue(interpreter, arguments, 1);
  if (std::optional<std::string> loaded = UseLibrary(interpreter.libraries, Libraries(interpreter), name))
    interpreter.resultRegister = std::move(*loaded);
  return {};
}

StatementOutcome RunRun(Interpreter& interpreter, std::string_view arguments) {
  const std::string name = ArgumentValue(interpreter, arguments, 1);
  const std::string command = ArgumentValue(interpreter, arguments, 2);
  CommandParameters parameters;
  // Slot i of the parameters takes argument i + 3, after the name and the command: slot 0 is
  // argument 3, slot 1 is argument 4.
  for (size_t i = 0; i < parameters.size(); ++i)
    parameters[i] = ArgumentValue(interpreter, arguments, static_cast<int>(i) + 3);
  if (std::optional<std::string> result =
          RunLibraryCommand(interpreter.libraries, Libraries(interpreter), name, command, parameters))
    interpreter.resultRegister = std::move(*result);
  return {};
}

// A missing mode counts as 0. The result register gets the started task's id as text only when
// ExecuteCommandLine yields one.
StatementOutcome RunExec(Interpreter& interpreter, std::string_view arguments) {
  const std::string commandLine = ArgumentValueOrEmpty(interpreter, arguments, 1);
  const WindowStyle style = WindowStyleOfMode(IntegerArgumentOrZero(interpreter, arguments, 2));
  if (const std::optional<pid_t> task = ExecuteCommandLine(commandLine, style))
    interpreter.resultRegister = WholeNumberToText(*task);
  return {};
}

// Target, show mode and folder are arguments 1 to 3, with missing ones empty or 0; the result
// register is left as it was.
StatementOutcome RunBrowse(Interpreter& interpreter, std::string_view arguments) {
  const std::string target = ArgumentValueOrEmpty(interpreter, arguments, 1);
  const int32_t show = IntegerArgumentOrZero(interpreter, arguments, 2);
  const std::string folder = ArgumentValueOrEmpty(interpreter, arguments, 3);
  ShellOpen(target, folder, show);
  return {};
}

}  // namespace zelta
