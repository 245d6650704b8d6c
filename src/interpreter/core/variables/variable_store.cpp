/*
 * Keeps the interpreter's variables: records hold a value as text or as a whole number whose text
 * is made only when read, in a list of publics and a stack of frame lists that are reused from one
 * call to the next. Each list carries a shape number that Extended derives from its previous shape
 * and the name added, so lists built from the same names in the same order share a shape.
 * Remembered places and declarations compare these shapes to skip name searches while the lists
 * are unchanged.
 */
#include "interpreter/core/variables/variable_store.h"

#include <algorithm>

#include "numbers/number_conversions.h"
#include "numbers/value_numbers.h"
#include "text/cp1251_case.h"

namespace zelta {
namespace {

// Shapes remembered by one store; enough for any real program's lists.
constexpr size_t kRememberedShapes = size_t{1} << 16;

}  // namespace

// The whole number's text is made on the first read after SetWhole and kept in value_, so a number
// only computed with need not become text.
const std::string& VariableRecord::value() const {
  if (textPending_) {
    value_ = WholeNumberToText(*whole_);
    textPending_ = false;
  }
  return value_;
}

void VariableRecord::SetWhole(int64_t whole) {
  Forget();
  whole_ = whole;
  textPending_ = true;
  holdsNumber_ = true;  // plain digits, at most 15 of them
}

void VariableRecord::SetValue(MadeValue&& value) {
  if (value.whole)
    SetWhole(*value.whole);
  else
    SetValue(std::move(value.text));
}

void VariableRecord::SetNumber(double value, const RegionalSettings& settings) {
  if (const std::optional<int64_t> whole = WrittenAsWhole(value))
    SetWhole(*whole);
  else
    SetValue(NumberText(value, settings));
}

// value() runs first so that a pending whole number becomes text before more is appended; the
// whole and the numeric flag then no longer hold and are dropped, while a character set already
// built is widened by the new characters instead of being rebuilt.
void VariableRecord::AppendValue(std::string_view more) {
  value();
  value_ += more;
  whole_.reset();
  if (characters_) characters_->AddAll(CharacterSet::UpperOf(more));
  holdsNumber_.reset();
}

const CharacterSet& VariableRecord::Characters() const {
  if (!characters_) characters_ = CharacterSet::UpperOf(value());
  return *characters_;
}

bool VariableRecord::HoldsNumber(const RegionalSettings& settings) const {
  if (!holdsNumber_) holdsNumber_ = zelta::HoldsNumber(value(), settings);
  return *holdsNumber_;
}

std::string MadeValue::Text() && { return whole ? WholeNumberToText(*whole) : std::move(text); }

std::string MadeValue::Text() const& { return whole ? WholeNumberToText(*whole) : text; }

// Declared names are stored upper-cased with blanks and commas removed: "my var,x" is stored as
// "MYVARX".
std::string DeclaredName(std::string_view name) {
  std::string key = ToUpper(name);
  std::erase_if(key, [](char c) { return c == ' ' || c == ','; });
  return key;
}

// The comparison is exact, so upperName must already be in the form DeclaredName gives; the first
// record with that name is found.
VariableRecord* FindVariable(VariableList& list, std::string_view upperName) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const VariableRecord& record) {
    return record.name == upperName;
  });
  return found == list.end() ? nullptr : &*found;
}

// Only name's characters are folded; upperName is taken as already upper-cased, and names of
// different lengths never match.
bool NameMatches(std::string_view upperName, std::string_view name) {
  if (upperName.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (UpperChar(name[i]) != upperName[i]) return false;
  return true;
}

VariableRecord* FindVariableIgnoringCase(VariableList& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const VariableRecord& record) {
    return NameMatches(record.name, name);
  });
  return found == list.end() ? nullptr : &*found;
}

// A frame made by an earlier call at this depth is reused: its records are cleared and its shape
// returns to 0, the shape of an empty list, so it passes through the same shapes as any frame
// declaring the same names.
void VariableStore::OpenFrame() {
  ++depth_;
  if (static_cast<size_t>(depth_) == frames_.size()) frames_.emplace_back();
  top_ = &frames_[static_cast<size_t>(depth_)];
  top_->records_.clear();
  top_->shape_ = 0;
}

