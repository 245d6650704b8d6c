/*
 * Holds the fixed help texts of the language's commands and finds the topic for the word at the
 * caret. WordAtCaret cuts the identifier around a caret position. HelpTopicIndex compares it with
 * each caption after UpperLatin, so Latin letters match in any case.
 */
#include "editor/core/language_help.h"

#include "editor/core/upper_latin.h"
#include "editor/core/zelta_highlighter.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

// The bound check lets the scans in WordAtCaret stop at the line's end. The cast keeps code page
// 1251 bytes above 127 from becoming negative.
bool IsWordChar(std::string_view line, std::size_t at) {
  return at < line.size() && TSynZeltaSyn::IsIdentifierChar(static_cast<unsigned char>(line[at]));
}

}  // namespace

// Built once, at compile time. The captions are the matched names and the texts are code page
// 1251, with CR LF between the syntax line and the description. An initialiser list longer than
// kHelpTopicCount does not compile.
const std::array<HelpTopic, kHelpTopicCount>& HelpTopics() {
  static constexpr std::array<HelpTopic, kHelpTopicCount> topics = {{
      {"About", "About\r\n\r\nПоказать окно «О программе» Zelta."_cp1251},
      {"Beep", "Beep\r\n\r\nВоспроизводит стандартный звук Windows."_cp1251},
      {"Browse",
       "Browse File, [Launch, AppDir]\r\n\r\nВыполнить File в режиме Launch (желательно также указать и AppDir — "
       "папку с программой).\r\n\r\nПримечание: используйте библиотеку Exec.zti."_cp1251},
      {"Com", "Com Command\r\n\r\nВыполнить команду, находящуюся в строке."_cp1251},
      {"Dec", "Dec Var, [Value=1]\r\n\r\nУменьшить значение переменной на Value."_cp1251},
      {"Delay", "Delay Time\r\n\r\nПриостановить выполнение программы на указанное количество секунд."_cp1251},
      {"Exec",
       "Exec ProgramName, [Launch]\r\n\r\nЗапустить программу (путь — ProgramName) в режиме Launch (по умолчанию — "
       "Normal Focus).\r\n\r\nПримечание: используйте библиотеку Exec.zti."_cp1251},
      {"Exit", "Exit\r\n\r\nНемедленный выход из процедуры."_cp1251},
      {"Halt", "Halt\r\n\r\nНемедленное завершение программы."_cp1251},
      {"Inc", "Inc Var, [Value=1]\r\n\r\nУвеличить значение переменной на Value."_cp1251},
      {"Init", "Init Caption\r\n\r\nИнициализировать окно консоли (Caption — заголовок окна)"_cp1251},
      {"Input", "Input Text, Title, Default\r\n\r\nПоказать окно ввода (Default — значение по умолчанию при вводе)."_cp1251},
      {"IO",
       "IO IParam, Oparam\r\n\r\nИзменить способ вывода информации для операторов READ  и WRITE — IParam — для "
       "ввода, OParam — для вывода.\r\n\r\nЗначения для IParam:MSG (Input), CONSOLE (консольный ввод).\r\n\r\n"
       "Значения для OParam: MSG (Msg), CONSOLE (консольный вывод), FILE (вывод в файл)."_cp1251},
      {"Menu",
       "Menu Text, Title, Param1, Param2, ..., ParamN\r\n\r\nПоказать меню с возможностью выбора элементов "
       "(максимальное количество — 10)."_cp1251},
      {"Msg", "Msg Text, Title\r\n\r\nПоказать сокращенное окно сообщения."_cp1251},
      {"MsgBox",
       "MsgBox Text, Title, [Icon], [Buttons], [Default], [Right]\r\n\r\nПоказать расширенное окно сообщения. "
       "Text — текст окна. Title — заголовок. Icon — иконка. Buttons — набор кнопок. Default — кнопка по "
       "умолчанию. Right — используется для систем, поддерживающих письмо справа налево (Right, RtlRead)."
       "\r\n\r\nПримечание: используйте библиотеку Dialogs.zti."_cp1251},
      {"Pause", "Pause\r\n\r\nОжидание ввода Enter (в консоли)"_cp1251},
      {"Public", "Public Var, [Value = «»]\r\n\r\nСоздать глобальную переменную Var с начальным значением Value."_cp1251},
      {"LEFT", "Result = LEFT String, Count\r\n\r\nВозвратить первые Count символов строки String."_cp1251},
      {"LEN", "Result = LEN String\r\n\r\nВозвратить длину строки String."_cp1251},
      {"MID",
       "Result = MID String, Start, [Count]\r\n\r\nВозвратить count символов строки String, начиная со Start. "
       "Если Count не указан, возвращается строка с позиции Start до конца."_cp1251},
      {"Read",
       "Result = Read Var, Text, Title\r\n\r\nЗанести в переменную Var введенный текст (он также помещается в "
       "Result). Параметры Text и Title используются только в режиме MSG."_cp1251},
      {"RIGHT", "Result = RIGHT String, Count\r\n\r\nВозвратить последние Count символов строки String."_cp1251},
      {"RND", "Result = RND Number\r\n\r\nВозвращает случайное натуральное число от 1 до указанного."_cp1251},
      {"Use",
       "Result = Use LibName\r\n\r\nПодключить DLL с именем LibName. Возвращает полное название библиотеки."_cp1251},
      {"Run",
       "Result = Run LibName, Command, Param\r\n\r\nВыполнить команду DLL LibName с именем Command, передать "
       "параметры Param. Характер возвращаемого значения зависит от библиотеки."_cp1251},
      {"Return", "Return Value\r\n\r\nВозврат значения функции."_cp1251},
      {"Set",
       "Set Var, Value\r\n\r\nПрисвоить переменной Var значение Value. Работает быстрее, чем «=», но не позволяет "
       "присваивать значение функции."_cp1251},
      {"StrOff", "StrOff\r\n\r\nВключить вычисление выражений."_cp1251},
      {"StrOn", "StrOn\r\n\r\nОтключить вычисление выражений (режим управления строками)."_cp1251},
      {"Terminate", "Terminate\r\n\r\nСкрыть окно консоли"_cp1251},
      {"Var", "Var Var, [Value = «»]\r\n\r\nСоздать локальную переменную Var с начальным значением Value."_cp1251},
      {"Write",
       "Write Text, Param\r\n\r\nЗаписать Text в поток вывода. В режиме MSG Param — заголовок окна; в режиме "
       "FILE — полное имя файла."_cp1251},
      {"XPStyle",
       "XPStyle\r\n\r\nЕсли в папке с программой находится файл application.exe.manifest  (application.exe — имя "
       "программы), стиль кнопок изменяется на XP-шный."_cp1251},
  }};
  // The same array is given on every call, so references and indexes into it stay valid.
  return topics;
}

