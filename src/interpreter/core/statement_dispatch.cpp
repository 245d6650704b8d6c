#include "interpreter/core/statement_dispatch.h"

#include <algorithm>
#include <array>

#include "interpreter/core/engine.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statement_handlers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

struct Statement {
  std::string_view keyword;
  StatementHandler run;
};

// In the order in which keywords are tested; the first match runs.
constexpr std::array kStatements = {
    Statement{"MOVX", RunMovx},     Statement{"HALT", RunHalt},       Statement{"EXIT", RunExit},
    Statement{"RETURN", RunReturn}, Statement{"COM", RunCom},         Statement{"DELAY", RunDelay},
    Statement{"ABOUT", RunAbout},   Statement{"XPSTYLE", RunXpStyle}, Statement{"RND", RunRnd},
    Statement{"BEEP", RunBeep},     Statement{"EXEC", RunExec},       Statement{"BROWSE", RunBrowse},
    Statement{"PUBLIC", RunPublic}, Statement{"VAR", RunVar},         Statement{"SET", RunSet},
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
  size_t longest = 0;
  for (const Statement& entry : kStatements) longest = std::max(longest, entry.keyword.size());
  return longest;
}
constexpr size_t kLongestKeyword = LongestKeyword();

// The first word is compared upper-cased, so every keyword is written in capitals.
static_assert(std::ranges::none_of(kStatements, [](const Statement& entry) {
  return std::ranges::any_of(entry.keyword, [](char c) { return c >= 'a' && c <= 'z'; });
}));

}  // namespace

StatementOutcome ExecuteStatement(Interpreter& interpreter, std::string_view statement) {
  const std::string_view s = Trim(statement);
  if (s.empty()) return {};
  const size_t blank = s.find(' ');
  const std::string_view word = blank == std::string_view::npos ? s : TrimRight(s.substr(0, blank));
  const std::string_view arguments = blank == std::string_view::npos ? std::string_view() : Trim(s.substr(blank + 1));
  if (word.size() <= kLongestKeyword) {
    const std::string keyword = ToUpper(word);
    for (const Statement& entry : kStatements)
      if (entry.keyword == keyword) return entry.run(interpreter, arguments);
  }
  // Function names are compared with their code bytes kept, so the word goes as written.
  interpreter.resultRegister = CallFunction(interpreter, word, arguments, s);
  return {};
}

std::vector<std::string_view> StatementKeywords() {
  std::vector<std::string_view> keywords;
  for (const Statement& entry : kStatements) keywords.push_back(entry.keyword);
  return keywords;
}

}  // namespace zelta
