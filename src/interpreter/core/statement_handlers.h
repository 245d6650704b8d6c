// The statements that the dispatch runs, each called with the argument text of its line.
#pragma once

#include <string_view>

#include "interpreter/core/line_dispatch.h"
#include "interpreter/core/statement_dispatch.h"

namespace zelta {

// Flow, switches and small statements.
StatementOutcome RunMovx(Interpreter&, std::string_view);
// Each handler here runs when the line's first word, upper-cased, equals its keyword exactly; it
// receives the trimmed text after the first blank, or an empty view when there is none.
StatementOutcome RunHalt(Interpreter&, std::string_view);
StatementOutcome RunExit(Interpreter&, std::string_view);
// For a line the running function keeps, the dispatch calls RunReturnLine instead; this one runs
// only for lines that are not kept.
StatementOutcome RunReturn(Interpreter&, std::string_view);
StatementOutcome RunCom(Interpreter&, std::string_view);
StatementOutcome RunDelay(Interpreter&, std::string_view);
StatementOutcome RunAbout(Interpreter&, std::string_view);
StatementOutcome RunXpStyle(Interpreter&, std::string_view);
StatementOutcome RunRnd(Interpreter&, std::string_view);
StatementOutcome RunBeep(Interpreter&, std::string_view);
StatementOutcome RunLen(Interpreter&, std::string_view);
StatementOutcome RunStrOn(Interpreter&, std::string_view);
StatementOutcome RunStrOff(Interpreter&, std::string_view);
StatementOutcome RunStay(Interpreter&, std::string_view);

// Variables and strings.
StatementOutcome RunPublic(Interpreter&, std::string_view);
// PUBLIC, VAR and SET also have line variants below. A kept line uses those, and these run
// otherwise.
StatementOutcome RunVar(Interpreter&, std::string_view);
StatementOutcome RunSet(Interpreter&, std::string_view);
StatementOutcome RunInc(Interpreter&, std::string_view);
StatementOutcome RunDec(Interpreter&, std::string_view);
// LEFT, RIGHT and MID turn a failing argument into the empty text or 0 and leave the result
// register unchanged when a count or start is out of range.
StatementOutcome RunLeft(Interpreter&, std::string_view);
StatementOutcome RunRight(Interpreter&, std::string_view);
StatementOutcome RunMid(Interpreter&, std::string_view);

// The same statements for a line that remembers their work between runs.
StatementOutcome RunMovxLine(Interpreter&, LineDispatch&);
// Given the whole LineDispatch, so they can keep work in line.memo between runs. They are reached
// only when line.kept is set.
StatementOutcome RunReturnLine(Interpreter&, LineDispatch&);
StatementOutcome RunPublicLine(Interpreter&, LineDispatch&);
StatementOutcome RunVarLine(Interpreter&, LineDispatch&);
StatementOutcome RunSetLine(Interpreter&, LineDispatch&);

// Input, output and console.
StatementOutcome RunIo(Interpreter&, std::string_view);
StatementOutcome RunInit(Interpreter&, std::string_view);
StatementOutcome RunTerminate(Interpreter&, std::string_view);
StatementOutcome RunPause(Interpreter&, std::string_view);
StatementOutcome RunRead(Interpreter&, std::string_view);
StatementOutcome RunWrite(Interpreter&, std::string_view);

// Dialogs.
StatementOutcome RunMsgBox(Interpreter&, std::string_view);
// MSG and MSGBOX, like STRON and STROFF, are matched by the whole word, so neither keyword of a
// pair shadows the other.
StatementOutcome RunMsg(Interpreter&, std::string_view);
StatementOutcome RunMenu(Interpreter&, std::string_view);
StatementOutcome RunInput(Interpreter&, std::string_view);

// Programs, files and addresses, component libraries.
StatementOutcome RunExec(Interpreter&, std::string_view);
StatementOutcome RunBrowse(Interpreter&, std::string_view);
StatementOutcome RunUse(Interpreter&, std::string_view);
StatementOutcome RunRun(Interpreter&, std::string_view);

}  // namespace zelta
