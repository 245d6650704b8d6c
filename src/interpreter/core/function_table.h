// The function table: the functions of the program text, filled once at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/core/line_dispatch.h"
#include "interpreter/core/variables/variable_store.h"

namespace zelta {

struct ParameterRecord {
  std::string name;
  MadeValue value;  // the argument of the latest call
  RememberedDeclaration declared;  // how it was last added to a new frame
};

struct FunctionRecord {
  std::string name;  // upper-cased and trimmed; "$" and the function code for Builder output
  std::vector<ParameterRecord> params;
  std::vector<std::string> lines;  // body lines, stored unchanged
  std::vector<uint32_t> textLines;  // the line of the program text (from 0) of each body line
  std::vector<LineDispatch> dispatch;  // what each body line is, filled as the lines first run
  // For each body line, the next control line after it (lines.size() when none); made with dispatch.
  std::vector<uint32_t> nextControl;
};

using FunctionTable = std::vector<FunctionRecord>;

// Cuts the program text into lines and functions. Only lines followed by CR LF are read. A header
// met inside a function is dropped after `reportNested` is called.
FunctionTable FillFunctionTable(std::string_view text, const std::function<void()>& reportNested);

// The first record of that name, compared after upper-casing the name (function codes kept).
const FunctionRecord* FindFunction(const FunctionTable& table, std::string_view name);
FunctionRecord* FindFunction(FunctionTable& table, std::string_view name);

}  // namespace zelta
