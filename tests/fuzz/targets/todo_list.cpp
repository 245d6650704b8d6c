#include "editor/core/text_search.h"
#include "editor/core/todo_markers.h"
#include "fuzz_targets.h"
#include "harness/fuzz_input.h"

namespace zelta::fuzz {

int FuzzTodoList(const uint8_t* data, size_t size) {
  FillTodoList(SplitLines(InputText(data, size)));
  return 0;
}

}  // namespace zelta::fuzz
