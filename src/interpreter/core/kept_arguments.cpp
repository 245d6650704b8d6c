/*
 * Cuts argument n of a line at most once and keeps what came of it, a failure included, in slot n
 * - 1.
 */
#include "interpreter/core/kept_arguments.h"

#include "interpreter/core/argument_list.h"
#include "interpreter/core/skip_on_failure.h"
#include "text/trim.h"

namespace zelta {

KeptArgument& CutOnce(std::vector<KeptArgument>& kept, std::string_view arguments, int n) {
  const auto index = static_cast<size_t>(n - 1);
  // Growing fills the lower slots with uncut arguments, and a reference returned by an earlier
  // call is no longer valid after it.
  if (kept.size() <= index) kept.resize(index + 1);
  KeptArgument& argument = kept[index];
  if (argument.cut != KeptArgument::Cut::kNotYet) return argument;
  const bool cut = Attempt([&] { argument.text = ArgumentView(arguments, n); });
  argument.cut = cut ? KeptArgument::Cut::kCut : KeptArgument::Cut::kFails;
  argument.blank = Trim(argument.text).empty();
  return argument;
}

}  // namespace zelta
