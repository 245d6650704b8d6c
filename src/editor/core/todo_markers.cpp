#include "editor/core/todo_markers.h"

#include <algorithm>
#include <charconv>

#include "text/cp1251_literal.h"
#include "text/trim.h"

namespace zelta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "«5x» не является целым числом", then the line's number on a line of its own.
Failure NotANumber(std::string_view importance, int lineNumber) {
  std::string text = std::string("«"_cp1251) + std::string(importance) + std::string("» не является целым числом"_cp1251);
  text += "\n" + std::string("Строка "_cp1251) + std::to_string(lineNumber);
  return {std::move(text), ""};
}

}  // namespace

bool IsBlankLine(std::string_view line) { return TrimLeft(line).empty(); }

std::string TodoMarker(int importance, std::string_view description) {
  return std::string(kTodoOpening) + std::to_string(importance) + ";" + std::string(description) +
         std::string(kTodoClosing);
}

TodoTarget TodoTargetFor(int caretLine, std::string_view caretLineText) {
  if (IsBlankLine(caretLineText)) return {caretLine - 1, false};
  return {caretLine, true};
}

std::string CutToSlashes(std::string_view line) {
  const std::string_view fromSlash = TrimLeft(line);
  const size_t firstSlash = fromSlash.find('/');
  if (firstSlash == std::string_view::npos) return {};
  std::string cut(TrimRight(fromSlash.substr(firstSlash)));
  const std::string_view rest = std::string_view(cut).substr(1);
  const auto slashesInRest = std::ranges::count(rest, '/');
  if (slashesInRest == 0 || (slashesInRest == 1 && rest.front() == '/')) cut.insert(cut.size() - 1, "/");
  // cut always begins with "/", so rfind finds one.
  cut.erase(cut.rfind('/') + 1);
  return cut;
}

std::optional<std::string_view> TodoImportance(std::string_view cut) {
  const auto digit = std::ranges::find_if(cut, IsDigit);
  if (digit == cut.end()) return std::nullopt;
  const std::string_view fromDigit = cut.substr(static_cast<size_t>(digit - cut.begin()));
  const size_t semicolon = fromDigit.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  return fromDigit.substr(0, semicolon);
}

std::optional<int> ImportanceNumber(std::string_view importance) {
  // The digit check turns away signs and blanks; from_chars then rejects values beyond int's
  // range, such as "99999999999".
  if (importance.empty() || !std::ranges::all_of(importance, IsDigit)) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(importance.data(), importance.data() + importance.size(), number);
  if (error != std::errc() || end != importance.data() + importance.size()) return std::nullopt;
  return number;
}

std::optional<std::string_view> TodoText(std::string_view cut) {
  // Uses the first ";" and the first "}" after it: "a;b}c}" gives "b".
  const size_t semicolon = cut.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  const std::string_view afterSemicolon = cut.substr(semicolon + 1);
  const size_t brace = afterSemicolon.find('}');
  if (brace == std::string_view::npos) return std::nullopt;
  return afterSemicolon.substr(0, brace);
}

TodoList FillTodoList(const std::vector<std::string>& lines) {
  TodoList list;
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    if (line.find(kTodoOpening) == std::string_view::npos || line.find(kTodoClosing) == std::string_view::npos)
      continue;
    const int lineNumber = static_cast<int>(index) + 1;
    const std::string cut = CutToSlashes(line);
    const std::optional<std::string_view> importance = TodoImportance(cut);
    // A damaged marker drops only this line, and the scan goes on.
    if (!importance) continue;
    const std::optional<int> number = ImportanceNumber(*importance);
    if (!number) {
      list.failure = NotANumber(*importance, lineNumber);
      break;
    }
    const std::optional<std::string_view> text = TodoText(cut);
    if (!text) continue;
    list.rows.push_back({*number, lineNumber, std::string(*text)});
  }
  return list;
}

}  // namespace zelta
