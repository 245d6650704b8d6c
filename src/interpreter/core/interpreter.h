// The one state object of a running program: every table and switch of the Interpreter.
#pragma once

#include <cstdint>
#include <string>

#include "interpreter/core/console.h"
#include "interpreter/core/dialogs/host.h"
#include "interpreter/core/evaluator/expression_evaluator.h"
#include "interpreter/core/function_table.h"
#include "interpreter/core/host_services/library_table.h"
#include "interpreter/core/random_number.h"
#include "interpreter/core/variable_store.h"
#include "limits/limits.h"
#include "text/regional_settings.h"

namespace zelta {

enum class InputStream : uint8_t { Msg = 0, Console = 1 };
enum class OutputStream : uint8_t { Msg = 0, Console = 1, File = 2 };

// HALT: unwinds the running program to its start-up, which ends the process.
struct ProgramHalted {};

struct Interpreter {
  Interpreter(const RegionalSettings& regional, Host& userInterface, Console& programConsole)
      : settings(regional), host(userInterface), console(programConsole), evaluator(settings) {}

  RegionalSettings settings;
  Host& host;
  Console& console;
  std::string appPath;  // the program's folder, ending with a separator
  int32_t callDepthLimit = kDefaultCallDepthLimit;
  std::size_t valueLengthLimit = kMaxValueLength;
  // Program lines that may still run; when they are spent the program ends as at HALT. A real
  // program has no end to them; a harness that runs untrusted programs bounds them with it.
  uint64_t lineBudget = UINT64_MAX;
  // Statements run by COM that are still running: each nests the dispatch as a call does.
  int32_t comNesting = 0;

  // Calls and COM statements nested in one another, which together meet callDepthLimit.
  int32_t NestingDepth() const { return store.CallDepth() + comNesting; }

  FunctionTable functions;
  VariableStore store;
  std::string resultRegister;
  bool stringMode = false;
  InputStream input = InputStream::Msg;
  OutputStream output = OutputStream::Msg;
  RandomNumbers random;
  LibraryTable libraries;  // the libraries attached with USE, in order
  // Shared by every value evaluation: it keeps nothing from one expression to the next.
  CExpressionEvaluator evaluator;
};

}  // namespace zelta
