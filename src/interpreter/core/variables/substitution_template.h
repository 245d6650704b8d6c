// What substituting the variables into one piece comes to, worked out once and reused: the text
// between the names as literals, and for each name found the variable whose value goes there.
//
// It is made for the names of both scopes as they stand (their shapes), and it gives exactly what
// SubstituteVariables gives while the shapes of both scopes are the same (the same names in the
// same order) and no name substituted after a value can be found touching that value: the value
// is not empty, holds no first character of such a name (so none begins inside it), and does not
// begin with a character that would go on a name begun in the text to its left. When the values
// rule it out, Applies says so and the caller substitutes the ordinary way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/core/evaluator/compiled_expression.h"
#include "interpreter/core/variables/piece.h"
#include "interpreter/core/variables/variable_store.h"
#include "text/regional_settings.h"

namespace zelta {

class SubstitutionTemplate {
 public:
  // Worked out from a piece whose named constants are already substituted. A piece in which a
  // name is found touching a value of an earlier name, or whose text grows beyond lengthLimit,
  // makes a template that does not apply.
  static SubstitutionTemplate Make(const Piece& piece, const VariableList& publics, const VariableList& frame,
                                   size_t lengthLimit);

  bool MadeFor(const VariableList& publics, const VariableList& frame) const {
    return publics.shape() == publicShape_ && frame.shape() == frameShape_;
  }
  // False when names were found in the values as they were when it was made.
  bool Made() const { return applies_; }
  // Whether the template gives the substitution for the values as they are now, and then whether
  // the piece stays numeric; false when the values rule it out or a step would pass lengthLimit.
  bool Applies(const VariableList& publics, const VariableList& frame, const RegionalSettings& settings,
               size_t lengthLimit, bool& numeric) const;
  // The computed piece outside string mode, worked out from its values' numbers alone when every
  // value is a whole number not below 0 kept as a number and standing where its digits are safe,
  // with room for the longest such text (the template then applies and the piece stays numeric);
  // nothing when a value is otherwise or the piece must be computed from its text. A piece that is
  // one such value or one literal of kept digits is that number.
  std::optional<double> NumberOfWholes(const VariableList& publics, const VariableList& frame,
                                       const RegionalSettings& settings, size_t lengthLimit, ValueStack& stack) const;
  // The substituted text, for a template that applies.
  void Write(const VariableList& publics, const VariableList& frame, std::string& text) const;
  // For a template that applies and a piece that stays numeric: the piece's computed value worked
  // out from the values' numbers, without making its text, when every value is an unsigned number
  // that stands as an operand of its own; false when the text must be made and computed instead.
  // `computed` holds nothing when the computation fails (the piece then stays its text).
  bool ComputeDirectly(const VariableList& publics, const VariableList& frame, const RegionalSettings& settings,
                       ValueStack& stack, std::optional<double>& computed) const;
  // The variable when the whole piece is the value of one variable and nothing else.
  const VariableRecord* SoleVariable(const VariableList& publics, const VariableList& frame) const;
 private:
  friend class TemplateMaker;

  struct Slot {
    bool isPublic;
    uint32_t index;       // of the variable in its scope
    std::string matched;  // the text the name replaced, as written
    CharacterSet laterFirsts;  // the first characters of the names substituted after this one
    // The characters that, first in the value, would go on one of those names begun to its left.
    CharacterSet leftJoins;
    // Set when neither of those holds a digit or "-": a whole number's text is then safe here.
    bool takesWholes = false;
  };
  // A literal, or the value of slots_[slot] when slot is set.
  struct Part {
    std::string literal;
    int32_t slot = -1;
  };

  const VariableRecord& VariableOf(const Slot& slot, const VariableList& publics, const VariableList& frame) const {
    return slot.isPublic ? publics[slot.index] : frame[slot.index];
  }
  bool StaysWithin(const VariableList& publics, const VariableList& frame, size_t lengthLimit) const;
  // The compiled piece; it is compiled on the first call.
  const CompiledExpression* Program(const RegionalSettings& settings) const {
    if (!programTried_) CompileProgram(settings);
    return program_ ? &*program_ : nullptr;
  }
  void CompileProgram(const RegionalSettings& settings) const;

  NameShape publicShape_ = 0;
  NameShape frameShape_ = 0;
  bool applies_ = false;
  size_t startLength_ = 0;  // of the piece before any name is substituted
  std::optional<int64_t> literalWhole_;  // of a piece that is one literal of kept digits
  std::vector<Part> parts_;
  std::vector<Slot> slots_;
  // The piece as an expression with the values as open operands: compiled when first computed,
  // nothing when its values do not stand as operands of their own.
  mutable std::optional<CompiledExpression> program_;
  mutable bool programTried_ = false;
  mutable std::vector<double> operands_;  // one for each slot
};

}  // namespace zelta
