// The build procedure: link the hand-off source with its libraries into the program text, then
// write the program image (stub, marker, entry code, length, scrambled text).
#pragma once

#include <functional>
#include <string>

#include "builder/core/build_data.h"
#include "builder/core/step_runner.h"

namespace zelta {

struct BuildEnvironment {
  std::string buildFolder;    // the Builder's own folder, ending with "/"
  std::string currentFolder;  // the process's current folder, ending with "/"
  char decimalSeparator = '.';
  std::function<void()> yield;  // lets windows process their events; empty without a window
};

// Stages 1 to 7: the linked program text and the entry code in `data`.
void LinkProgram(BuildData& data, const BuildEnvironment& env, StepRunner& steps);

// Scrambles the text and writes the image named by data.outputPath.
void WriteProgramImage(const BuildData& data, const BuildEnvironment& env, StepRunner& steps);

}  // namespace zelta
