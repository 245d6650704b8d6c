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

std::optional<std::string> LoadProgram(Interpreter& interpreter, std::string_view imagePath) {
  const std::string image = ResultOr<std::string>({}, [&] { return ReadFileBytes(imagePath); });
  const ProgramTail tail = ReadProgramTail(image);
  if (tail.scrambledText.empty()) return std::nullopt;
  const std::string text = UnscrambleText(tail.scrambledText);
  interpreter.sourceMap = ReadSourceMap(image);
  interpreter.functions = FillFunctionTable(text, [&] { ReportError(interpreter, messages::kNestedFunction); });
  return "$" + tail.entryCode;
}

}  // namespace zelta
