// A value text cut into its pieces at every "&" outside double quotes (pieces after the last of
// kMaxValuePieces are dropped): a quoted piece is a literal, any other piece is substituted. The
// plans of the texts a program evaluates are kept, each piece with its substitution template.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interpreter/core/variables/substitution_template.h"

namespace zelta {

struct PlannedPiece {
  // Templates kept for the different names in scope a piece meets (a function's frame before and
  // after its locals are declared); the oldest one gives way to a new one.
  static constexpr size_t kKeptTemplates = 4;
  // A template that did not apply because of the values when it was made is made again after
  // this many uses.
  static constexpr uint32_t kRetriedAfter = 16;
  // Templates made one after another with none of them used again mean that the names in scope
  // keep changing (a loop that declares a variable on each pass): after this many the piece is
  // substituted the ordinary way for its next kOrdinaryUses uses, then templates are tried again.
  static constexpr uint32_t kMadeInARow = 4;
  static constexpr uint32_t kOrdinaryUses = 64;

  bool quoted = false;
  std::string text;  // a literal's content between its quotes, or the piece as written, trimmed
  std::array<std::optional<SubstitutionTemplate>, kKeptTemplates> substitutions;
  uint8_t nextReplaced = 0;
  uint32_t unmadeUses = 0;
  uint32_t madeInARow = 0;
  uint32_t ordinaryUsesLeft = 0;
  // Set when the piece names a constant whose value changes by itself (the time): no template.
  bool changesByItself = false;
};

struct ValuePlan {
  std::vector<PlannedPiece> pieces;
};

ValuePlan PlanValue(std::string_view text);

// The plan of a text that does not change (a program line's), kept by its user so that the plan is
// found again without hashing the text; it stands until the plans are let go.
struct RememberedPlan {
  ValuePlan* plan = nullptr;
  uint32_t generation = 0;
};

// Plans by their value text. A program's texts are few; texts made while it runs could be
// endless, so the plans are let go when they grow past a bound.
class ValuePlans {
 public:
  // The plan of text; it stays valid until the next call.
  ValuePlan& For(std::string_view text);
  // The same, found through what was remembered of text when that still stands.
  ValuePlan& For(std::string_view text, RememberedPlan& remembered) {
    if (remembered.plan && remembered.generation == generation_) return *remembered.plan;
    return Remember(text, remembered);
  }

 private:
  ValuePlan& Remember(std::string_view text, RememberedPlan& remembered);

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, ValuePlan, TextHash, std::equal_to<>> plans_;
  uint32_t generation_ = 0;  // counts the times the plans were let go
};

}  // namespace zelta
