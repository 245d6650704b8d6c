// The variable store: the public variable table, which lives as long as the program, and one call
// frame per running function call. Every value is a text; names are upper-cased.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interpreter/core/variables/character_set.h"
#include "text/regional_settings.h"

namespace zelta {

// A value as a statement made it: a text, or a whole number whose text (its plain digits, as
// NumberText writes it) is written only when it is asked for.
struct MadeValue {
  // The longest text of a whole number kept as a number: a sign and fifteen digits.
  static constexpr size_t kLongestWholeText = 16;

  std::string text;
  std::optional<int64_t> whole;

  // The value's text, the whole number's written as NumberText writes it.
  std::string Text() &&;
  std::string Text() const&;
};

class VariableRecord {
 public:
  const std::string& value() const;
  // The value as a whole number, when it was set as one.
  const std::optional<int64_t>& Whole() const { return whole_; }
  void SetValue(std::string_view value) {
    value_.assign(value);
    Forget();
  }
  void SetValue(std::string&& value) {
    value_ = std::move(value);
    Forget();
  }
  void SetValue(MadeValue&& value);
  // The value that NumberText writes for the number, kept as the number while it is a whole one.
  void SetNumber(double value, const RegionalSettings& settings);
  // Adds more to the end of the value, keeping the storage it has.
  void AppendValue(std::string_view more);

  // The upper-cased characters of the value, worked out once per value.
  const CharacterSet& Characters() const;
  // Whether the value holds a number in the regional format; worked out once per value (a
  // program's regional settings do not change while it runs).
  bool HoldsNumber(const RegionalSettings& settings) const;

  std::string name;
  std::string loopName;  // set by FOR; nothing reads it
  int32_t loopStart = 0;
  int32_t loopEnd = 0;
  int32_t loopStep = 0;
  int32_t loopLine = 0;  // the FOR line that NEXT goes back to

 private:
  void Forget() {
    whole_.reset();
    textPending_ = false;
    characters_.reset();
    holdsNumber_.reset();
  }
  void SetWhole(int64_t whole);

  // The text; while textPending_ is set it is still to be written from whole_.
  mutable std::string value_;
  mutable bool textPending_ = false;
  std::optional<int64_t> whole_;
  // What is known of the value: made when first asked, forgotten when it changes.
  mutable std::optional<CharacterSet> characters_;
  mutable std::optional<bool> holdsNumber_;
};

// The last FOR header read in a call.
struct LoopRecord {
  std::string name;
  int32_t start = 0;
  int32_t end = 0;
  int32_t step = 0;
  int32_t line = 0;
};

// The names of a list in their order, as one number: two lists with the same number hold the same
// names in the same order (so a record found at an index in one is at that index in the other).
using NameShape = uint64_t;

// The variables of one scope in the order they were declared. Records are added through the
// store, which keeps each list's shape.
class VariableList {
 public:
  using Records = std::vector<VariableRecord>;
  Records::iterator begin() { return records_.begin(); }
  Records::iterator end() { return records_.end(); }
  Records::const_iterator begin() const { return records_.begin(); }
  Records::const_iterator end() const { return records_.end(); }
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  VariableRecord& operator[](size_t i) { return records_[i]; }
  const VariableRecord& operator[](size_t i) const { return records_[i]; }
  VariableRecord& back() { return records_.back(); }
  NameShape shape() const { return shape_; }

 private:
  friend class VariableStore;
  Records records_;
  NameShape shape_ = 0;  // the shape of no names
};

// Where a name was found among the running call's variables or the public ones, kept by a line
// that looks the same name up again: while both lists have the shapes they had then, the record
// is at the same place.
struct RememberedPlace {
  NameShape frame = 0;
  NameShape publics = 0;
  int32_t index = -1;  // none remembered
  bool inFrame = false;
};

// A line that declares its name when it is missing remembers its last declaration: the shapes of
// the list the name went into and of the public table when it was missing, and the list's shape
// with it added. While both lists have those shapes again the name is missing again, and it is
// added without a search and without working out the new shape.
struct RememberedDeclaration {
  NameShape list = 0;
  NameShape publics = 0;
  NameShape added = 0;
  bool known = false;
};

class VariableStore {
 public:
  VariableStore() = default;
  VariableStore(const VariableStore&) = delete;
  VariableStore& operator=(const VariableStore&) = delete;

  VariableList& publics() { return publics_; }
  const VariableList& publics() const { return publics_; }
  // The frame of the running call; an empty list before the first call.
  VariableList& TopFrame() { return *top_; }
  const VariableList& TopFrame() const { return *top_; }
  int32_t CallDepth() const { return depth_; }

