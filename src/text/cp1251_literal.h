// Texts of the programs' own, written in UTF-8 in the source and held as code page 1251 bytes,
// converted when compiling: "Ошибка"_cp1251 is the std::string_view of the six bytes
// CE F8 E8 E1 EA E0. A text with a character that the code page lacks does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "text/cp1251_code_points.h"

namespace zelta {

template <std::size_t N>
struct Cp1251Literal {
  consteval Cp1251Literal(const char (&utf8)[N]) {
    const std::string_view text(utf8, N - 1);
    for (std::size_t i = 0; i < text.size();) {
      const std::optional<unsigned char> byte = cp1251::ByteOf(cp1251::DecodeUtf8(text, i));
      if (!byte) throw "a character that code page 1251 lacks";
      bytes[length++] = static_cast<char>(*byte);
    }
  }

  std::array<char, N> bytes{};
  std::size_t length = 0;
};

// The bytes live as long as the program.
template <Cp1251Literal Text>
consteval std::string_view operator""_cp1251() {
  return {Text.bytes.data(), Text.length};
}

}  // namespace zelta
