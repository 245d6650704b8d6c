/*
 * Makes the text of a value from its plan of pieces. Quoted pieces go in as written. Other pieces
 * have named constants replaced and variables substituted, and are computed as an expression when
 * they stay numeric outside string mode. With caches on, plans are kept per text, and each piece
 * keeps a few substitution templates, each made for one scope; a template either computes a number
 * from the variables' values or writes the text. Every append checks valueLengthLimit and throws
 * kOverflow before growing past it. AppendInPlace extends a variable's own value when the text
 * begins with that variable.
 */
#include "interpreter/core/value_evaluation.h"

#include <algorithm>
#include <optional>

#include "interpreter/core/date_time_text.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/variables/substitution.h"
#include "numbers/number_conversions.h"
#include "numbers/value_numbers.h"
#include "platform/error_numbers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// The value made so far is `base` characters longer than result (its start is elsewhere); one
// that would grow beyond the limit fails with overflow before it is made.
void AppendWithinLimit(std::string& result, std::string_view more, size_t base, size_t limit) {
  // Example: base 10, a result of 5 and 6 more characters against a limit of 20 make 21, so it
  // throws and result stays unchanged.
  if (base + result.size() + more.size() > limit) throw NumberedError(kOverflow, {});
  result += more;
}

void ReplaceNamedConstants(Interpreter& interpreter, Piece& piece) {
  // An explicit length of 1, since "\0" read as a C string would be empty.
  piece.Replace("DLGCANCEL", std::string_view("\0", 1));
  // The date text is made only when the piece can hold an N and its upper-cased text contains NOW.
  if (piece.MayHold('N') && piece.upper().find("NOW") != std::string::npos)
    piece.Replace("NOW", GeneralDateTimeNow(interpreter.settings));
  piece.Replace("CRLF", "\r\n");
  piece.Replace("NEWLINE", "\r\n");
  piece.Replace("CR", "\r");
  piece.Replace("LF", "\n");
  piece.Replace("TAB", "\t");
  piece.Replace("APPPATH", interpreter.appPath);
}

// The number of a piece that is its sole variable's value, kept as a whole number whose digits
// computing would leave as they are (a piece of one such literal is worked out by NumberOfWholes).
std::optional<int64_t> SoleWholeOf(const SubstitutionTemplate& substitution, const VariableList& publics,
                                   const VariableList& frame) {
  const VariableRecord* sole = substitution.SoleVariable(publics, frame);
  if (!sole) return std::nullopt;
  const std::optional<int64_t>& whole = sole->Whole();
  // Negative wholes and wholes above kLargestKeptWhole are not used, so the caller goes on to the
  // other computations.
  return whole && *whole >= 0 && *whole <= kLargestKeptWhole ? whole : std::nullopt;
}

std::string Compute(Interpreter& interpreter, const std::string& piece) {
  // A whole number the evaluator would leave unchanged is returned as it is, without evaluating.
  if (KeptWholeNumber(piece)) return piece;
  CExpressionEvaluator& evaluator = interpreter.evaluator;
  // A copy is made only when there is a dot; each dot becomes the settings' decimal separator
  // before evaluation.
  if (piece.find('.') == std::string::npos) {
    evaluator.SetExpression(Trim(piece));
  } else {
    std::string expression = piece;
    std::replace(expression.begin(), expression.end(), '.', interpreter.settings.decimalSeparator);
    evaluator.SetExpression(Trim(expression));
  }
  const double value = evaluator.Evaluate();
  // A piece the evaluator cannot work out stays as its text.
  if (evaluator.Failed()) return piece;
  return NumberText(value, interpreter.settings);
}

// A substituted piece is computed when it stayed numeric, outside string mode.
void AppendSubstituted(Interpreter& interpreter, const std::string& text, bool numeric, std::string& result,
                       size_t base) {
  const size_t limit = interpreter.valueLengthLimit;
  if (!numeric || interpreter.stringMode)
    AppendWithinLimit(result, text, base, limit);
  else
    AppendWithinLimit(result, Compute(interpreter, text), base, limit);
}

void AppendSubstitutedTheOrdinaryWay(Interpreter& interpreter, std::string_view text, std::string& result,
                                     size_t base) {
  // No kept work is used: a fresh Piece gets constants replaced and variables substituted on every
  // call.
  Piece piece(text, interpreter.valueLengthLimit);
  ReplaceNamedConstants(interpreter, piece);
  const bool numeric =
      SubstituteVariables(interpreter.store.publics(), interpreter.store.TopFrame(), piece, interpreter.settings);
  AppendSubstituted(interpreter, piece.text(), numeric, result, base);
}

std::optional<SubstitutionTemplate> MadeTemplate(Interpreter& interpreter, PlannedPiece& planned) {
  Piece piece(planned.text, interpreter.valueLengthLimit);
  // A piece naming the time is marked so that it is never templated; its value changes with
  // nothing else changing.
  if (piece.upper().find("NOW") != std::string::npos) {
    planned.changesByItself = true;
    return std::nullopt;
  }
  ReplaceNamedConstants(interpreter, piece);
  return SubstitutionTemplate::Make(piece, interpreter.store.publics(), interpreter.store.TopFrame(),
                                    interpreter.valueLengthLimit);
}

