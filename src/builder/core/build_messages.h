// The causes that the Builder gives its failures, in the system's words (code page 1251): they
// follow the failure's number and description in the build error report and on standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/cp1251_literal.h"

namespace zelta::build_messages {

inline constexpr std::string_view kNoMainFunction = "в программе нет функции MAIN"_cp1251;
inline constexpr std::string_view kStubHoldsMarker =
    "файл содержит метку программы (пять байт 0x7C): программа не найдёт свой текст"_cp1251;
inline constexpr std::string_view kStubEndsWithMarkerByte =
    "файл оканчивается байтом 0x7C: программа не найдёт свой текст"_cp1251;

// "больше 32767 функций"
std::string TooManyFunctions();
// "текст программы длиннее 32767 символов: <length>"
std::string ProgramTooLong(size_t length);
// "файл проекта и его библиотеки вместе длиннее 4194304 байт"
std::string SourceTooLong();
// "<file>:<line>: символ U+00E9 отсутствует в кодовой странице 1251"
std::string CharacterMissing(std::string_view file, size_t line, char32_t character);
// "библиотека «<name>» не найдена; искали: <place>, <place>"
std::string LibraryNotFound(std::string_view name, const std::vector<std::string>& places);
// "библиотека «<name>»", then ": <cause>" when there is one
std::string LibraryFailure(std::string_view name, std::string_view cause);

}  // namespace zelta::build_messages
