// The one state object of a running program: every table and switch of the Interpreter.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/core/console.h"
#include "interpreter/core/dialogs/host.h"
#include "interpreter/core/evaluator/expression_evaluator.h"
#include "interpreter/core/function_table.h"
#include "interpreter/core/host_services/library_table.h"
#include "interpreter/core/random_number.h"
#include "interpreter/core/result_register.h"
#include "interpreter/core/statement_trace.h"
#include "interpreter/core/text_file.h"
#include "interpreter/core/variables/value_plan.h"
#include "interpreter/core/variables/variable_store.h"
#include "image/source_map.h"
#include "limits/limits.h"
#include "platform/cache_switch.h"
#include "text/regional_settings.h"

namespace zelta {

enum class InputStream : uint8_t { Msg = 0, Console = 1 };
enum class OutputStream : uint8_t { Msg = 0, Console = 1, File = 2 };

inline constexpr uint32_t kNoRunningLine = UINT32_MAX;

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
  // Whether each open IF holds, for every running call (each call's on top of its caller's).
  std::vector<uint8_t> openIfs;
  ResultRegister resultRegister;
  bool stringMode = false;
  InputStream input = InputStream::Msg;
  OutputStream output = OutputStream::Msg;
  // False with ZELTA_NO_CACHE=1: every line is worked out anew, every file write opens the file.
  bool caches = CachesEnabled();
  // The file that WRITE appends to, kept open between writes of the same file.
  AppendingFile outputFile{caches};
  RandomNumbers random;
  LibraryTable libraries;  // the libraries attached with USE, in order
  // Shared by every value evaluation: it keeps nothing from one expression to the next.
  CExpressionEvaluator evaluator;
  // The value texts evaluated so far, cut into pieces with their substitution templates.
  ValuePlans valuePlans;
  // The text of the piece being substituted, kept to reuse its storage.
  std::string substitutedPiece;
  // The stack on which pieces parsed once are computed.
  ValueStack computationStack;

  // Where the running statement stands: its line of the program text, and the image's source
  // map when it carries one (error reports then name the source's file and line).
  uint32_t runningLine = kNoRunningLine;
  std::optional<SourceMap> sourceMap;
  // What the running statement's line keeps between runs, while a running function keeps the
  // line (the caches on); its statement's arguments are then cut once.
  LineDispatch* keptLine = nullptr;
  // Set in tty mode: error reports also write "file:line: error: message" there.
  std::ostream* locationStream = nullptr;
  // Set when ZELTA_TRACE asks for a trace.
  StatementTrace* trace = nullptr;
};

}  // namespace zelta
