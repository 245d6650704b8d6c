#include "interpreter/core/variables/substitution_template.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "numbers/value_numbers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// A variable as substitution reaches it: its scope and place there.
struct ScopedVariable {
  const VariableRecord* record;
  bool isPublic;
  uint32_t index;
};

std::vector<ScopedVariable> InSubstitutionOrder(const VariableList& publics, const VariableList& frame) {
  std::vector<ScopedVariable> order;
  order.reserve(publics.size() + frame.size());
  for (uint32_t i = 0; i < publics.size(); ++i) order.push_back({&publics[i], true, i});
  for (uint32_t i = 0; i < frame.size(); ++i) order.push_back({&frame[i], false, i});
  return order;
}

// The text being substituted while a template is made: literals of the piece and values put in.
struct Segment {
  std::string text;
  std::string upper;
  int32_t slot = -1;  // set for a value
};

struct Occurrence {
  size_t segment;
  size_t offset;
};

// The segments seen as one text, worked out again whenever a value is put in.
struct SegmentsView {
  // The known text just left of a value, up to the longest name less one character; `open` when it
  // runs into another value before that (what a value holds is not known when the template is used).
  struct Left {
    size_t segment;
    std::string text;
    bool open;
    CharacterSet characters;
  };

  SegmentsView(const std::vector<Segment>& segments, size_t longestName) {
    for (size_t g = 0; g < segments.size(); ++g) {
      starts.push_back(whole.size());
      whole += segments[g].upper;
      if (segments[g].slot >= 0) lefts.push_back(LeftOf(segments, g, longestName - 1));
    }
    characters = CharacterSet::Of(whole);
  }

  static Left LeftOf(const std::vector<Segment>& segments, size_t at, size_t length) {
    Left left{at, {}, false, {}};
    for (size_t g = at; g-- > 0 && left.text.size() < length;) {
      if (segments[g].slot >= 0) {
        left.open = true;
        break;
      }
      left.text.insert(0, segments[g].upper);
    }
    if (left.text.size() > length) left.text.erase(0, left.text.size() - length);
    left.characters = CharacterSet::Of(left.text);
    return left;
  }

  // Where the name occurs, left to right as a substitution finds it; nothing when an occurrence
  // reaches into a value or across a literal's end.
  std::optional<std::vector<Occurrence>> Occurrences(const std::vector<Segment>& segments, std::string_view name) const {
    std::vector<Occurrence> found;
    if (!characters.Holds(static_cast<unsigned char>(name[0]))) return found;
    for (size_t at = whole.find(name); at != std::string::npos; at = whole.find(name, at + name.size())) {
      const auto after = std::upper_bound(starts.begin(), starts.end(), at);
      const size_t segment = static_cast<size_t>(after - starts.begin()) - 1;
      const size_t offset = at - starts[segment];
      if (segments[segment].slot >= 0 || offset + name.size() > segments[segment].upper.size()) return std::nullopt;
      found.push_back({segment, offset});
    }
    return found;
  }

  std::string whole;
  std::vector<size_t> starts;
  CharacterSet characters;
  std::vector<Left> lefts;
};

// Whether name[0, i) may end where a value begins: it is the end of the known text left of the
// value, or that text is the end of it and the rest may lie in a value further left.
bool MayEndLeftOf(std::string_view name, size_t i, std::string_view left, bool open) {
  if (i <= left.size()) return left.substr(left.size() - i) == name.substr(0, i);
  return open && name.substr(i - left.size(), left.size()) == left;
}

// The characters that end an operand token of the expression evaluator.
bool EndsOperand(char c) { return c == ' ' || std::string_view("*/+-%^()").find(c) != std::string_view::npos; }

// An unsigned number written with digits and a decimal point or separator: a single operand token
// whatever its neighbours, once they end operands.
bool IsPlainNumber(std::string_view value, char decimalSeparator) {
  const bool separatorInToken = decimalSeparator == '.' || decimalSeparator == ',';
  return !value.empty() && std::all_of(value.begin(), value.end(), [&](char c) {
           return (c >= '0' && c <= '9') || ((c == '.' || c == decimalSeparator) && separatorInToken);
         });
}

}  // namespace

// Runs the substitution on the piece's text as SubstituteVariables does, keeping apart what came
// from the piece and what came from each variable.
class TemplateMaker {
 public:
  TemplateMaker(const Piece& piece, const VariableList& publics, const VariableList& frame, size_t lengthLimit)
      : lengthLimit_(lengthLimit) {
    made_.publicShape_ = publics.shape();
    made_.frameShape_ = frame.shape();
    made_.startLength_ = piece.text().size();
    segments_.push_back({piece.text(), piece.upper()});
  }

