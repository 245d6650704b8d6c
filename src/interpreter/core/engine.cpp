#include "interpreter/core/engine.h"

#include <vector>

#include "interpreter/core/argument_list.h"
#include "interpreter/core/condition.h"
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

// Control lines start with IF, ENDIF, FOR or NEXT; each of these begins with a letter of its own.
enum class Control : uint8_t { kNone, kIf, kEndIf, kFor, kNext };

struct ControlWord {
  std::string_view word;  // with the blank that follows it, where one must
  Control control;
};

Control ControlOf(std::string_view line) {
  if (line.empty()) return Control::kNone;
  static constexpr ControlWord kIf{"IF ", Control::kIf}, kEndIf{"ENDIF", Control::kEndIf}, kFor{"FOR ", Control::kFor},
      kNext{"NEXT ", Control::kNext};
  const ControlWord* candidate = nullptr;
  switch (UpperChar(line[0])) {
    case 'I': candidate = &kIf; break;
    case 'E': candidate = &kEndIf; break;
    case 'F': candidate = &kFor; break;
    case 'N': candidate = &kNext; break;
    default: return Control::kNone;
  }
  return StartsWithUpper(line, candidate->word) ? candidate->control : Control::kNone;
}

bool IsControlLine(std::string_view line) { return ControlOf(line) != Control::kNone; }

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

// The working state of one running call.
class Call {
 public:
  Call(Interpreter& interpreter, FunctionRecord& function) : interpreter_(interpreter), function_(function) {}

  std::string Run() {
    const auto& lines = function_.lines;
    const uint32_t callerLine = interpreter_.runningLine;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (interpreter_.lineBudget-- == 0) throw ProgramHalted{};
      const std::string& line = lines[i];
      interpreter_.runningLine = function_.textLines[i];
      if (interpreter_.trace && (IsControlLine(line) || ifStack_.empty() || ifStack_.back()))
        interpreter_.trace->Statement(interpreter_.store.CallDepth(), function_.textLines[i], line);
      if (RunControlLine(line, i)) continue;
      if (!ifStack_.empty() && !ifStack_.back()) continue;
      StatementOutcome out;
      Attempt([&] { out = RunDispatchedLine(interpreter_, Dispatch(i)); });
      if (out.flow == StatementFlow::Exit) break;
      if (out.flow == StatementFlow::Return)
        Attempt([&] { returnValue_ = EvaluateValue(interpreter_, out.returnText, out.returnPlan); });
    }
    interpreter_.runningLine = callerLine;
    return std::move(returnValue_);
  }

 private:
  // What body line i is: worked out on its first run and remembered (the function table, and
  // so the callee, stays as it is while the program runs).
  LineDispatch& Dispatch(size_t i) {
    const std::string& line = function_.lines[i];
    if (!interpreter_.caches) return unremembered_ = DispatchLine(interpreter_.functions, line);
    if (function_.dispatch.size() != function_.lines.size()) function_.dispatch.assign(function_.lines.size(), {});
    LineDispatch& remembered = function_.dispatch[i];
    if (!remembered.known) remembered = DispatchLine(interpreter_.functions, line);
    return remembered;
  }

  // True when the line was a control line; `i` moves back to a FOR when its loop goes on.
  bool RunControlLine(const std::string& line, size_t& i) {
    switch (ControlOf(line)) {
      case Control::kNone:
        return false;
      case Control::kIf:
        ifStack_.push_back(0);
        Attempt([&] { ifStack_.back() = EvaluateCondition(interpreter_, Trim(std::string_view(line).substr(3))); });
        break;
      case Control::kEndIf:
        if (!ifStack_.empty())
          ifStack_.pop_back();
        else
          ReportError(interpreter_, messages::kEndIfWithoutIf);
        break;
      case Control::kFor:
        StartLoop(Trim(std::string_view(line).substr(4)), static_cast<int32_t>(i + 1));
        break;
      case Control::kNext:
        NextPass(Trim(std::string_view(line).substr(5)), i);
        break;
    }
    return true;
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

  void NextPass(std::string_view variableText, size_t& i) {
    if (!AdvanceLoops(interpreter_.store.TopFrame(), variableText, i))
      AdvanceLoops(interpreter_.store.publics(), variableText, i);
  }

  // Steps every variable of that name (compared upper-cased); false when the list holds none.
  bool AdvanceLoops(VariableList& variables, std::string_view name, size_t& i) {
    bool found = false;
    for (VariableRecord& variable : variables) {
      if (!NameMatches(variable.name, name)) continue;
      found = true;
      // A variable that no FOR has set up has no loop to go on with (it would restart the
      // function for ever), and a value that is no longer a number ends the loop likewise.
      if (variable.loopLine == 0) continue;
      const std::optional<int64_t>& whole = variable.Whole();
      const std::optional<double> current =
          whole ? static_cast<double>(*whole) : NumberIn(variable.value(), interpreter_.settings);
      if (!current) continue;
      const double next = *current + variable.loopStep;
      SetComputedNumber(interpreter_, variable, next);
      const bool goesOn = variable.loopStep < 1 ? next >= variable.loopEnd : next <= variable.loopEnd;
      if (goesOn) i = static_cast<size_t>(variable.loopLine) - 1;
    }
    return found;
  }

  Interpreter& interpreter_;
  FunctionRecord& function_;
  std::string returnValue_;
  std::vector<uint8_t> ifStack_;
  LoopRecord loop_;
  LineDispatch unremembered_;  // the running line with the caches off
};

}  // namespace

std::string CallFunction(Interpreter& interpreter, std::string_view name, std::string_view argumentText,
                         std::string_view statementText) {
  return CallFunction(interpreter, FindFunction(interpreter.functions, name), argumentText, statementText);
}

std::string CallFunction(Interpreter& interpreter, FunctionRecord* function, std::string_view argumentText,
                         std::string_view statementText) {
  if (!function) return EvaluateValue(interpreter, statementText);
  if (interpreter.NestingDepth() >= interpreter.callDepthLimit) {
    ReportError(interpreter, messages::CallTooDeep(interpreter.callDepthLimit));
    return {};
  }
  const std::string_view arguments = Trim(argumentText);
  for (size_t k = 0; k < function->params.size(); ++k) {
    ParameterRecord& param = function->params[k];
    Attempt([&] { param.value = MakeValue(interpreter, ArgumentView(arguments, static_cast<int>(k + 1))); });
  }
  const OpenFrame frame(interpreter.store);
  for (const ParameterRecord& param : function->params)
    interpreter.store.Append(interpreter.store.TopFrame(), param.name, param.value);
  return Call(interpreter, *function).Run();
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
