#include "toolchain/toolchain_contract.h"

#include "text/cp1251_codec.h"
#include "text/trim.h"

namespace zelta {
namespace {

std::string FailureLinePrefix() { return std::string(kBuilderProgramName) + ":"; }

}  // namespace

std::string FailureTitle(int number) { return Utf8ToCp1251("Ошибка ") + std::to_string(number); }

std::string FailureHeadline(int number) { return FailureTitle(number) + ": " + ErrorDescription(number); }

std::string DescribeFailure(const NumberedError& error) {
  std::string text = FailureHeadline(error.number());
  if (!error.file().empty()) text += " (" + error.file() + ")";
  if (!error.cause().empty()) text += ": " + error.cause();
  return text;
}

std::string WriteFailureLine(const NumberedError& error) { return FailureLinePrefix() + " " + DescribeFailure(error); }

std::string WriteLocatedFailureLine(const SourcePlace& place, const NumberedError& error) {
  std::string line = place.file;
  if (place.line > 0) line += ":" + std::to_string(place.line);
  return line + ": error: " + DescribeFailure(error);
}

std::string FindFailureLine(std::string_view standardError) {
  const size_t start = standardError.rfind(FailureLinePrefix());
  if (start == std::string_view::npos) return "";
  const std::string_view line = standardError.substr(start);
  return std::string(TrimRight(line.substr(0, line.find_first_of("\r\n"))));
}

}  // namespace zelta
