// The text rules of linking: splitting, include lines, dropping comments and blank lines, and the
// three optimising passes (function headers, calls, assignments). Pure functions over texts in
// code page 1251; the build procedure runs them in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/core/build_data.h"
#include "builder/core/function_name_index.h"

namespace zelta {

// Splits at every CR LF; the text after the last one (possibly empty) is the last entry.
std::vector<std::string> SplitAtCrLf(std::string_view text);

// Joins entries with CR LF between them (none after the last).
std::string JoinWithCrLf(const std::vector<std::string>& entries);

// The library that an include line names (from its tenth character on, exactly as written);
// nothing for a line that is no include line or names nothing.
std::optional<std::string> IncludedLibraryName(std::string_view entry);

// The lines kept for linking: not empty, not starting with "/" or "'".
bool IsLinkedLine(std::string_view line);

// Pass 1 for one entry: a function header becomes "FUNCTION $" + code + " " + parameter part and
// gets the next record of the function code table. Fails with overflow past 32,767 headers.
void NumberFunctionHeader(std::string& entry, BuildData& data);

// Pass 2: replaces the function name at the start of a line, or of an assignment's right-hand
// side, by "$" and the function's code. When several names match, the last record decides.
class CallReplacer {
 public:
  explicit CallReplacer(const std::vector<FunctionCodeRecord>& table);
  void Replace(std::string& entry) const;

 private:
  const std::vector<FunctionCodeRecord>& table_;
  FunctionNameIndex names_;
};

// Pass 3: «Name = value» becomes «SET NAME,value» for a numeric value, else the value alone
// followed by a line «MOVX NAME». IF and FOR lines keep their "=".
void RewriteAssignment(std::string& entry, char decimalSeparator);

}  // namespace zelta
