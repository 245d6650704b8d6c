// MSG and MSGBOX: message boxes, the answer of MSGBOX to the result register.
#include <array>

#include "interpreter/arguments/arguments.h"
#include "interpreter/arguments/conversions.h"
#include "interpreter/error_report.h"
#include "interpreter/interpreter.h"
#include "interpreter/skip_on_failure.h"
#include "interpreter/statement_handlers.h"
#include "interpreter/value_evaluation.h"
#include "text/cp1251_codec.h"
#include "text/trim.h"

namespace zelta {
namespace {

// The evaluated n-th argument; when taking or evaluating it fails, ResultOr falls back to the
// empty text.
std::string ArgumentValue(Interpreter& interpreter, std::string_view arguments, int n) {
  return ResultOr<std::string>({}, [&] { return EvaluateValue(interpreter, GetArgument(arguments, n)); });
}

template <typename T>
struct StyleValue {
  int32_t value;
  T meaning;
};

// Each row pairs a style number with its meaning; ApplyStyle takes the row whose number equals the
// argument.
constexpr std::array<StyleValue<MessageIcon>, 5> kIcons = {{{0, MessageIcon::None},
                                                            {16, MessageIcon::Stop},
                                                            {32, MessageIcon::Question},
                                                            {48, MessageIcon::Exclamation},
                                                            {64, MessageIcon::Information}}};
constexpr std::array<StyleValue<MessageButtons>, 6> kButtons = {{{0, MessageButtons::Ok},
                                                                {1, MessageButtons::OkCancel},
                                                                {2, MessageButtons::AbortRetryIgnore},
                                                                {3, MessageButtons::YesNoCancel},
                                                                {4, MessageButtons::YesNo},
                                                                {5, MessageButtons::RetryCancel}}};
// These rows map to a default button numbered 1 to 4 rather than to an enum.
constexpr std::array<StyleValue<int>, 4> kDefaults = {{{0, 1}, {256, 2}, {512, 3}, {768, 4}}};

// The style part of one argument: the empty text is 0; a value outside its row adds nothing.
template <typename T, size_t N>
void ApplyStyle(Interpreter& interpreter, const std::string& text, const std::array<StyleValue<T>, N>& row, T& target) {
  // A text that cannot be read becomes -1, which matches no row, so target keeps what it had; e.g.
  // "48" with kIcons gives Exclamation, "49" changes nothing.
  const int32_t value = text.empty() ? 0 : ResultOr<int32_t>(-1, [&] { return TextToLong(text, interpreter.settings); });
  for (const StyleValue<T>& entry : row)
    if (entry.value == value) target = entry.meaning;
}

}  // namespace

StatementOutcome RunMsg(Interpreter& interpreter, std::string_view arguments) {
  if (Trim(arguments).empty()) ReportOwnError(interpreter, "MSG: необходимы параметры <Текст>, [<Заголовок>].");
  std::string title = ArgumentValue(interpreter, arguments, 2);
  // An empty or missing title falls back to the default caption, converted from UTF-8 to CP1251.
  if (title.empty()) title = Utf8ToCp1251("Сообщение");
  const std::string text = ArgumentValue(interpreter, arguments, 1);
  // MSG leaves the result register alone, unlike MSGBOX.
  Attempt([&] { interpreter.host.Boxes().Show({title, text, MessageIcon::None, MessageButtons::Ok}); });
  return {};
}

StatementOutcome RunMsgBox(Interpreter& interpreter, std::string_view arguments) {
  MessageBoxRequest request;
  request.text = ArgumentValue(interpreter, arguments, 1);
  request.title = ArgumentValue(interpreter, arguments, 2);
  // Here only the title "0" takes the default caption; an empty title stays empty, unlike MSG.
  if (request.title == "0") request.title = Utf8ToCp1251("Сообщение");
  ApplyStyle(interpreter, ArgumentValue(interpreter, arguments, 3), kIcons, request.icon);
  ApplyStyle(interpreter, ArgumentValue(interpreter, arguments, 4), kButtons, request.buttons);
  ApplyStyle(interpreter, ArgumentValue(interpreter, arguments, 5), kDefaults, request.defaultButton);
  const std::string right = ArgumentValue(interpreter, arguments, 6);
  const int32_t direction = right.empty() ? 0 : ResultOr<int32_t>(0, [&] { return TextToLong(right, interpreter.settings); });
  // Argument 6 is compared whole: only exactly 524288 or exactly 1048576 sets a flag, so their sum
  // sets neither.
  request.rightAligned = direction == 524288;
  request.rightToLeft = direction == 1048576;
  // A box that gives no answer, or a failure while showing it, leaves "0" in the result register.
  const int answer = ResultOr<int>(0, [&] { return interpreter.host.Boxes().Show(request).value_or(0); });
  interpreter.resultRegister = WholeNumberToText(answer);
  return {};
}

}  // namespace zelta
