// The menu on the terminal, one exchange per menu:
//
//   === <title> ===
//   <text, one line per line of the text>
//   [1] <item 1>
//   [2] <item 2>
//   >
//
// then one line is read: a number k from 1 to the number of items chooses item k; anything else
// asks again, on a line of its own. A menu without items ends with 0 at any line. At the end of
// input there is no choice.
#pragma once

#include <iosfwd>
#include <optional>

#include "interpreter/core/dialogs/menu_request.h"

namespace zelta {

std::optional<int> ShowTtyMenu(const MenuRequest& request, std::istream& in, std::ostream& out);

}  // namespace zelta
