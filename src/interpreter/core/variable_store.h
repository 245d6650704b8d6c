// The variable store: the public variable table, which lives as long as the program, and one call
// frame per running function call. Every value is a text; names are upper-cased.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

struct VariableRecord {
  // A new record: its name and value, no loop state.
  static VariableRecord Named(std::string_view name, std::string_view value) {
    VariableRecord record;
    record.name = name;
    record.value = value;
    return record;
  }

  std::string name;
  std::string value;
  std::string loopName;  // set by FOR; nothing reads it
  int32_t loopStart = 0;
  int32_t loopEnd = 0;
  int32_t loopStep = 0;
  int32_t loopLine = 0;  // the FOR line that NEXT goes back to
};

// The last FOR header read in a call.
struct LoopRecord {
  std::string name;
  int32_t start = 0;
  int32_t end = 0;
  int32_t step = 0;
  int32_t line = 0;
};

using VariableList = std::vector<VariableRecord>;

class VariableStore {
 public:
  VariableList& publics() { return publics_; }
  const VariableList& publics() const { return publics_; }
  // The frame of the running call; an empty list before the first call.
  VariableList& TopFrame() { return frames_[static_cast<size_t>(depth_)]; }
  const VariableList& TopFrame() const { return frames_[static_cast<size_t>(depth_)]; }
  int32_t CallDepth() const { return depth_; }

  // A fresh, empty frame on top; frames keep their addresses while deeper ones come and go.
  void OpenFrame();
  void CloseFrame();

  // Declares or sets a variable of the running call / of the public table. The name is
  // upper-cased, with blanks and commas removed.
  void SetLocal(std::string_view name, std::string_view value);
  void SetPublic(std::string_view name, std::string_view value);
  // Sets the variable of that name in the running call, else the public one, else declares a local.
  void AssignVariable(std::string_view name, std::string_view value);
  // Stores a loop's state into the public variable of that name, creating it when missing.
  void SetPublicLoop(std::string_view name, const LoopRecord& loop);

 private:
  VariableList publics_;
  std::deque<VariableList> frames_{1};  // frame 0 stands for "no call yet"
  int32_t depth_ = 0;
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
