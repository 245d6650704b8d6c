/*
 * Links the project and library split at the first NUL, fills a fresh interpreter's function table
 * from the linked text and calls the entry function; an input that fails to link is skipped.
 */
#include "fuzz_targets.h"
#include "interpreter/core/engine.h"
#include "interpreter/core/function_table.h"
#include "harness/fuzz_folder.h"
#include "harness/fuzz_input.h"
#include "harness/fuzz_interpreter.h"

namespace zelta::fuzz {

int FuzzWholePrograms(const uint8_t* data, size_t size) {
  const auto [project, library] = CutAt(InputText(data, size), '\0');
  const std::optional<BuildData> linked = FuzzFolder::Get().Link(project, library);
  if (!linked) return 0;
  FuzzInterpreter interpreter;
  Interpreter& running = interpreter.Get();
  running.functions = FillFunctionTable(linked->text, [] {});
  try {
    // The entry function is named by "$" and the entry code; ProgramHalted, thrown when the
    // program would wait, ends the run normally.
    CallFunction(running, "$" + linked->entryCode, {}, {});
  } catch (const ProgramHalted&) {
  }
  return 0;
}

}  // namespace zelta::fuzz
