// Cutting a statement's argument text into numbered arguments.
#pragma once

#include <string>
#include <string_view>

namespace zelta {

// Argument n (1..kMaxArguments) of an argument text: commas outside double quotes separate;
// nothing is trimmed or removed. "" for any other n. Throws NumberedError(kOverflow) when n >= 2
// and a separator up to the one that ends argument n stands at a position (1-based) above
// kLargestSeparatorPosition.
std::string GetArgument(std::string_view argumentText, int n);
// The same argument as a view into the argument text, for callers that need no copy.
std::string_view ArgumentView(std::string_view argumentText, int n);

}  // namespace zelta