// The piece's template for the names in scope now, made when the piece first meets them; nullptr
// for a piece naming the time.
const SubstitutionTemplate* TemplateFor(Interpreter& interpreter, PlannedPiece& planned) {
  // Choice of template, in this order. A piece naming the time gets none. While ordinaryUsesLeft
  // counts down, the ordinary way is used. A kept template made for the current scope is returned,
  // but an unmade one is remade every kRetriedAfter-th use. When kMadeInARow scopes in a row find
  // none, the piece switches to the ordinary way for kOrdinaryUses calls. Otherwise a new template
  // replaces the slots in turn: the (kKeptTemplates+1)th scope replaces slot 0.
  if (planned.changesByItself) return nullptr;
  if (planned.ordinaryUsesLeft > 0) {
    --planned.ordinaryUsesLeft;
    return nullptr;
  }
  const VariableList& publics = interpreter.store.publics();
  const VariableList& frame = interpreter.store.TopFrame();
  for (std::optional<SubstitutionTemplate>& kept : planned.substitutions) {
    if (!kept || !kept->MadeFor(publics, frame)) continue;
    planned.madeInARow = 0;
    if (kept->Made() || ++planned.unmadeUses % PlannedPiece::kRetriedAfter != 0) return &*kept;
    kept = MadeTemplate(interpreter, planned);
    // When remaking returns none, the slot is emptied and this use goes the ordinary way.
    return kept ? &*kept : nullptr;
  }
  if (++planned.madeInARow > PlannedPiece::kMadeInARow) {
    planned.madeInARow = 0;
    planned.ordinaryUsesLeft = PlannedPiece::kOrdinaryUses;
    return nullptr;
  }
  std::optional<SubstitutionTemplate>& made =
      planned.substitutions[planned.nextReplaced++ % PlannedPiece::kKeptTemplates];
  made = MadeTemplate(interpreter, planned);
  return made ? &*made : nullptr;
}

enum class TemplateUse : uint8_t { kRuledOut, kAppended, kComputed };

// The piece through its template: its text appended to result, or its number computed from the
// values' numbers; nothing done when the values rule the template out.
TemplateUse UseTemplate(Interpreter& interpreter, const SubstitutionTemplate& substitution, std::string& result,
                        size_t base, double& computed) {
  const VariableList& publics = interpreter.store.publics();
  const VariableList& frame = interpreter.store.TopFrame();
  // Outside string mode a number worked out from the variables' whole numbers is tried first,
  // without writing any text.
  if (!interpreter.stringMode) {
    if (const std::optional<double> number = substitution.NumberOfWholes(
            publics, frame, interpreter.settings, interpreter.valueLengthLimit, interpreter.computationStack)) {
      computed = *number;
      return TemplateUse::kComputed;
    }
  }
  bool numeric = false;
  // Values the template does not fit make the caller take the ordinary way.
  if (!substitution.Applies(publics, frame, interpreter.settings, interpreter.valueLengthLimit, numeric))
    return TemplateUse::kRuledOut;
  if (numeric && !interpreter.stringMode) {
    if (const std::optional<int64_t> whole = SoleWholeOf(substitution, publics, frame)) {
      computed = static_cast<double>(*whole);
      return TemplateUse::kComputed;
    }
    std::optional<double> number;
    // Both the success flag and a number are needed; success without a number falls through to
    // writing the text.
    if (substitution.ComputeDirectly(publics, frame, interpreter.settings, interpreter.computationStack, number) &&
        number) {
      computed = *number;
      return TemplateUse::kComputed;
    }
  }
  // The text is written into the interpreter's substitutedPiece, shared by every call, so it is
  // appended before any other piece is written.
  std::string& text = interpreter.substitutedPiece;
  substitution.Write(publics, frame, text);
  AppendSubstituted(interpreter, text, numeric, result, base);
  return TemplateUse::kAppended;
}

// Appends the piece's value to result. A caller that takes numbers gets a piece computed from its
// values' numbers in `number` instead, its text unwritten.
void AppendPiece(Interpreter& interpreter, PlannedPiece& planned, std::string& result, size_t base,
                 std::optional<double>* number = nullptr) {
  // A quoted piece has no constants or variables replaced.
  if (planned.quoted) {
    AppendWithinLimit(result, planned.text, base, interpreter.valueLengthLimit);
    return;
  }
  // With caches off, every unquoted piece goes the ordinary way.
  const SubstitutionTemplate* substitution = interpreter.caches ? TemplateFor(interpreter, planned) : nullptr;
  double computed = 0;
  switch (substitution ? UseTemplate(interpreter, *substitution, result, base, computed) : TemplateUse::kRuledOut) {
    case TemplateUse::kRuledOut:
      AppendSubstitutedTheOrdinaryWay(interpreter, planned.text, result, base);
      break;
    case TemplateUse::kAppended:
      break;
    case TemplateUse::kComputed:
      // A caller taking numbers gets the number unwritten; any other caller gets its text appended
      // under the limit.
      if (number)
        *number = computed;
      else
        AppendWithinLimit(result, NumberText(computed, interpreter.settings), base, interpreter.valueLengthLimit);
      break;
  }
}

}  // namespace

