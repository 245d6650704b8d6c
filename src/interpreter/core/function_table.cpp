/*
 * Cuts the program text into CR LF lines and builds one function record per FUNCTION header.
 * ReadHeader takes the name and parameters from the header. Each later line that is neither a
 * header nor ENDFUNC is added to the newest record, with its line number in the text. Lines before
 * the first header are not stored. FindFunction then looks records up by the name upper-cased the
 * same way as the header.
 */
#include "interpreter/core/function_table.h"

#include <utility>

#include "image/function_code.h"
#include "interpreter/core/argument_list.h"
#include "limits/limits.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// "FUNCTION name {a, b}": the name before the first "{", the parameters up to the last "}".
FunctionRecord ReadHeader(std::string_view line) {
  FunctionRecord record;
  // Skips the nine characters of "FUNCTION "; the caller has already checked that the line starts
  // with them, so the line is long enough.
  const std::string_view afterKeyword = line.substr(9);
  // Leading blanks are kept as written and only the rest goes through UpperFunctionName, so the
  // stored name matches the key FindFunction builds from a call.
  const std::string rest = std::string(afterKeyword.substr(0, afterKeyword.size() - TrimLeft(afterKeyword).size())) +
                           UpperFunctionName(TrimLeft(afterKeyword));
  std::string_view params = rest;
  // Without a "{" the name stays empty and the whole rest is read as the parameter list.
  if (const size_t brace = rest.find('{'); brace != std::string::npos) {
    record.name = Trim(params.substr(0, brace));
    params = params.substr(brace + 1);
  }
  if (const size_t close = params.rfind('}'); close != std::string_view::npos) params = params.substr(0, close);
  // Reads at most kMaxArguments parameters; the first empty item GetArgument returns ends the
  // list.
  for (int k = 1; k <= kMaxArguments; ++k) {
    const std::string item = GetArgument(params, k);
    if (item.empty()) break;
    record.params.push_back({std::string(Trim(item)), {}, {}});
  }
  return record;
}

}  // namespace

FunctionTable FillFunctionTable(std::string_view text, const std::function<void()>& reportNested) {
  FunctionTable table;
  bool insideFunction = false;
  uint32_t textLine = 0;
  // Each pass cuts off one line and steps past its CR LF, counting from 0. Text after the last CR
  // LF is never read.
  for (size_t end; (end = text.find("\r\n")) != std::string_view::npos; text = text.substr(end + 2), ++textLine) {
    const std::string_view line = text.substr(0, end);
    if (StartsWithUpper(line, "FUNCTION ")) {
      // A nested header is stored neither as a header nor as a body line.
      if (insideFunction) {
        reportNested();
      } else {
        insideFunction = true;
        table.push_back(ReadHeader(line));
      }
    } else if (StartsWithUpper(line, "ENDFUNC")) {
      // The ENDFUNC line itself is not stored in the record.
      insideFunction = false;
    } else if (!table.empty()) {
      table.back().lines.emplace_back(line);
      table.back().textLines.push_back(textLine);
    }
  }
  return table;
}

const FunctionRecord* FindFunction(const FunctionTable& table, std::string_view name) {
  const std::string key = UpperFunctionName(Trim(name));
  for (const FunctionRecord& record : table)
    if (record.name == key) return &record;
  return nullptr;
}

FunctionRecord* FindFunction(FunctionTable& table, std::string_view name) {
  // The const_cast is sound because this overload receives a non-const table.
  return const_cast<FunctionRecord*>(FindFunction(std::as_const(table), name));
}

}  // namespace zelta
