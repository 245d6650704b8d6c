#include "interpreter/core/engine.h"

#include <optional>
#include <vector>

#include "interpreter/core/condition.h"
#include "interpreter/core/control_line.h"
#include "interpreter/core/error_report.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_dispatch.h"
#include "interpreter/core/value_evaluation.h"
#include "numbers/number_conversions.h"
#include "numbers/value_numbers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// The text up to the first blank, and the rest after it.
std::pair<std::string_view, std::string_view> CutAtBlank(std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

// The value of a loop bound's text; one that cannot be made counts as the empty text, and so as 0.
std::string BoundValue(Interpreter& interpreter, std::string_view text) {
  return ResultOr<std::string>({}, [&] { return EvaluateValue(interpreter, text); });
}

int32_t LoopBound(Interpreter& interpreter, const std::string& value) {
  return ResultOr<int32_t>(0, [&] { return TextToLong(EvaluateValue(interpreter, value), interpreter.settings); });
}

// The call frame of a running call, closed however the call ends (HALT unwinds through it).
class OpenFrame {
 public:
  explicit OpenFrame(VariableStore& store) : store_(store) { store_.OpenFrame(); }
  ~OpenFrame() { store_.CloseFrame(); }
  OpenFrame(const OpenFrame&) = delete;
  OpenFrame& operator=(const OpenFrame&) = delete;

 private:
  VariableStore& store_;
};

// The IF lines of one call that are open: the top of a stack that every call shares (so a call
// makes none of its own), given back however the call ends.
class OpenIfs {
 public:
  explicit OpenIfs(std::vector<uint8_t>& shared) : shared_(shared), base_(shared.size()) {}
  ~OpenIfs() { shared_.resize(base_); }
  OpenIfs(const OpenIfs&) = delete;
  OpenIfs& operator=(const OpenIfs&) = delete;

  bool empty() const { return shared_.size() == base_; }
  uint8_t& back() { return shared_.back(); }
  void push_back(uint8_t holds) { shared_.push_back(holds); }
  void pop_back() { shared_.pop_back(); }

 private:
  std::vector<uint8_t>& shared_;
  size_t base_;
};

// The line of the running statement, for its arguments to be cut once when the running function
// keeps it; the statement that was running before is the running one again afterwards.
class KeptLine {
 public:
  KeptLine(Interpreter& interpreter, LineDispatch& line) : interpreter_(interpreter), outer_(interpreter.keptLine) {
    interpreter_.keptLine = line.kept ? &line : nullptr;
  }
  ~KeptLine() { interpreter_.keptLine = outer_; }
  KeptLine(const KeptLine&) = delete;
  KeptLine& operator=(const KeptLine&) = delete;

 private:
  Interpreter& interpreter_;
  LineDispatch* outer_;
};

// The working state of one running call.
class Call {
 public:
  Call(Interpreter& interpreter, FunctionRecord& function)
      : interpreter_(interpreter), function_(function), ifStack_(interpreter.openIfs) {}

  MadeValue Run() {
    const auto& lines = function_.lines;
    if (interpreter_.caches && function_.dispatch.size() != lines.size()) RememberLines();
    const uint32_t callerLine = interpreter_.runningLine;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (interpreter_.lineBudget-- == 0) throw ProgramHalted{};
      interpreter_.runningLine = function_.textLines[i];
      LineDispatch& line = Line(i);
      if (interpreter_.trace && (line.control != Control::kNone || ifStack_.empty() || ifStack_.back()))
        interpreter_.trace->Statement(interpreter_.store.CallDepth(), function_.textLines[i], lines[i]);
      if (RunControlLine(line, i)) continue;
      if (!ifStack_.empty() && !ifStack_.back()) continue;
      if (!line.known) line = DispatchLine(interpreter_.functions, lines[i]);
      // A statement that failed goes on to the next line. Its outcome is taken only from a
      // statement that returned: the compiler may build the result where it is assigned.
      StatementOutcome out;
      const KeptLine kept(interpreter_, line);
      if (!Attempt([&] { out = RunDispatchedLine(interpreter_, line); })) out = {};
      if (out.flow == StatementFlow::Exit) break;
      if (out.flow == StatementFlow::Return)
        Attempt([&] { returnValue_ = MakeValue(interpreter_, out.returnText, out.returnPlan); });
    }
    interpreter_.runningLine = callerLine;
    return std::move(returnValue_);
  }

 private:
  // What body line i is. With the caches on it is worked out on its first run and remembered (the
  // function table, and so the callee, stays as it is while the program runs; Run sizes the table
  // of remembered lines); with them off only its control word is known until it runs.
  LineDispatch& Line(size_t i) {
    const std::string& text = function_.lines[i];
    if (!interpreter_.caches) {
      unremembered_.emplace().control = ControlOf(text);
      return *unremembered_;
    }
    LineDispatch& remembered = function_.dispatch[i];
    if (!remembered.known) {
      remembered = DispatchLine(interpreter_.functions, text);
      remembered.control = ControlOf(text);
      remembered.kept = true;
    }
    return remembered;
  }

  // Sizes the table of remembered lines, and notes where each line's next control line is.
  void RememberLines() {
    const auto& lines = function_.lines;
    function_.dispatch.assign(lines.size(), {});
    function_.nextControl.assign(lines.size(), static_cast<uint32_t>(lines.size()));
    for (size_t i = lines.size(); i-- > 1;) {
      const bool control = ControlOf(lines[i]) != Control::kNone;
      function_.nextControl[i - 1] = control ? static_cast<uint32_t>(i) : function_.nextControl[i];
    }
  }

  // Where the innermost open IF is false, the plain lines up to the next control line would each
  // be passed over, doing nothing; with the lines remembered they are passed over at once (each
  // still counting against the line budget).
  void PassOverPlainLines(size_t& i) {
    if (!interpreter_.caches || ifStack_.empty() || ifStack_.back()) return;
    const size_t passed = function_.nextControl[i] - i - 1;
    if (passed == 0 || interpreter_.lineBudget < passed) return;
    interpreter_.lineBudget -= passed;
    i += passed;
  }

  // The text after a control line's word. A kept line was cut when it was worked out, at the
  // blank that ends its word, so its argument text is that text already.
  std::string_view ControlText(const LineDispatch& line, size_t i) const {
    if (line.kept) return line.arguments;
    return Trim(std::string_view(function_.lines[i]).substr(ControlWordLength(line.control)));
  }

  // True when the line was a control line; `i` moves back to a FOR when its loop goes on.
  bool RunControlLine(LineDispatch& line, size_t& i) {
    switch (line.control) {
      case Control::kNone:
        return false;
      case Control::kIf:
        ifStack_.push_back(0);
        Attempt([&] { ifStack_.back() = Condition(line, ControlText(line, i)); });
        PassOverPlainLines(i);
        break;
      case Control::kEndIf:
        if (!ifStack_.empty())
          ifStack_.pop_back();
        else
          ReportError(interpreter_, messages::kEndIfWithoutIf);
        PassOverPlainLines(i);
        break;
      case Control::kFor:
        StartLoop(ControlText(line, i), static_cast<int32_t>(i + 1));
        break;
      case Control::kNext:
        NextPass(line, ControlText(line, i), i);
        break;
    }
    return true;
  }

  uint8_t Condition(LineDispatch& line, std::string_view text) {
    return line.kept ? EvaluateCondition(interpreter_, text, line.condition) : EvaluateCondition(interpreter_, text);
  }

  void StartLoop(std::string_view header, int32_t line) {
    loop_ = ParseLoopHeader(interpreter_, header);
    if (loop_.step == 0) loop_.step = 1;
    loop_.line = line;
    const std::string startText = NumberText(loop_.start, interpreter_.settings);
    bool found = false;
    for (VariableRecord& variable : interpreter_.store.TopFrame()) {
      if (variable.name != loop_.name) continue;
      found = true;
      variable.loopEnd = loop_.end;
      variable.loopStart = loop_.start;
      variable.loopStep = loop_.step;
      variable.loopName = loop_.name;
      variable.loopLine = loop_.line;
      variable.SetValue(startText);
    }
    if (found) return;
    interpreter_.store.SetPublicLoop(loop_.name, loop_);
    interpreter_.store.AssignVariable(loop_.name, startText);
  }

  // A kept line remembers the place of the one variable it stepped.
  void NextPass(LineDispatch& line, std::string_view variableText, size_t& i) {
    RememberedPlace* place = line.kept ? &line.memo.place : nullptr;
    if (place) {
      if (VariableRecord* remembered = interpreter_.store.Remembered(*place)) return Advance(*remembered, i);
    }
    if (!AdvanceLoops(interpreter_.store.TopFrame(), true, variableText, i, place))
      AdvanceLoops(interpreter_.store.publics(), false, variableText, i, place);
  }

  // Steps every variable of that name (compared upper-cased); false when the list holds none.
  // When it holds just one, its place goes to `place`.
  bool AdvanceLoops(VariableList& variables, bool inFrame, std::string_view name, size_t& i, RememberedPlace* place) {
    VariableRecord* sole = nullptr;
    size_t found = 0;
    for (VariableRecord& variable : variables) {
      if (!NameMatches(variable.name, name)) continue;
      ++found;
      sole = &variable;
      Advance(variable, i);
    }
    if (found == 1 && place) *place = interpreter_.store.PlaceOf(*sole, inFrame);
    return found > 0;
  }

  void Advance(VariableRecord& variable, size_t& i) {
    // A variable that no FOR has set up has no loop to go on with (it would restart the function
    // for ever), and a value that is no longer a number ends the loop likewise.
    if (variable.loopLine == 0) return;
    const std::optional<int64_t>& whole = variable.Whole();
    const std::optional<double> current =
        whole ? static_cast<double>(*whole) : NumberIn(variable.value(), interpreter_.settings);
    if (!current) return;
    const double next = *current + variable.loopStep;
    SetComputedNumber(interpreter_, variable, next);
    const bool goesOn = variable.loopStep < 1 ? next >= variable.loopEnd : next <= variable.loopEnd;
    if (goesOn) i = static_cast<size_t>(variable.loopLine) - 1;
  }

  Interpreter& interpreter_;
  FunctionRecord& function_;
  MadeValue returnValue_;
  OpenIfs ifStack_;
  LoopRecord loop_;
  std::optional<LineDispatch> unremembered_;  // the running line with the caches off
};

}  // namespace

