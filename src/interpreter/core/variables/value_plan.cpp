/*
 * Cuts value texts into planned pieces and keeps the plans by text: PieceCutter hands out the
 * cuts, PlanValue trims each one and marks its literals, and ValuePlans caches whole plans,
 * starting a new generation whenever it empties the cache.
 */
#include "interpreter/core/variables/value_plan.h"

#include "limits/limits.h"
#include "text/trim.h"

namespace zelta {
namespace {

constexpr size_t kKeptPlans = 4096;

// Cuts at every "&" outside double quotes, one piece at a time.
class PieceCutter {
 public:
  explicit PieceCutter(std::string_view text) : text_(text) {}

  // The next piece; false when there is none left.
  bool Next(std::string_view& piece) {
    // quoted_ carries over from one call to the next, so an "&" between quotes, as in "a&b", stays
    // inside its piece.
    if (done_ || count_ == kMaxValuePieces) return false;
    ++count_;
    for (size_t i = start_; i < text_.size(); ++i) {
      if (text_[i] == '"') quoted_ = !quoted_;
      if (text_[i] == '&' && !quoted_) {
        piece = text_.substr(start_, i - start_);
        start_ = i + 1;
        return true;
      }
    }
    // The text after the last "&" is empty when the text ends with one; PlanValue then drops it as
    // an empty piece.
    piece = text_.substr(start_);
    done_ = true;
    return true;
  }

 private:
  std::string_view text_;
  size_t start_ = 0;
  size_t count_ = 0;
  bool quoted_ = false;
  bool done_ = false;
};

}  // namespace

ValuePlan PlanValue(std::string_view text) {
  ValuePlan plan;
  PieceCutter cutter(text);
  for (std::string_view cut; cutter.Next(cut);) {
    const std::string_view trimmed = Trim(cut);
    if (trimmed.empty()) continue;
    // A trimmed piece of one quote character alone both begins and ends with a quote but is
    // shorter than 2, so it takes neither branch and is dropped.
    if (trimmed.front() != '"' || trimmed.back() != '"') {
      plan.pieces.emplace_back().text = trimmed;
    } else if (trimmed.size() >= 2) {
      PlannedPiece& literal = plan.pieces.emplace_back();
      literal.quoted = true;
      literal.text = trimmed.substr(1, trimmed.size() - 2);
    }
  }
  return plan;
}

ValuePlan& ValuePlans::For(std::string_view text) {
  if (const auto found = plans_.find(text); found != plans_.end()) return found->second;
  // Emptying the cache invalidates every plan reference handed out earlier, so generation_ moves
  // on and each older RememberedPlan is looked up again.
  if (plans_.size() >= kKeptPlans) {
    plans_.clear();
    ++generation_;
  }
  return plans_.emplace(std::string(text), PlanValue(text)).first->second;
}

ValuePlan& ValuePlans::Remember(std::string_view text, RememberedPlan& remembered) {
  ValuePlan& plan = For(text);
  remembered = {&plan, generation_};
  return plan;
}

}  // namespace zelta
