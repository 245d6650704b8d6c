/*
 * Moves the menu selection one item at a time, stopping at either end.
 */
#include "interpreter/core/dialogs/menu_selection.h"

namespace zelta {

void MenuSelection::Next() {
  // Without a selection, Next starts at the first item.
  if (!selected_)
    selected_ = 1;
  else if (*selected_ < itemCount_)
    ++*selected_;
}

void MenuSelection::Previous() {
  if (!selected_)
    selected_ = itemCount_;
  else if (*selected_ > 1)
    --*selected_;
}

}  // namespace zelta