// The outermost frame is never closed; a closed frame keeps its records until OpenFrame clears
// them.
void VariableStore::CloseFrame() {
  if (depth_ > 0) top_ = &frames_[static_cast<size_t>(--depth_)];
}

// The value is set into the record found, so a text reuses the room the record's text has.
template <typename Value>
void VariableStore::DeclareOrSet(VariableList& list, std::string_view name, Value&& value) {
  SetDeclared(list, DeclaredName(name), std::forward<Value>(value));
}

template <typename Value>
void VariableStore::SetDeclared(VariableList& list, std::string_view key, Value&& value) {
  VariableRecord* found = FindVariable(list, key);
  if (!found) {
    Append(list, key, std::string_view());
    found = &list.back();
  }
  found->SetValue(std::forward<Value>(value));
}

// Sets the record that AssignedVariable found; none declares a local.
template <typename Value>
void VariableStore::Assign(VariableRecord* found, std::string_view name, Value&& value) {
  // When no record was found the name is neither local nor public, so the assignment declares a
  // local in the top frame.
  if (found) {
    found->SetValue(std::forward<Value>(value));
    return;
  }
  DeclareOrSet(TopFrame(), name, std::forward<Value>(value));
}

void VariableStore::SetLocal(std::string_view name, std::string_view value) { DeclareOrSet(TopFrame(), name, value); }

void VariableStore::SetPublic(std::string_view name, std::string_view value) { DeclareOrSet(publics_, name, value); }

void VariableStore::SetLocal(std::string_view name, MadeValue&& value) { DeclareOrSet(TopFrame(), name, std::move(value)); }

void VariableStore::SetPublic(std::string_view name, MadeValue&& value) { DeclareOrSet(publics_, name, std::move(value)); }

// A name missing from the list in the shapes remembered is missing again: it is added at once.
void VariableStore::SetDeclared(VariableList& list, std::string_view key, MadeValue&& value,
                                RememberedDeclaration& declared) {
  // When DeclaresAgain holds, the name was missing the last time in these shapes, so the search is
  // skipped and the record is added at once.
  VariableRecord* found = DeclaresAgain(list, declared) ? nullptr : FindVariable(list, key);
  (found ? *found : Added(list, key, declared)).SetValue(std::move(value));
}

void VariableStore::SetLocalDeclared(std::string_view key, MadeValue&& value,
                                     RememberedDeclaration& declared) {
  SetDeclared(TopFrame(), key, std::move(value), declared);
}

void VariableStore::SetPublicDeclared(std::string_view key, MadeValue&& value,
                                      RememberedDeclaration& declared) {
  SetDeclared(publics_, key, std::move(value), declared);
}

// The top frame is searched first, so a local hides a public of the same name; the name is
// compared ignoring case, as written, with its blanks and commas kept.
VariableRecord* VariableStore::AssignedVariable(std::string_view name) {
  VariableRecord* found = FindVariableIgnoringCase(TopFrame(), name);
  return found ? found : FindVariableIgnoringCase(publics_, name);
}

VariableRecord* VariableStore::AssignedVariable(std::string_view name, RememberedPlace& place) {
  if (VariableRecord* remembered = Remembered(place)) return remembered;
  if (VariableRecord* found = FindVariableIgnoringCase(TopFrame(), name)) {
    place = PlaceOf(*found, true);
    return found;
  }
  VariableRecord* found = FindVariableIgnoringCase(publics_, name);
  if (found) place = PlaceOf(*found, false);
  return found;
}

// A place holds only while both lists have the shapes they had when it was made: the same shapes
// mean the same names in the same order, so the stored index still names the same record. A
// negative index means nothing was remembered.
VariableRecord* VariableStore::Remembered(const RememberedPlace& place) {
  VariableList& frame = TopFrame();
  if (place.index < 0 || place.frame != frame.shape_ || place.publics != publics_.shape_) return nullptr;
  return &(place.inFrame ? frame : publics_)[static_cast<size_t>(place.index)];
}

