// The text of a new project, and how to tell it in a file.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "text/regional_settings.h"

namespace zelta {

// A caret place, both 1-based; the column may lie past the end of its line.
struct CaretPlace {
  int line = 1;
  int column = 1;
  bool operator==(const CaretPlace&) const = default;
};

// Where the caret goes in a new project: the empty line inside MAIN, indented by two.
inline constexpr CaretPlace kTemplateCaret{3, 3};

// "/*** Проект создан <short date> в <long time> ***/", the moment in the user's formats.
std::string CreationComment(const RegionalSettings& settings, const std::tm& moment);

// The five lines of a new project, joined by LF (code page 1251).
std::string NewProjectTemplate(const RegionalSettings& settings, const std::tm& moment);

// True for file contents that are a new project's template as written (any creation moment, any
// kind of line break): replacing such a file loses no work.
bool IsFreshTemplate(std::string_view fileBytes);

}  // namespace zelta
