#include "interpreter/core/error_report.h"

#include "interpreter/core/date_time_text.h"
#include "interpreter/core/interpreter.h"
#include "text/cp1251_codec.h"

namespace zelta {

void ReportError(Interpreter& interpreter, std::string_view message) {
  MessageBoxRequest request;
  request.title = Utf8ToCp1251("Ошибка");
  request.text = GeneralDateTimeNow(interpreter.settings) + " - " + std::string(message);
  request.icon = MessageIcon::Stop;
  request.buttons = MessageButtons::Ok;
  interpreter.host.Boxes().Show(request);
}

void ReportOwnError(Interpreter& interpreter, std::string_view utf8Message) {
  ReportError(interpreter, Utf8ToCp1251(utf8Message));
}

}  // namespace zelta
