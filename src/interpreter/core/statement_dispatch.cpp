/*
 * Turns one statement line into a LineDispatch and runs it. DispatchLine trims the line and splits
 * it at the first blank into a word and trimmed argument text. It then looks the upper-cased word
 * up among the keyword rows; failing that, it records the index of the program function named by
 * the word as written. RunDispatchedLine prefers a row's line handler when the line is kept, then
 * its text handler, and otherwise calls the function and puts the result in the result register.
 * The dispatch's views point into the statement text, which must outlive it.
 */
#include "interpreter/core/statement_dispatch.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "interpreter/core/engine.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statement_handlers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// One keyword row: the keyword in capitals, the handler given the argument text, and an optional
// handler given the whole LineDispatch; only MOVX, RETURN, PUBLIC, VAR and SET have the latter.
struct Statement {
  std::string_view keyword;
  StatementHandler run;
  LineHandler runLine = nullptr;
};

// In the order in which keywords are tested; the first match runs.
constexpr std::array kStatements = {
    Statement{"MOVX", RunMovx, RunMovxLine},     Statement{"HALT", RunHalt},       Statement{"EXIT", RunExit},
    Statement{"RETURN", RunReturn, RunReturnLine}, Statement{"COM", RunCom},         Statement{"DELAY", RunDelay},
    Statement{"ABOUT", RunAbout},   Statement{"XPSTYLE", RunXpStyle}, Statement{"RND", RunRnd},
    Statement{"BEEP", RunBeep},     Statement{"EXEC", RunExec},       Statement{"BROWSE", RunBrowse},
    Statement{"PUBLIC", RunPublic, RunPublicLine}, Statement{"VAR", RunVar, RunVarLine},         Statement{"SET", RunSet, RunSetLine},
    Statement{"INC", RunInc},       Statement{"DEC", RunDec},         Statement{"LEFT", RunLeft},
    Statement{"RIGHT", RunRight},   Statement{"MID", RunMid},         Statement{"LEN", RunLen},
    Statement{"IO", RunIo},         Statement{"INIT", RunInit},       Statement{"TERMINATE", RunTerminate},
    Statement{"PAUSE", RunPause},   Statement{"READ", RunRead},       Statement{"WRITE", RunWrite},
    Statement{"MSGBOX", RunMsgBox}, Statement{"MENU", RunMenu},       Statement{"MSG", RunMsg},
    Statement{"INPUT", RunInput},   Statement{"USE", RunUse},         Statement{"RUN", RunRun},
    Statement{"STRON", RunStrOn},   Statement{"STROFF", RunStrOff},   Statement{"STAY", RunStay},
};

// The longest keyword of the table; a longer first word names no statement.
constexpr size_t LongestKeyword() {
  // Worked out at compile time; with this table it is 9, the length of TERMINATE.
  size_t longest = 0;
  for (const Statement& entry : kStatements) longest = std::max(longest, entry.keyword.size());
  return longest;
}
constexpr size_t kLongestKeyword = LongestKeyword();

// The first word is compared upper-cased, so every keyword is written in capitals.
static_assert(std::ranges::none_of(kStatements, [](const Statement& entry) {
  return std::ranges::any_of(entry.keyword, [](char c) { return c >= 'a' && c <= 'z'; });
}));

// The row of a keyword given in capitals, or none.
const Statement* FindKeyword(const std::string& keyword) {
  // Built once, on the first call. Keys view the table's string literals and values point into
  // kStatements, so both stay valid for the whole run. emplace keeps the first row of a repeated
  // keyword, matching the first-match order of the table.
  static const std::unordered_map<std::string_view, const Statement*> byKeyword = [] {
    std::unordered_map<std::string_view, const Statement*> table;
    for (const Statement& entry : kStatements) table.emplace(entry.keyword, &entry);
    return table;
  }();
  const auto found = byKeyword.find(keyword);
  return found == byKeyword.end() ? nullptr : found->second;
}

}  // namespace

// Example: "  set  x , 1 " gives statement "set  x , 1", word "set" and arguments "x , 1". A line
// of blanks alone returns with statement empty, which RunDispatchedLine treats as nothing to do.
LineDispatch DispatchLine(const FunctionTable& functions, std::string_view statement) {
  LineDispatch line;
  line.known = true;
  line.statement = Trim(statement);
  if (line.statement.empty()) return line;
  const std::string_view s = line.statement;
  // Only the space character splits the word from its arguments.
  const size_t blank = s.find(' ');
  line.word = blank == std::string_view::npos ? s : TrimRight(s.substr(0, blank));
  line.arguments = blank == std::string_view::npos ? std::string_view() : Trim(s.substr(blank + 1));
  // A word longer than every keyword skips the upper-cased copy and the lookup; with a 9-letter
  // longest keyword, "ABOUTBOXES" goes straight to the function search.
  if (const Statement* keyword = line.word.size() <= kLongestKeyword ? FindKeyword(ToUpper(line.word)) : nullptr) {
    line.run = keyword->run;
    line.runLine = keyword->runLine;
    return line;
  }
  // Function names are compared with their code bytes kept, so the word goes as written.
  if (const FunctionRecord* callee = FindFunction(functions, line.word))
    line.callee = static_cast<int32_t>(callee - functions.data());
  return line;
}

// Order of choice: an empty statement does nothing; a kept line with a line handler uses it; any
// keyword row uses its text handler; else the function is called, with a null callee when the word
// named no function. A kept line passes its remembered arguments and Sets the register; otherwise
// the register is assigned.
StatementOutcome RunDispatchedLine(Interpreter& interpreter, LineDispatch& line) {
  if (line.statement.empty()) return {};
  if (line.runLine && line.kept) return line.runLine(interpreter, line);
  if (line.run) return line.run(interpreter, line.arguments);
  FunctionRecord* callee = line.callee == kNoFunction ? nullptr : &interpreter.functions[line.callee];
  if (line.kept)
    interpreter.resultRegister.Set(
        CallFunction(interpreter, callee, line.arguments, line.statement, line.memo.arguments));
  else
    interpreter.resultRegister = CallFunction(interpreter, callee, line.arguments, line.statement);
  return {};
}

// The LineDispatch lives only for this call, so whatever it could remember is dropped when the
// call returns.
StatementOutcome ExecuteStatement(Interpreter& interpreter, std::string_view statement) {
  LineDispatch line = DispatchLine(interpreter.functions, statement);
  return RunDispatchedLine(interpreter, line);
}

// In table order, which is also the order in which keywords are tested.
std::vector<std::string_view> StatementKeywords() {
  std::vector<std::string_view> keywords;
  for (const Statement& entry : kStatements) keywords.push_back(entry.keyword);
  return keywords;
}

}  // namespace zelta
