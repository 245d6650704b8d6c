/*
 * Keeps variables in plain vectors searched front to back: the public ones in one list, the locals
 * of the running call in the frame at depth_. Declarations turn the name into its key with
 * DeclaredName and reuse a record with that exact key, so a list holds one record per key.
 * Assignment searches the running call first, then the publics, comparing case-insensitively, and
 * declares a local when neither holds the name. Frames are reused as depth comes back and are
 * cleared when opened.
 */
#include "interpreter/core/variable_store.h"

#include <algorithm>

#include "text/cp1251_case.h"

namespace zelta {
namespace {

void DeclareOrSet(VariableList& list, std::string_view name, std::string_view value) {
  // For example "my var," becomes "MYVAR": upper-cased, then the blank and the comma removed.
  const std::string key = DeclaredName(name);
  if (VariableRecord* found = FindVariable(list, key)) {
    found->value = value;
    return;
  }
  // Appended at the end, so a list keeps declaration order, which is the order substitution
  // follows.
  list.push_back(VariableRecord::Named(key, value));
}

}  // namespace

std::string DeclaredName(std::string_view name) {
  std::string key = ToUpper(name);
  std::erase_if(key, [](char c) { return c == ' ' || c == ','; });
  return key;
}

VariableRecord* FindVariable(VariableList& list, std::string_view upperName) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const VariableRecord& record) {
    return record.name == upperName;
  });
  return found == list.end() ? nullptr : &*found;
}

bool NameMatches(std::string_view upperName, std::string_view name) {
  // Upper-casing maps one byte to one byte, so texts of different lengths can never match.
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

void VariableStore::OpenFrame() {
  ++depth_;
  // A frame at this depth is made only the first time a call reaches it; growing a deque at the
  // back keeps lower frames where they are.
  if (static_cast<size_t>(depth_) == frames_.size()) frames_.emplace_back();
  // A frame left by an earlier, deeper call is emptied so its locals do not carry over.
  frames_[static_cast<size_t>(depth_)].clear();
}

void VariableStore::CloseFrame() {
  // Frame 0 always remains; closing at depth 0 does nothing.
  if (depth_ > 0) --depth_;
}

void VariableStore::SetLocal(std::string_view name, std::string_view value) {
  DeclareOrSet(TopFrame(), name, value);
}

void VariableStore::SetPublic(std::string_view name, std::string_view value) {
  DeclareOrSet(publics_, name, value);
}

void VariableStore::AssignVariable(std::string_view name, std::string_view value) {
  // A local of the same name shadows a public one.
  VariableRecord* found = FindVariableIgnoringCase(TopFrame(), name);
  if (!found) found = FindVariableIgnoringCase(publics_, name);
  if (found) {
    found->value = value;
    return;
  }
  SetLocal(name, value);
}

void VariableStore::SetPublicLoop(std::string_view name, const LoopRecord& loop) {
  // The name is looked up as a declaration stores it, so a name with blanks or commas finds the
  // variable that SetPublic made for it instead of making one more on every try.
  const std::string key = DeclaredName(name);
  VariableRecord* found = FindVariable(publics_, key);
  if (!found) {
    // SetPublic finds no record for this key either, so it appends one, which back() then returns.
    SetPublic(name, {});
    found = &publics_.back();
  }
  found->loopEnd = loop.end;
  found->loopStart = loop.start;
  found->loopStep = loop.step;
  found->loopName = loop.name;
  found->loopLine = loop.line;
}

}  // namespace zelta
