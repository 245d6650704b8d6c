// The Builder's build data: everything one build works on, fresh for each build.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "image/source_map.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {

struct FunctionCodeRecord {
  std::string name;  // upper-case, possibly empty
  std::string code;  // two bytes
};

struct BuildData {
  std::string sourcePath;  // the main window's source field
  std::string outputPath;  // the main window's output field
  std::size_t sourceBytes = 0;  // bytes read from the project file and its libraries so far
  std::vector<std::string> lineTable;
  std::vector<FunctionCodeRecord> functionCodes;
  std::string entryCode;  // code of the header named MAIN; empty when there is none
  std::string text;       // the linked program text
  SourcePlace failurePlace;  // the line a failure of linking concerns, when one does
  // Where each line of the text came from; appended to the image only when asked for.
  SourceMap sourceMap;
  bool writeSourceMap = false;
};

}  // namespace zelta
