// Zelta.dat: the stub that every program image starts as. It reads the program tail of its own
// image, runs MAIN, and ends only through HALT or from outside.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "interpreter/app/gui_host.h"
#include "interpreter/app/large_stack.h"
#include "interpreter/core/dialogs/closing_answer.h"
#include "interpreter/core/engine.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/program_loader.h"
#include "interpreter/core/statement_trace.h"
#include "interpreter/core/tty_host.h"
#include "limits/limits.h"
#include "platform/paths.h"
#include "platform/regional_settings_reader.h"
#include "platform/stdio_line_buffer.h"
#include "platform/terminal_text.h"
#include "platform/ui_mode.h"

namespace {

using namespace zelta;

std::unique_ptr<Host> MakeHost(int& argc, char** argv, bool isTerminal) {
  if (DetectUiMode() == UiMode::Gui) return std::make_unique<GuiHost>(argc, argv);
  return std::make_unique<TtyHost>(std::cin, std::cout, isTerminal);
}

// A program started from the desktop has no terminal and no pipe or file for its output: its
// console is a window of its own. Scripted runs (pipes, files) keep standard input and output.
bool NeedsConsoleWindow() {
  if (DetectUiMode() != UiMode::Gui || isatty(STDOUT_FILENO) == 1) return false;
  struct stat output {};
  if (fstat(STDOUT_FILENO, &output) != 0) return true;
  return !S_ISFIFO(output.st_mode) && !S_ISREG(output.st_mode);
}

// The program's name as it was started, for its lines on standard error.
std::string ProgramName(const char* startedAs) {
  if (!startedAs) return "Zelta.dat";
  const char* slash = std::strrchr(startedAs, '/');
  return slash ? slash + 1 : startedAs;
}

// ZELTA_TRACE: "1" traces to standard error, any other text but "0" names a file to trace to.
std::ostream* TraceStream(std::unique_ptr<std::ofstream>& file) {
  const char* setting = std::getenv("ZELTA_TRACE");
  if (!setting || !*setting || std::strcmp(setting, "0") == 0) return nullptr;
  if (std::strcmp(setting, "1") == 0) return &std::cerr;
  file = std::make_unique<std::ofstream>(setting, std::ios::binary | std::ios::trunc);
  if (*file) return file.get();
  std::cerr << "ZELTA_TRACE: " << setting << ": " << std::strerror(errno) << std::endl;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const std::string programName = ProgramName(argv[0]);
  const bool isTerminal = isatty(STDOUT_FILENO) == 1;
  const StandardInputByLines standardInput;
  std::unique_ptr<Host> host = MakeHost(argc, argv, isTerminal);
  Console console(std::cin, std::cout, isTerminal);
  if (NeedsConsoleWindow()) console.UseWindow(host->WindowConsole());
  Interpreter interpreter(ReadRegionalSettings(), *host, console);
  interpreter.appPath = ExecutableFolder();
  const std::optional<std::string> entry = LoadProgram(interpreter, kRunningExecutableFile);
  if (!entry) return 0;
  if (DetectUiMode() == UiMode::Tty) interpreter.locationStream = &std::cerr;
  std::unique_ptr<std::ofstream> traceFile;
  std::optional<StatementTrace> trace;
  if (std::ostream* traceStream = TraceStream(traceFile)) {
    trace.emplace(*traceStream, interpreter.sourceMap ? &*interpreter.sourceMap : nullptr, programName);
    interpreter.trace = &*trace;
  }
  bool halted = false;
  std::optional<ProgramEnded> ended;
  RunOnLargeStack(kProgramStackBytes, [&] {
    try {
      CallFunction(interpreter, *entry, {}, {});
    } catch (const ProgramHalted&) {
      halted = true;
    } catch (const ProgramEnded& end) {
      ended = end;
    }
  });
  std::cout << std::flush;
  interpreter.outputFile.Close();
  if (halted) return 0;
  if (ended) {
    std::cerr << programName << ": " << ToTerminalText(ended->reason) << std::endl;
    return 1;
  }
  host->IdleForever();
}
