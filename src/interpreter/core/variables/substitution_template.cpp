#include "interpreter/core/variables/substitution_template.h"

#include <algorithm>
#include <optional>

#include "text/cp1251_case.h"

namespace zelta {
namespace {

// A variable as substitution reaches it: its scope and place there, in the order of both scopes.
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

// later[k]: the characters of the names after the k-th variable.
std::vector<CharacterSet> LaterNames(const std::vector<ScopedVariable>& order) {
  std::vector<CharacterSet> later(order.size());
  CharacterSet after;
  for (size_t k = order.size(); k-- > 0;) {
    later[k] = after;
    after.AddAll(CharacterSet::Of(order[k].record->name));
  }
  return later;
}

// The text being substituted while the template is made: literals of the piece and values put in.
struct Segment {
  std::string text;
  std::string upper;
  int32_t slot = -1;  // set for a value
};

struct Occurrence {
  size_t segment;
  size_t offset;
};

// Where the name occurs in the segments, left to right as a substitution finds it; nothing when
// an occurrence reaches into a value or across a literal's end.
std::optional<std::vector<Occurrence>> Occurrences(const std::vector<Segment>& segments, std::string_view name) {
  std::string whole;
  std::vector<size_t> starts;
  for (const Segment& segment : segments) {
    starts.push_back(whole.size());
    whole += segment.upper;
  }
  std::vector<Occurrence> found;
  for (size_t at = whole.find(name); at != std::string::npos; at = whole.find(name, at + name.size())) {
    const size_t segment = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    const size_t offset = at - starts[segment];
    if (segments[segment].slot >= 0 || offset + name.size() > segments[segment].upper.size()) return std::nullopt;
    found.push_back({segment, offset});
  }
  return found;
}

// Cuts the literal of each occurrence (right to left, so earlier places stay valid) around a value
// segment for slots firstSlot, firstSlot + 1, ... in the order of the occurrences.
void PutValues(std::vector<Segment>& segments, const std::vector<Occurrence>& found, size_t nameLength,
               const VariableRecord& variable, int32_t firstSlot) {
  for (size_t k = found.size(); k-- > 0;) {
    const Segment literal = segments[found[k].segment];
    const size_t rightStart = found[k].offset + nameLength;
    std::vector<Segment> cut;
    if (found[k].offset > 0)
      cut.push_back({literal.text.substr(0, found[k].offset), literal.upper.substr(0, found[k].offset)});
    cut.push_back({variable.value(), ToUpper(variable.value()), firstSlot + static_cast<int32_t>(k)});
    if (rightStart < literal.text.size())
      cut.push_back({literal.text.substr(rightStart), literal.upper.substr(rightStart)});
    const auto at = segments.begin() + static_cast<std::ptrdiff_t>(found[k].segment);
    segments.insert(segments.erase(at), cut.begin(), cut.end());
  }
}

}  // namespace

SubstitutionTemplate SubstitutionTemplate::Make(const Piece& piece, const VariableList& publics,
                                                const VariableList& frame) {
  SubstitutionTemplate made;
  made.publicShape_ = publics.shape();
  made.frameShape_ = frame.shape();
  made.startLength_ = piece.text().size();
  const std::vector<ScopedVariable> order = InSubstitutionOrder(publics, frame);
  const std::vector<CharacterSet> later = LaterNames(order);
  std::vector<Segment> segments{{piece.text(), piece.upper()}};
  for (uint32_t k = 0; k < order.size(); ++k) {
    const std::string& name = order[k].record->name;
    if (name.empty()) continue;
    const std::optional<std::vector<Occurrence>> found = Occurrences(segments, name);
    if (!found) return made;
    const auto firstSlot = static_cast<int32_t>(made.slots_.size());
    for (const Occurrence& occurrence : *found) {
      const Segment& literal = segments[occurrence.segment];
      made.slots_.push_back({order[k].isPublic, order[k].index, k, literal.text.substr(occurrence.offset, name.size()),
                             later[k]});
    }
    PutValues(segments, *found, name.size(), *order[k].record, firstSlot);
  }
  for (Segment& segment : segments) made.parts_.push_back({segment.slot >= 0 ? std::string() : std::move(segment.text), segment.slot});
  made.applies_ = true;
  return made;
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
    if (variable.value().empty() || variable.Characters().SharesAny(slot.laterNames)) return false;
    longest += variable.value().size();
  }
  if (longest > lengthLimit && !StaysWithin(publics, frame, lengthLimit)) return false;
  numeric = true;
  for (const Slot& slot : slots_) {
    const VariableRecord& variable = VariableOf(slot, publics, frame);
    if (numeric && variable.value() != slot.matched) numeric = variable.HoldsNumber(settings);
  }
  return true;
}

void SubstitutionTemplate::Write(const VariableList& publics, const VariableList& frame, std::string& text) const {
  text.clear();
  for (const Part& part : parts_)
    text += part.slot < 0 ? part.literal : VariableOf(slots_[static_cast<size_t>(part.slot)], publics, frame).value();
}

const VariableRecord* SubstitutionTemplate::SoleVariable(const VariableList& publics, const VariableList& frame) const {
  if (!applies_ || parts_.size() != 1 || parts_[0].slot < 0) return nullptr;
  return &VariableOf(slots_[0], publics, frame);
}

}  // namespace zelta
