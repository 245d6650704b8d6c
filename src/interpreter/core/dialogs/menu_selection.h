// The keyboard rules of the menu window: which item is selected, and which one Enter chooses.
// Items are numbered from 1; a menu starts with no selection.
#pragma once

#include <optional>

namespace zelta {

class MenuSelection {
 public:
  explicit MenuSelection(int itemCount) : itemCount_(itemCount) {}

  // Down or Right: item 1 when nothing is selected, else the next item; the last one stays.
  void Next();
  // Up or Left: the last item when nothing is selected, else the previous item; item 1 stays.
  void Previous();
  // The mouse over item k.
  void Select(int item) { selected_ = item; }
  // Enter or Space: the selected item, which the menu then ends with; nothing without a selection.
  std::optional<int> Choose() const { return selected_; }

  std::optional<int> selected() const { return selected_; }
  int itemCount() const { return itemCount_; }

 private:
  int itemCount_;
  std::optional<int> selected_;
};

}  // namespace zelta
