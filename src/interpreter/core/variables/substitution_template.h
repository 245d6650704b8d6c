// What substituting the variables into one piece comes to, worked out once and reused: the text
// between the names as literals, and for each name found the variable whose value goes there.
//
// It is made for the names of both scopes as they stand (their shapes), and it gives exactly what
// SubstituteVariables gives while
//   - the shapes of both scopes are the same (the same names in the same order), and
//   - every value that goes into the text is not empty and shares no character with any name
//     substituted after its own, so no later name can be found in it or across its ends.
// When the values rule it out, Apply says so and the caller substitutes the ordinary way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/core/variables/piece.h"
#include "interpreter/core/variables/variable_store.h"
#include "text/regional_settings.h"

namespace zelta {

class SubstitutionTemplate {
 public:
  // Worked out from a piece whose named constants are already substituted. A piece in which a
  // name would be found inside a value of an earlier name makes a template that never applies.
  static SubstitutionTemplate Make(const Piece& piece, const VariableList& publics, const VariableList& frame);

  bool MadeFor(const VariableList& publics, const VariableList& frame) const {
    return publics.shape() == publicShape_ && frame.shape() == frameShape_;
  }
  // Whether the template gives the substitution for the values as they are now, and then whether
  // the piece stays numeric; false when the values rule it out or a step would pass lengthLimit.
  bool Applies(const VariableList& publics, const VariableList& frame, const RegionalSettings& settings,
               size_t lengthLimit, bool& numeric) const;
  // The substituted text, for a template that applies.
  void Write(const VariableList& publics, const VariableList& frame, std::string& text) const;
  bool Apply(const VariableList& publics, const VariableList& frame, const RegionalSettings& settings,
             size_t lengthLimit, std::string& text, bool& numeric) const {
    if (!Applies(publics, frame, settings, lengthLimit, numeric)) return false;
    Write(publics, frame, text);
    return true;
  }
  // The variable when the whole piece is the value of one variable and nothing else.
  const VariableRecord* SoleVariable(const VariableList& publics, const VariableList& frame) const;

 private:
  struct Slot {
    bool isPublic;
    uint32_t index;       // of the variable in its scope
    uint32_t order;       // of the variable among both scopes: publics first
    std::string matched;  // the text the name replaced, as written
    CharacterSet laterNames;  // the characters of every name substituted after this one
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

  NameShape publicShape_ = 0;
  NameShape frameShape_ = 0;
  bool applies_ = false;
  size_t startLength_ = 0;  // of the piece before any name is substituted
  std::vector<Part> parts_;
  std::vector<Slot> slots_;
};

}  // namespace zelta