// Captions are stored in mixed case ("MsgBox", "LEFT"), and comparing goes through their
// upper-case form.
std::string HelpTopicName(const HelpTopic& topic) { return UpperLatin(topic.caption); }

// Gives the position of the topic whose caption matches `word`, or -1 when none does.
int HelpTopicIndex(std::string_view word) {
  const std::string name = UpperLatin(word);
  const auto& topics = HelpTopics();
  // A linear scan over the topics that returns the first matching caption.
  for (std::size_t i = 0; i < topics.size(); ++i) {
    if (HelpTopicName(topics[i]) == name) return static_cast<int>(i);
  }
  // -1 for no match, which also covers an empty word, since no caption is empty.
  return -1;
}

// Cuts out the identifier that the caret is in or just after.
std::string WordAtCaret(std::string_view line, std::size_t caret) {
  std::size_t inside = caret;
  // The caret may sit just past a word. In "Msg x" with caret 3, the space does not count, but
  // position 2 does, so the word is "Msg".
  if (!IsWordChar(line, inside)) {
    // With the caret at 0, or between two non-word characters, there is no word; a caret beyond
    // the line also gives none, since the bound check fails.
    if (caret == 0 || !IsWordChar(line, caret - 1)) return {};
    inside = caret - 1;
  }
  // The scan goes left from the found character to the word's first character.
  std::size_t start = inside;
  while (start > 0 && IsWordChar(line, start - 1)) --start;
  // The scan goes right past the word's last character, stopping at the line's end at the latest.
  std::size_t end = inside;
  while (IsWordChar(line, end)) ++end;
  // `end - start` is at least 1 here, since `inside` is a word character.
  return std::string(line.substr(start, end - start));
}

}  // namespace zelta
