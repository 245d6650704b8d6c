/*
 * Cuts the input at every argument number from -1 to one past kMaxArguments, both out-of-range
 * ends included, and ignores an announced NumberedError.
 */
#include "fuzz_targets.h"
#include "interpreter/core/argument_list.h"
#include "limits/limits.h"
#include "platform/error_numbers.h"
#include "harness/fuzz_input.h"

namespace zelta::fuzz {

int FuzzArgumentLists(const uint8_t* data, size_t size) {
  const std::string_view text = InputText(data, size);
  for (int n = -1; n <= kMaxArguments + 1; ++n) {
    try {
      GetArgument(text, n);
      ArgumentView(text, n);
    } catch (const NumberedError&) {
    }
  }
  return 0;
}

}  // namespace zelta::fuzz
