// Scrambling of the program text in an image: byte i (from 1) is shifted by key byte (i mod 11) + 1.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zelta {

// The one scramble key of the Builder and the Interpreter.
inline constexpr std::array<unsigned char, 11> kScrambleKey = {
    0x5A, 0x13, 0xC7, 0x21, 0x9E, 0x04, 0x6B, 0xF2, 0x38, 0xAD, 0x71};

std::string ScrambleText(std::string_view text);
std::string UnscrambleText(std::string_view text);

}  // namespace zelta
