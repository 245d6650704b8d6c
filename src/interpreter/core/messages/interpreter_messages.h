// Every message that the Interpreter shows of its own, and the titles of its boxes: code page 1251
// bytes, written here in UTF-8 and converted when compiling. Statement messages begin with a
// statement keyword and a colon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error_numbers.h"
#include "text/cp1251_literal.h"

namespace zelta::messages {

// Titles.
inline constexpr std::string_view kErrorTitle = "Ошибка"_cp1251;         // every ReportError
inline constexpr std::string_view kMessageTitle = "Сообщение"_cp1251;    // MSG and MSGBOX without a title
inline constexpr std::string_view kAttentionTitle = "Внимание"_cp1251;   // USE: a failure, Retry or Cancel

// Loading and running a program.
// As designed: "Фукнция" is the system's own spelling of this message; keep it.
inline constexpr std::string_view kNestedFunction = "Фукнция не может являться вложенной."_cp1251;
inline constexpr std::string_view kEndIfWithoutIf = "EndIf: размер стека равен нулю."_cp1251;
inline constexpr std::string_view kBadComparison = "Неверная форма оператора сравнения!"_cp1251;
inline constexpr std::string_view kCallTooDeep = "Вызов функции отклонён: вложенность вызовов превысила "_cp1251;

// Statements.
inline constexpr std::string_view kVarNeedsName = "VAR: необходимы параметры <Переменная>."_cp1251;  // PUBLIC too
inline constexpr std::string_view kSetNeedsNameAndValue = "SET: необходимы параметры <Переменная>, <Значение>."_cp1251;
// As designed: INC and DEC report a missing name under "VAR:".
inline constexpr std::string_view kIncNeedsName = "VAR: необходимы параметры <Переменная>, [<Увеличение>]."_cp1251;
inline constexpr std::string_view kDecNeedsName = "VAR: необходимы параметры <Переменная>, [<Уменьшение>]."_cp1251;
// As designed: DEC reports these two under "INC:" as well.
inline constexpr std::string_view kIncVariableNotFound = "INC: переменная не найдена."_cp1251;
inline constexpr std::string_view kIncNeedsNumber = "INC: необходима переменная с числовым значением."_cp1251;
inline constexpr std::string_view kNoFileInput = "IO: Передача потока ввода файлу невозможна."_cp1251;
inline constexpr std::string_view kUnknownInputStream = "IO: Неизвестный поток ввода: "_cp1251;
inline constexpr std::string_view kUnknownOutputStream = "IO: Неизвестный поток вывода: "_cp1251;
inline constexpr std::string_view kMsgNeedsText = "MSG: необходимы параметры <Текст>, [<Заголовок>]."_cp1251;
inline constexpr std::string_view kLibraryFileMissing = "USE: Файл библиотеки не найден."_cp1251;
inline constexpr std::string_view kLibraryNotLoaded = "RUN: Библиотека \""_cp1251;
inline constexpr std::string_view kLibraryNotLoadedEnd = "\" не загружена."_cp1251;
inline constexpr std::string_view kProgramFailure = "При выполнении программы возникла ошибка # "_cp1251;

// The input window.
inline constexpr std::string_view kEnterAValue = "Введите значение!"_cp1251;

// The terminal: its input ended at a dialog that closing the window cannot answer (a menu, a
// box of Yes/No or Abort/Retry/Ignore), which ends the program.
inline constexpr std::string_view kUnansweredDialog = "Ввод закончился, а окно «"_cp1251;
inline constexpr std::string_view kUnansweredDialogEnd = "» ждёт ответа: программа завершена."_cp1251;

// The messages completed with a number or a name (names in code page 1251).
inline std::string CallTooDeep(int32_t limit) { return std::string(kCallTooDeep) + std::to_string(limit) + "."; }
inline std::string UnknownInputStream(std::string_view name) {
  return std::string(kUnknownInputStream) + std::string(name) + ".";
}
inline std::string UnknownOutputStream(std::string_view name) {
  return std::string(kUnknownOutputStream) + std::string(name) + ".";
}
inline std::string LibraryNotLoaded(std::string_view name) {
  return std::string(kLibraryNotLoaded) + std::string(name) + std::string(kLibraryNotLoadedEnd);
}
inline std::string UnansweredDialog(std::string_view title) {
  return std::string(kUnansweredDialog) + std::string(title) + std::string(kUnansweredDialogEnd);
}
inline std::string ProgramFailure(int number) {
  return std::string(kProgramFailure) + std::to_string(number) + ": " + ErrorDescription(number);
}

}  // namespace zelta::messages
