#include "interpreter/core/error_report.h"

#include "interpreter/core/date_time_text.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"

namespace zelta {

void ReportError(Interpreter& interpreter, std::string_view message) {
  MessageBoxRequest request;
  request.title = messages::kErrorTitle;
  request.text = GeneralDateTimeNow(interpreter.settings) + " - " + std::string(message);
  request.icon = MessageIcon::Stop;
  request.buttons = MessageButtons::Ok;
  interpreter.host.Boxes().Show(request);
}

}  // namespace zelta
