/*
 * Builds the user's failure texts from an error number and an optional detail line, and adds the
 * system's name of a file.
 */
#include "editor/core/failure.h"

#include "toolchain/toolchain_contract.h"

namespace zelta {

std::string NumberedText(int number, std::string_view detail) {
  std::string text = FailureHeadline(number);
  // The detail gets a line of its own only when it is not empty, so NumberedFailure with an empty
  // file gives just the headline.
  if (!detail.empty()) (text += "\n") += detail;
  return text;
}

Failure NumberedFailure(int number, std::string file) {
  // The text is built before `file` is moved into the result, since NumberedText reads it.
  std::string text = NumberedText(number, file);
  return {std::move(text), std::move(file)};
}

Failure NamingSystemFile(Failure failure, std::string systemFile) {
  failure.systemFile = std::move(systemFile);
  return failure;
}

Failure NumberedFailure(const NumberedError& error) { return NumberedFailure(error.number(), error.file()); }

}  // namespace zelta
