// The form in which a program's output is compared with what a document or a test program
// expects: lines ended by LF, the date and time of the run as placeholders, no blanks at line
// ends, no line end after the last line.
#pragma once

#include <string>
#include <string_view>

namespace zelta::test {

// The placeholder that stands for the date and time of a run: the general date-and-time format
// of ru_RU.UTF-8 and of C.UTF-8.
inline constexpr std::string_view kMoment = "dd.mm.yyyy hh:mm:ss";

// Terminal text (UTF-8) or expected text in the compared form.
std::string ComparableOutput(std::string_view text);

// A file that a program wrote (code page 1251, CR LF) in the compared form.
std::string ComparableFileText(std::string_view cp1251Bytes);

}  // namespace zelta::test