  SubstitutionTemplate Make(const std::vector<ScopedVariable>& order) {
    size_t longestName = 1;
    for (const ScopedVariable& variable : order) longestName = std::max(longestName, variable.record->name.size());
    SegmentsView view(segments_, longestName);
    for (const ScopedVariable& variable : order) {
      const std::string& name = variable.record->name;
      if (name.empty()) continue;
      NoteLaterName(view, name);
      const std::optional<std::vector<Occurrence>> found = view.Occurrences(segments_, name);
      if (!found) return std::move(made_);
      if (found->empty()) continue;
      const size_t grown = view.whole.size() + found->size() * variable.record->value().size();
      if (grown > lengthLimit_) return std::move(made_);
      PutValues(*found, variable);
      view = SegmentsView(segments_, longestName);
    }
    for (Segment& segment : segments_)
      made_.parts_.push_back({segment.slot >= 0 ? std::string() : std::move(segment.text), segment.slot});
    const CharacterSet wholeCharacters = CharacterSet::Of("-0123456789");
    for (SubstitutionTemplate::Slot& slot : made_.slots_)
      slot.takesWholes = !slot.laterFirsts.SharesAny(wholeCharacters) && !slot.leftJoins.SharesAny(wholeCharacters);
    if (made_.parts_.size() == 1 && made_.slots_.empty())
      made_.literalWhole_ = KeptWholeNumber(made_.parts_[0].literal);
    made_.operands_.resize(made_.slots_.size());
    made_.applies_ = true;
    return std::move(made_);
  }

 private:
  // Notes, for every value put in so far, how `name` (substituted next) could touch it.
  void NoteLaterName(const SegmentsView& view, std::string_view name) {
    const auto first = static_cast<unsigned char>(name[0]);
    for (const SegmentsView::Left& left : view.lefts) {
      SubstitutionTemplate::Slot& slot = made_.slots_[static_cast<size_t>(segments_[left.segment].slot)];
      slot.laterFirsts.Add(first);
      const size_t reach = name.size() - 1;
      const bool open = left.open && left.text.size() < reach;
      if (!open && !left.characters.Holds(first)) continue;
      const std::string_view known =
          std::string_view(left.text).substr(left.text.size() > reach ? left.text.size() - reach : 0);
      for (size_t i = 1; i < name.size(); ++i)
        if (MayEndLeftOf(name, i, known, open)) slot.leftJoins.Add(static_cast<unsigned char>(name[i]));
    }
  }

  // Cuts the literals around the occurrences and puts a value in each place, with a slot for it;
  // slots go in the order of the occurrences. One pass over the segments, however many there are.
  void PutValues(const std::vector<Occurrence>& found, const ScopedVariable& variable) {
    const size_t nameLength = variable.record->name.size();
    const auto firstSlot = static_cast<int32_t>(made_.slots_.size());
    for (const Occurrence& occurrence : found)
      made_.slots_.push_back({variable.isPublic, variable.index,
                              segments_[occurrence.segment].text.substr(occurrence.offset, nameLength), {}, {}});
    const std::string upperValue = ToUpper(variable.record->value());
    std::vector<Segment> cut;
    cut.reserve(segments_.size() + 2 * found.size());
    size_t k = 0;
    for (size_t g = 0; g < segments_.size(); ++g) {
      Segment& segment = segments_[g];
      if (k == found.size() || found[k].segment != g) {
        cut.push_back(std::move(segment));
        continue;
      }
      size_t kept = 0;
      for (; k < found.size() && found[k].segment == g; ++k) {
        const size_t at = found[k].offset;
        if (at > kept) cut.push_back({segment.text.substr(kept, at - kept), segment.upper.substr(kept, at - kept)});
        cut.push_back({{}, upperValue, firstSlot + static_cast<int32_t>(k)});
        kept = at + nameLength;
      }
      if (kept < segment.text.size()) cut.push_back({segment.text.substr(kept), segment.upper.substr(kept)});
    }
    segments_ = std::move(cut);
  }

  size_t lengthLimit_;
  SubstitutionTemplate made_;
  std::vector<Segment> segments_;
};

SubstitutionTemplate SubstitutionTemplate::Make(const Piece& piece, const VariableList& publics,
                                                const VariableList& frame, size_t lengthLimit) {
  return TemplateMaker(piece, publics, frame, lengthLimit).Make(InSubstitutionOrder(publics, frame));
}

bool SubstitutionTemplate::StaysWithin(const VariableList& publics, const VariableList& frame,
                                       size_t lengthLimit) const {
  size_t length = startLength_;
  for (const Slot& slot : slots_) {
    length = length - slot.matched.size() + VariableOf(slot, publics, frame).value().size();
    if (length > lengthLimit) return false;
  }
  return true;
}