std::string CallFunction(Interpreter& interpreter, std::string_view name, std::string_view argumentText,
                         std::string_view statementText) {
  return CallFunction(interpreter, FindFunction(interpreter.functions, name), argumentText, statementText);
}

namespace {

// Whether the call may go ahead; a call too deep is reported.
bool MayCall(Interpreter& interpreter) {
  if (interpreter.NestingDepth() < interpreter.callDepthLimit) return true;
  ReportError(interpreter, messages::CallTooDeep(interpreter.callDepthLimit));
  return false;
}

// The parameters, set by now, as the new call's variables.
MadeValue RunWithParameters(Interpreter& interpreter, FunctionRecord& function) {
  const OpenFrame open(interpreter.store);
  VariableList& frame = interpreter.store.TopFrame();
  for (ParameterRecord& param : function.params) {
    if (interpreter.caches)
      interpreter.store.Append(frame, param.name, param.value, param.declared);
    else
      interpreter.store.Append(frame, param.name, param.value);
  }
  return Call(interpreter, function).Run();
}

}  // namespace

std::string CallFunction(Interpreter& interpreter, FunctionRecord* function, std::string_view argumentText,
                         std::string_view statementText) {
  std::vector<KeptArgument> cutForThisCall;
  return CallFunction(interpreter, function, argumentText, statementText, cutForThisCall).Text();
}