  // A fresh, empty frame on top; frames keep their addresses while deeper ones come and go.
  void OpenFrame();
  void CloseFrame();

  // Declares or sets a variable of the running call / of the public table. The name is
  // upper-cased, with blanks and commas removed.
  void SetLocal(std::string_view name, std::string_view value);
  void SetPublic(std::string_view name, std::string_view value);
  void SetLocal(std::string_view name, MadeValue&& value);
  void SetPublic(std::string_view name, MadeValue&& value);
  // The same for a name already as DeclaredName makes it, by a line that declares it each time.
  void SetLocalDeclared(std::string_view key, MadeValue&& value, RememberedDeclaration& declared);
  void SetPublicDeclared(std::string_view key, MadeValue&& value, RememberedDeclaration& declared);
  // Sets the variable of that name in the running call, else the public one, else declares a local.
  void AssignVariable(std::string_view name, std::string_view value);
  void AssignVariable(std::string_view name, MadeValue&& value);
  // The same for a line that sets the same name each time it runs; `key` is the name as
  // DeclaredName makes it, for the local declared when no variable has the name.
  void AssignVariable(std::string_view name, MadeValue&& value, RememberedPlace& place, std::string_view key,
                      RememberedDeclaration& declared);
  // The record that AssignVariable would set; nullptr when it would declare a local.
  VariableRecord* AssignedVariable(std::string_view name);
  VariableRecord* AssignedVariable(std::string_view name, RememberedPlace& place);
  // The record remembered at place while both lists keep the shapes they had; nullptr otherwise.
  VariableRecord* Remembered(const RememberedPlace& place);
  // The place of a record of the running frame (inFrame) or of the public table, to remember.
  RememberedPlace PlaceOf(const VariableRecord& record, bool inFrame);
  // Stores a loop's state into the public variable of that name, creating it when missing.
  void SetPublicLoop(std::string_view name, const LoopRecord& loop);
  // Adds a record at the end of the list as it is, even when one of that name is there already.
  void Append(VariableList& list, std::string_view name, std::string_view value);
  void Append(VariableList& list, std::string_view name, const MadeValue& value);
  // The same for a name added to the same list each time (a parameter to a new frame).
  void Append(VariableList& list, std::string_view name, const MadeValue& value, RememberedDeclaration& declared);

 private:
  template <typename Value>
  void DeclareOrSet(VariableList& list, std::string_view name, Value&& value);
  template <typename Value>
  void SetDeclared(VariableList& list, std::string_view key, Value&& value);
  void SetDeclared(VariableList& list, std::string_view key, MadeValue&& value, RememberedDeclaration& declared);
  template <typename Value>
  void Assign(VariableRecord* found, std::string_view name, Value&& value);
  NameShape Extended(NameShape shape, std::string_view name);
  // A new record of that name at the end of the list, its value empty.
  VariableRecord& Added(VariableList& list, std::string_view name);
  // The same, the list's shape with the name taken from what was remembered when it holds.
  VariableRecord& Added(VariableList& list, std::string_view name, RememberedDeclaration& declared);
  VariableRecord& Added(VariableList& list, std::string_view name, NameShape shape);
  bool DeclaresAgain(const VariableList& list, const RememberedDeclaration& declared) const {
    return declared.known && list.shape_ == declared.list && publics_.shape_ == declared.publics;
  }

  VariableList publics_;
  std::deque<VariableList> frames_{1};  // frame 0 stands for "no call yet"
  int32_t depth_ = 0;
  VariableList* top_ = &frames_.front();  // frames_[depth_]
  // For each shape made so far (shapes are numbered from 0, the shape of no names), the shapes
  // made from it by one more name. Beyond a bound new shapes get fresh numbers unremembered
  // (lists then share less, and are never confused).
  std::vector<std::vector<std::pair<std::string, NameShape>>> longerShapes_{1};
  NameShape lastShape_ = 0;
};

// A name as declarations store it: upper-cased, blanks and commas removed.
std::string DeclaredName(std::string_view name);

// The first record whose name equals the upper-cased key; nullptr when none.
VariableRecord* FindVariable(VariableList& list, std::string_view upperName);

// Whether name, upper-cased, equals upperName; no copy is made.
bool NameMatches(std::string_view upperName, std::string_view name);
// The first record whose name equals name upper-cased; nullptr when none.
VariableRecord* FindVariableIgnoringCase(VariableList& list, std::string_view name);

}  // namespace zelta
