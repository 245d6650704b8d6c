/*
 * Writes the input as the folder's program image and loads it into a fresh fuzz interpreter;
 * nothing is caught, so every exception counts.
 */
#include "fuzz_targets.h"
#include "interpreter/core/program_loader.h"
#include "harness/fuzz_folder.h"
#include "harness/fuzz_input.h"
#include "harness/fuzz_interpreter.h"

namespace zelta::fuzz {

int FuzzImageLoader(const uint8_t* data, size_t size) {
  FuzzInterpreter interpreter;
  LoadProgram(interpreter.Get(), FuzzFolder::Get().WriteImage(InputText(data, size)));
  return 0;
}

}  // namespace zelta::fuzz
