// MSG and MSGBOX: message boxes, the answer of MSGBOX to the result register; INPUT and MENU:
// the input window and the menu, their text or choice to the result register.
#include <optional>

#include "interpreter/core/error_report.h"
#include "interpreter/core/host_services/message_box_style.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "interpreter/core/skip_on_failure.h"
#include "interpreter/core/statement_arguments.h"
#include "interpreter/core/statement_handlers.h"
#include "numbers/number_conversions.h"
#include "text/trim.h"

namespace zelta {
namespace {

// One style number of MSGBOX: the empty text is 0; a text that does not convert is nothing.
std::optional<int32_t> StyleCode(Interpreter& interpreter, std::string_view arguments, int n) {
  const std::string text = ArgumentValueOrEmpty(interpreter, arguments, n);
  if (text.empty()) return 0;
  return ResultOr<std::optional<int32_t>>(std::nullopt, [&] { return TextToLong(text, interpreter.settings); });
}

}  // namespace

StatementOutcome RunMsg(Interpreter& interpreter, std::string_view arguments) {
  // As designed: an empty MSG is reported, and its empty box still shows.
  if (Trim(arguments).empty()) ReportError(interpreter, messages::kMsgNeedsText);
  std::string title = ArgumentValueOrEmpty(interpreter, arguments, 2);
  if (title.empty()) title = messages::kMessageTitle;
  const std::string text = ArgumentValueOrEmpty(interpreter, arguments, 1);
  Attempt([&] { interpreter.host.Boxes().Show({title, text, MessageIcon::None, MessageButtons::Ok}); });
  return {};
}

StatementOutcome RunMsgBox(Interpreter& interpreter, std::string_view arguments) {
  MessageBoxRequest request;
  request.text = ArgumentValueOrEmpty(interpreter, arguments, 1);
  request.title = ArgumentValueOrEmpty(interpreter, arguments, 2);
  // As designed: the title "0", not the empty one, takes the default title.
  if (request.title == "0") request.title = messages::kMessageTitle;
  ApplyMessageBoxStyle({StyleCode(interpreter, arguments, 3), StyleCode(interpreter, arguments, 4),
                        StyleCode(interpreter, arguments, 5), StyleCode(interpreter, arguments, 6)},
                       request);
  const int answer = ResultOr<int>(0, [&] { return interpreter.host.Boxes().Show(request).value_or(0); });
  interpreter.resultRegister = WholeNumberToText(answer);
  return {};
}

StatementOutcome RunInput(Interpreter& interpreter, std::string_view arguments) {
  const std::string prompt = TrimmedArgumentValue(interpreter, arguments, 1);
  const std::string title = TrimmedArgumentValue(interpreter, arguments, 2);
  const std::string defaultText = TrimmedArgumentValue(interpreter, arguments, 3);
  interpreter.resultRegister = interpreter.host.InputDialog(prompt, title, defaultText).value_or(std::string());
  return {};
}

// A menu closed without a choice leaves the result register as it was.
StatementOutcome RunMenu(Interpreter& interpreter, std::string_view arguments) {
  MenuRequest request;
  request.text = ArgumentValue(interpreter, arguments, 1);
  request.title = ArgumentValue(interpreter, arguments, 2);
  for (int n = 3; n < 3 + static_cast<int>(kMaxMenuItems); ++n)
    request.items.push_back(ArgumentValue(interpreter, arguments, n));
  if (const std::optional<int> chosen = interpreter.host.Menu(request))
    interpreter.resultRegister = WholeNumberToText(*chosen);
  return {};
}

}  // namespace zelta