bool SubstitutionTemplate::Applies(const VariableList& publics, const VariableList& frame,
                                   const RegionalSettings& settings, size_t lengthLimit, bool& numeric) const {
  if (!applies_) return false;
  size_t longest = startLength_;
  for (const Slot& slot : slots_) {
    const VariableRecord& variable = VariableOf(slot, publics, frame);
    if (variable.Whole() && slot.takesWholes) {
      longest += MadeValue::kLongestWholeText;
      continue;
    }
    const std::string& value = variable.value();
    // The value's characters are worked out only when some later name could be found in it.
    if (value.empty() || (!slot.laterFirsts.Empty() && variable.Characters().SharesAny(slot.laterFirsts)) ||
        slot.leftJoins.Holds(static_cast<unsigned char>(UpperChar(value[0]))))
      return false;
    longest += value.size();
  }
  if (longest > lengthLimit && !StaysWithin(publics, frame, lengthLimit)) return false;
  numeric = true;
  for (const Slot& slot : slots_) {
    const VariableRecord& variable = VariableOf(slot, publics, frame);
    if (variable.Whole()) continue;  // holds a number whatever it replaced
    if (numeric && variable.value() != slot.matched) numeric = variable.HoldsNumber(settings);
  }
  return true;
}

std::optional<double> SubstitutionTemplate::NumberOfWholes(const VariableList& publics, const VariableList& frame,
                                                           const RegionalSettings& settings, size_t lengthLimit,
                                                           ValueStack& stack) const {
  if (!applies_ || startLength_ + slots_.size() * MadeValue::kLongestWholeText > lengthLimit) return std::nullopt;
  if (literalWhole_) return static_cast<double>(*literalWhole_);
  const bool soleValue = parts_.size() == 1 && slots_.size() == 1;
  for (size_t k = 0; k < slots_.size(); ++k) {
    const std::optional<int64_t>& whole = VariableOf(slots_[k], publics, frame).Whole();
    if (!slots_[k].takesWholes || !whole || *whole < 0) return std::nullopt;
    if (soleValue) return *whole <= kLargestKeptWhole ? std::optional<double>(*whole) : std::nullopt;
    operands_[k] = static_cast<double>(*whole);
  }
  const CompiledExpression* program = Program(settings);
  return program ? program->Run(operands_, stack) : std::nullopt;
}

void SubstitutionTemplate::Write(const VariableList& publics, const VariableList& frame, std::string& text) const {
  text.clear();
  for (const Part& part : parts_)
    text += part.slot < 0 ? part.literal : VariableOf(slots_[static_cast<size_t>(part.slot)], publics, frame).value();
}

// Computing replaces every "." by the decimal separator first; the literals get it here, the values
// when they are read.
void SubstitutionTemplate::CompileProgram(const RegionalSettings& settings) const {
  programTried_ = true;
  std::string infix;
  bool hasOperator = false;
  for (size_t k = 0; k < parts_.size(); ++k) {
    if (parts_[k].slot < 0) {
      for (const char c : parts_[k].literal) {
        infix += c == '.' ? settings.decimalSeparator : c;
        hasOperator = hasOperator || (c != ' ' && EndsOperand(c));
      }
      continue;
    }
    const bool endedBefore = k == 0 || (parts_[k - 1].slot < 0 && !parts_[k - 1].literal.empty() &&
                                        EndsOperand(parts_[k - 1].literal.back()));
    const bool endedAfter = k + 1 == parts_.size() || (parts_[k + 1].slot < 0 && !parts_[k + 1].literal.empty() &&
                                                       EndsOperand(parts_[k + 1].literal.front()));
    if (!endedBefore || !endedAfter) return;
    infix += CompiledExpression::kOpenOperand;
    infix += std::to_string(parts_[k].slot);
  }
  // A piece with no operator may be a plain number, which computing leaves as it is written.
  if (!hasOperator) return;
  program_ = CompiledExpression::Compile(Trim(infix), settings);
}

bool SubstitutionTemplate::ComputeDirectly(const VariableList& publics, const VariableList& frame,
                                           const RegionalSettings& settings, ValueStack& stack,
                                           std::optional<double>& computed) const {
  const CompiledExpression* program = Program(settings);
  if (!program) return false;
  std::string token;
  for (size_t k = 0; k < slots_.size(); ++k) {
    const VariableRecord& variable = VariableOf(slots_[k], publics, frame);
    // A whole number not below 0 is its plain digits, which read back exactly as it.
    if (const std::optional<int64_t>& whole = variable.Whole(); whole && *whole >= 0) {
      operands_[k] = static_cast<double>(*whole);
      continue;
    }
    const std::string& value = variable.value();
    if (!IsPlainNumber(value, settings.decimalSeparator)) return false;
    std::string_view operandText = value;
    if (value.find('.') != std::string::npos && settings.decimalSeparator != '.') {
      token = value;
      std::replace(token.begin(), token.end(), '.', settings.decimalSeparator);
      operandText = token;
    }
    const std::optional<double> operand = OperandValue(operandText, settings);
    if (!operand) return false;
    operands_[k] = *operand;
  }
  computed = program->Run(operands_, stack);
  return true;
}

const VariableRecord* SubstitutionTemplate::SoleVariable(const VariableList& publics, const VariableList& frame) const {
  if (!applies_ || parts_.size() != 1 || parts_[0].slot < 0) return nullptr;
  return &VariableOf(slots_[0], publics, frame);
}

}  // namespace zelta
