/*
 * Shows the one error message box through the host, its text stamped with the current date and
 * time from the interpreter's settings; when a source map is present, the running line's place
 * becomes the box's detail.
 */
#include "interpreter/core/error_report.h"

#include <ostream>

#include "interpreter/core/date_time_text.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "platform/terminal_text.h"

namespace zelta {

void ReportError(Interpreter& interpreter, std::string_view message) {
  MessageBoxRequest request;
  request.title = messages::kErrorTitle;
  request.text = GeneralDateTimeNow(interpreter.settings) + " - " + std::string(message);
  request.icon = MessageIcon::Stop;
  request.buttons = MessageButtons::Ok;
  if (interpreter.sourceMap) request.detail = interpreter.sourceMap->PlaceOf(interpreter.runningLine);
  // The place goes to the stream only when the source map gave one, so an empty detail leaves the
  // stream untouched.
  if (interpreter.locationStream && !request.detail.empty())
    *interpreter.locationStream << ToTerminalText(request.detail + ": error: " + std::string(message)) << std::endl;
  interpreter.host.Boxes().Show(request);
}

}  // namespace zelta
