#include "interpreter/core/program_loader.h"

#include "image/program_tail.h"
#include "image/scramble.h"
#include "image/source_map.h"
#include "interpreter/core/error_report.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/skip_on_failure.h"
#include "platform/file_io.h"

namespace zelta {

// The image is mapped, not read: only the pages that the marker search and the tail touch are
// brought in, and nothing is copied.
std::optional<std::string> LoadProgram(Interpreter& interpreter, std::string_view imagePath) {
  std::optional<MappedFile> mapped;
  Attempt([&] { mapped.emplace(imagePath); });
  const std::string_view image = mapped ? mapped->bytes() : std::string_view();
  const ProgramTail tail = ReadProgramTail(image);
  if (tail.scrambledText.empty()) return std::nullopt;
  const std::string text = UnscrambleText(tail.scrambledText);
  interpreter.sourceMap = ReadSourceMap(image);
  interpreter.functions = FillFunctionTable(text, [&] { ReportError(interpreter, messages::kNestedFunction); });
  return "$" + tail.entryCode;
}

}  // namespace zelta
