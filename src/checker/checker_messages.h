// The checker's texts, in the system's words (code page 1251); names are put in as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/cp1251_literal.h"

namespace zelta::checker_messages {

// Joins texts: literals and names alike.
template <typename... Parts>
std::string Join(const Parts&... parts) {
  std::string text;
  (text.append(std::string_view(parts)), ...);
  return text;
}

inline std::string LibraryNotFound(std::string_view name, const std::vector<std::string>& places) {
  std::string text = Join("библиотека «"_cp1251, name, "» не найдена; искали: "_cp1251);
  for (size_t i = 0; i < places.size(); ++i) text += (i ? ", " : "") + places[i];
  return text;
}

}  // namespace zelta::checker_messages