MadeValue CallFunction(Interpreter& interpreter, FunctionRecord* function, std::string_view argumentText,
                       std::string_view statementText, std::vector<KeptArgument>& remembered) {
  if (!function) return MakeValue(interpreter, statementText);
  if (!MayCall(interpreter)) return {};
  const std::string_view arguments = Trim(argumentText);
  for (size_t k = 0; k < function->params.size(); ++k) {
    // An argument that cannot be cut is left out each time: the parameter keeps its value.
    KeptArgument& argument = CutOnce(remembered, arguments, static_cast<int>(k + 1));
    if (argument.cut != KeptArgument::Cut::kCut) continue;
    Attempt([&] { function->params[k].value = MakeValue(interpreter, argument.text, &argument.plan); });
  }
  return RunWithParameters(interpreter, *function);
}

LoopRecord ParseLoopHeader(Interpreter& interpreter, std::string_view header) {
  LoopRecord loop;
  const size_t equals = header.find('=');
  if (equals != std::string_view::npos) loop.name = ToUpper(Trim(header.substr(0, equals)));
  const std::string_view r = TrimLeft(equals == std::string_view::npos ? header : header.substr(equals + 1));
  const auto [startText, afterStart] = CutAtBlank(r);
  const std::string startValue = BoundValue(interpreter, TrimRight(startText));
  const std::string_view t = Trim(CutAtBlank(Trim(afterStart)).second);
  std::string endValue;
  std::string stepValue;
  if (t.find(' ') != std::string_view::npos) {
    const auto [endText, afterEnd] = CutAtBlank(t);
    endValue = BoundValue(interpreter, endText);
    stepValue = BoundValue(interpreter, CutAtBlank(afterEnd).second);
  } else {
    endValue = BoundValue(interpreter, t);
    stepValue = BoundValue(interpreter, "1");
  }
  if (stepValue.empty()) stepValue = "1";
  loop.start = LoopBound(interpreter, startValue);
  loop.end = LoopBound(interpreter, endValue);
  loop.step = LoopBound(interpreter, stepValue);
  return loop;
}

}  // namespace zelta
