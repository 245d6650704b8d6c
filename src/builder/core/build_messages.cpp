/*
 * Builds the cause texts for the Builder's failures. Each one joins code-page-1251 literals with
 * limits from the limits header, file names, line numbers or library names.
 */
#include "builder/core/build_messages.h"

#include <cstdio>

#include "limits/limits.h"

namespace zelta::build_messages {
namespace {

// Both library messages begin with this, so a missing library and a failing one open the same way.
std::string LibraryNamed(std::string_view name) {
  return std::string("библиотека «"_cp1251) + std::string(name) + std::string("»"_cp1251);
}

}  // namespace

std::string TooManyFunctions() {
  return std::string("больше "_cp1251) + std::to_string(kMaxFunctionCount) + std::string(" функций"_cp1251);
}

std::string ProgramTooLong(size_t length) {
  return std::string("текст программы длиннее "_cp1251) + std::to_string(kMaxProgramTextLength) +
         std::string(" символов: "_cp1251) + std::to_string(length);
}

std::string SourceTooLong() {
  return std::string("файл проекта и его библиотеки вместе длиннее "_cp1251) + std::to_string(kMaxSourceBytes) +
         std::string(" байт"_cp1251);
}

std::string CharacterMissing(std::string_view file, size_t line, char32_t character) {
  char codePoint[16];
  // Pads to at least four hex digits, so 0xE9 gives "U+00E9". The widest value, "U+FFFFFFFF", is
  // 10 characters plus the terminator and fits in 16.
  std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(character));
  return std::string(file) + ":" + std::to_string(line) + std::string(": символ "_cp1251) + codePoint +
         std::string(" отсутствует в кодовой странице 1251"_cp1251);
}

std::string LibraryNotFound(std::string_view name, const std::vector<std::string>& places) {
  std::string text = LibraryNamed(name) + std::string(" не найдена; искали: "_cp1251);
  // Places are separated by ", "; an empty list leaves the text ending after the colon and space.
  for (size_t i = 0; i < places.size(); ++i) text += (i ? ", " : "") + places[i];
  return text;
}

std::string LibraryFailure(std::string_view name, std::string_view cause) {
  std::string text = LibraryNamed(name);
  // Without a cause, the text is only the library's name.
  if (!cause.empty()) text += ": " + std::string(cause);
  return text;
}

}  // namespace zelta::build_messages