// With caches off, a fresh plan is made on each call. With caches on, the plan is the one kept for
// the text, or the line's remembered one. Only a single-piece plan can yield a number, kept as
// made.whole when it is a whole number and the limit can hold the longest whole text; otherwise
// its text is appended under the limit.
MadeValue MakeValue(Interpreter& interpreter, std::string_view text, RememberedPlan* remembered) {
  MadeValue made;
  if (!interpreter.caches) {
    ValuePlan plan = PlanValue(text);
    for (PlannedPiece& piece : plan.pieces) AppendPiece(interpreter, piece, made.text, 0);
    return made;
  }
  ValuePlan& plan = remembered ? interpreter.valuePlans.For(text, *remembered) : interpreter.valuePlans.For(text);
  if (plan.pieces.size() != 1) {
    for (PlannedPiece& piece : plan.pieces) AppendPiece(interpreter, piece, made.text, 0);
    return made;
  }
  std::optional<double> number;
  AppendPiece(interpreter, plan.pieces[0], made.text, 0, &number);
  if (!number) return made;
  const std::optional<int64_t> whole = WrittenAsWhole(*number);
  if (whole && interpreter.valueLengthLimit >= MadeValue::kLongestWholeText)
    made.whole = whole;
  else
    AppendWithinLimit(made.text, NumberText(*number, interpreter.settings), 0, interpreter.valueLengthLimit);
  return made;
}

std::string EvaluateValue(Interpreter& interpreter, std::string_view text, RememberedPlan* remembered) {
  return MakeValue(interpreter, text, remembered).Text();
}

// With caches on the variable keeps the number itself; with caches off it keeps only the number's
// text.
void SetComputedNumber(Interpreter& interpreter, VariableRecord& variable, double value) {
  if (interpreter.caches)
    variable.SetNumber(value, interpreter.settings);
  else
    variable.SetValue(NumberText(value, interpreter.settings));
}

// A textual pre-check. Name "s" with text "S & x" passes, since the text before the first '&' is
// trimmed and compared ignoring case; "t & s" and a text with no '&' fail.
bool MayAppendInPlace(std::string_view name, std::string_view text) {
  const size_t firstEnd = text.find('&');
  return firstEnd != std::string_view::npos && EqualsIgnoringCase(Trim(text.substr(0, firstEnd)), name);
}

namespace {

// The rest of the text added to target's value when its first piece is target's value itself,
// unchanged and not computed.
bool AppendToValue(Interpreter& interpreter, VariableRecord* target, ValuePlan& plan) {
  // An empty value or a quoted first piece returns false, and the caller assigns the usual way.
  if (!target || target->value().empty()) return false;
  if (plan.pieces.empty() || plan.pieces[0].quoted) return false;
  // This call counts as a use of the first piece, so it advances that piece's counters as
  // AppendPiece would.
  const SubstitutionTemplate* first = TemplateFor(interpreter, plan.pieces[0]);
  const VariableList& publics = interpreter.store.publics();
  const VariableList& frame = interpreter.store.TopFrame();
  if (!first || first->SoleVariable(publics, frame) != target) return false;
  // The first piece would come to the value itself: it must not be computed, and nothing may be
  // found in it.
  bool numeric = false;
  if (!first->Applies(publics, frame, interpreter.settings, interpreter.valueLengthLimit, numeric)) return false;
  if (numeric && !interpreter.stringMode) return false;
  std::string more;
  // Each piece is checked against the whole value: with 95 characters held, a limit of 100 and 6
  // more, kOverflow is thrown before AppendValue, leaving the variable unchanged.
  for (size_t k = 1; k < plan.pieces.size(); ++k) AppendPiece(interpreter, plan.pieces[k], more, target->value().size());
  target->AppendValue(more);
  return true;
}

}  // namespace

// Requires caches and the textual pre-check, then finds the assigned variable by name and the plan
// kept for the text.
bool AppendInPlace(Interpreter& interpreter, std::string_view name, std::string_view text) {
  if (!interpreter.caches || !MayAppendInPlace(name, text)) return false;
  VariableRecord* target = interpreter.store.AssignedVariable(name);
  return target && !target->value().empty() && AppendToValue(interpreter, target, interpreter.valuePlans.For(text));
}

// Finds the variable through the line's remembered place and takes the plan from the line's
// remembered plan.
bool AppendInPlace(Interpreter& interpreter, std::string_view name, std::string_view text, RememberedPlan& plan,
                   RememberedPlace& place) {
  VariableRecord* target = interpreter.store.AssignedVariable(name, place);
  return target && !target->value().empty() && AppendToValue(interpreter, target, interpreter.valuePlans.For(text, plan));
}

}  // namespace zelta