RememberedPlace VariableStore::PlaceOf(const VariableRecord& record, bool inFrame) {
  const VariableList& list = inFrame ? TopFrame() : publics_;
  return {TopFrame().shape_, publics_.shape_, static_cast<int32_t>(&record - &list[0]), inFrame};
}

void VariableStore::AssignVariable(std::string_view name, std::string_view value) {
  Assign(AssignedVariable(name), name, value);
}

void VariableStore::AssignVariable(std::string_view name, MadeValue&& value) {
  Assign(AssignedVariable(name), name, std::move(value));
}

void VariableStore::AssignVariable(std::string_view name, MadeValue&& value, RememberedPlace& place,
                                   std::string_view key, RememberedDeclaration& declared) {
  VariableRecord* found = DeclaresAgain(TopFrame(), declared) ? nullptr : AssignedVariable(name, place);
  if (found)
    found->SetValue(std::move(value));
  else
    SetDeclared(TopFrame(), key, std::move(value), declared);
}

void VariableStore::SetPublicLoop(std::string_view name, const LoopRecord& loop) {
  // The name is looked up as a declaration stores it, so a name with blanks or commas finds the
  // variable that SetPublic made for it instead of making one more on every try.
  const std::string key = DeclaredName(name);
  VariableRecord* found = FindVariable(publics_, key);
  if (!found) {
    // SetPublic appends the new record, so back() is the one just made.
    SetPublic(name, std::string_view());
    found = &publics_.back();
  }
  found->loopEnd = loop.end;
  found->loopStart = loop.start;
  found->loopStep = loop.step;
  found->loopName = loop.name;
  found->loopLine = loop.line;
}

void VariableStore::Append(VariableList& list, std::string_view name, std::string_view value) {
  Added(list, name).SetValue(value);
}

// The value is copied because SetValue takes one to move from.
void VariableStore::Append(VariableList& list, std::string_view name, const MadeValue& value) {
  Added(list, name).SetValue(MadeValue(value));
}

void VariableStore::Append(VariableList& list, std::string_view name, const MadeValue& value,
                           RememberedDeclaration& declared) {
  Added(list, name, declared).SetValue(MadeValue(value));
}

// Records are made where they stay: a frame's list keeps its room from one call to the next.
VariableRecord& VariableStore::Added(VariableList& list, std::string_view name) {
  return Added(list, name, Extended(list.shape_, name));
}

VariableRecord& VariableStore::Added(VariableList& list, std::string_view name, RememberedDeclaration& declared) {
  // The shapes seen and the shape the name leads to are stored only when this is not a repeat of
  // the remembered declaration; a repeat reuses declared.added without walking the shape table.
  if (!DeclaresAgain(list, declared)) declared = {list.shape_, publics_.shape_, Extended(list.shape_, name), true};
  return Added(list, name, declared.added);
}

// Every record added changes the list's shape, so places remembered for its earlier shape stop
// matching.
VariableRecord& VariableStore::Added(VariableList& list, std::string_view name, NameShape shape) {
  VariableRecord& record = list.records_.emplace_back();
  record.name = name;
  list.shape_ = shape;
  return record;
}

// A shape and a name lead to the same longer shape each time they meet: frames declaring A then B
// reach the same two shapes on every call, while B then A reaches others. A shape without a table
// entry, or a new shape once the table is full, gets a fresh number that is not recorded.
NameShape VariableStore::Extended(NameShape shape, std::string_view name) {
  if (shape >= longerShapes_.size()) return ++lastShape_;
  for (const auto& [longerName, longer] : longerShapes_[shape])
    if (longerName == name) return longer;
  const NameShape made = ++lastShape_;
  if (longerShapes_.size() < kRememberedShapes) {
    longerShapes_[shape].emplace_back(name, made);
    longerShapes_.emplace_back();
  }
  return made;
}

}  // namespace zelta
