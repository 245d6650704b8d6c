/*
 * Holds the text steps of linking over code page 1251 entries: splitting and joining at CR LF,
 * recognising include and kept lines, and three rewriting passes. NumberFunctionHeader fills the
 * function code table in BuildData, which CallReplacer then reads through a FunctionNameIndex, so
 * pass 1 must finish for every entry before pass 2 begins. RewriteAssignment may turn one entry
 * into two lines joined by CR LF.
 */
#include "builder/core/linker.h"

#include <algorithm>

#include "builder/core/build_messages.h"
#include "builder/core/keyword_prefix.h"
#include "image/function_code.h"
#include "limits/limits.h"
#include "numbers/numeric_literal.h"
#include "platform/error_numbers.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

std::vector<std::string> SplitAtCrLf(std::string_view text) {
  std::vector<std::string> entries;
  size_t start = 0;
  // "a\r\nb\r\n" gives "a", "b" and an empty last entry; an empty text gives one empty entry.
  for (size_t found; (found = text.find(kCrLf, start)) != std::string_view::npos; start = found + 2)
    entries.emplace_back(text.substr(start, found - start));
  entries.emplace_back(text.substr(start));
  return entries;
}

std::string JoinWithCrLf(const std::vector<std::string>& entries) {
  size_t size = 0;
  for (const auto& entry : entries) size += entry.size() + 2;
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) text += kCrLf;
    text += entries[i];
  }
  return text;
}

std::optional<std::string> IncludedLibraryName(std::string_view entry) {
  // The byte after the eight of "#INCLUDE" is skipped, so the name starts at index 9 and an entry
  // of nine bytes or fewer names nothing.
  if (!StartsWithKeyword(entry, "#INCLUDE") || entry.size() <= 9) return std::nullopt;
  return std::string(entry.substr(9));
}

bool IsLinkedLine(std::string_view line) {
  return !line.empty() && line.front() != '/' && line.front() != '\'';
}

void NumberFunctionHeader(std::string& entry, BuildData& data) {
  if (!StartsWithKeyword(entry, "FUNCTION")) return;
  // Checked before adding, so the table never holds more than kMaxFunctionCount records.
  if (data.functionCodes.size() >= static_cast<size_t>(kMaxFunctionCount))
    throw NumberedError(kOverflow, {}, build_messages::TooManyFunctions());
  const std::string_view rest = std::string_view(entry).substr(8);
  const size_t brace = rest.find('{');
  std::string name = ToUpper(Trim(rest.substr(0, brace)));
  // "FUNCTION Foo {a, b}" gives name "FOO" and parameters "{a, b}"; without a brace the parameters
  // become "{}", and an unclosed list gets its "}" appended below.
  const std::string_view parameters = brace == std::string_view::npos ? "{}" : Trim(rest.substr(brace));
  const bool closed = parameters.find('}') != std::string_view::npos;
  // Codes are numbered from 1 in header order; a later MAIN header replaces the entry code of an
  // earlier one.
  const std::string code = MakeFunctionCode(static_cast<int>(data.functionCodes.size()) + 1);
  if (name == "MAIN") data.entryCode = code;
  data.functionCodes.push_back({std::move(name), code});
  std::string header;
  // "FUNCTION $" and the blank after the code take eleven bytes.
  header.reserve(11 + code.size() + parameters.size());
  header.append("FUNCTION $").append(code).append(" ").append(parameters);
  if (!closed) header += '}';
  entry = std::move(header);
}

namespace {

std::vector<std::string_view> NamesOf(const std::vector<FunctionCodeRecord>& table) {
  std::vector<std::string_view> names;
  names.reserve(table.size());
  for (const FunctionCodeRecord& record : table) names.push_back(record.name);
  return names;
}

}  // namespace

CallReplacer::CallReplacer(const std::vector<FunctionCodeRecord>& table) : table_(table), names_(NamesOf(table)) {}

void CallReplacer::Replace(std::string& entry) const {
  const size_t equals = entry.find('=');
  const size_t quote = entry.find('"');
  // An "=" counts only before any quote, so an "=" inside a text leaves the whole line as the
  // place where the call is sought.
  const bool assignment = equals != std::string::npos && (quote == std::string::npos || equals < quote);
  const size_t headLength = assignment ? equals + 1 : 0;
  const std::string_view rhs = Trim(std::string_view(entry).substr(headLength));
  // Every record whose name is a prefix of the right-hand side matches; the last one decides.
  const std::optional<size_t> winner = names_.LastNameStarting(rhs);
  if (!winner) return;
  const FunctionCodeRecord& record = table_[*winner];
  // The head keeps its "=": "X = Foo 1" with code c becomes "X =$c 1", the name's size cutting off
  // the matched start.
  entry = std::string(Trim(std::string_view(entry).substr(0, headLength))) + "$" + record.code +
          std::string(rhs.substr(record.name.size()));
}

void RewriteAssignment(std::string& entry, char decimalSeparator) {
  const size_t equals = entry.find('=');
  if (equals == std::string::npos) return;
  if (StartsWithKeyword(entry, "IF ") || StartsWithKeyword(entry, "FOR ")) return;
  const size_t quote = entry.find('"');
  // An "=" after a quote lies inside a text, so the line is no assignment.
  if (quote != std::string::npos && quote < equals) return;
  const std::string name = ToUpper(Trim(std::string_view(entry).substr(0, equals)));
  // The name is upper-cased and the value trimmed: «x = 5» gives «SET X,5», «x = a + b» gives «a +
  // b» and a line «MOVX X».
  const std::string value(Trim(std::string_view(entry).substr(equals + 1)));
  // SET cuts its arguments at commas, so a number written with a decimal comma takes the
  // MOVX form, which keeps the value whole.
  if (IsNumericText(value, decimalSeparator) && value.find(',') == std::string::npos)
    entry = "SET " + name + "," + value;
  else
    entry = value + "\r\nMOVX " + name;
}

}  // namespace zelta
