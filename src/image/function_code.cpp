/*
 * Gives each function ordinal from 1 to kMaxFunctionCount a two-byte code. The code is the
 * ordinal's high and low bytes as they are, unless a byte is a space, a double quote, '=' or '{',
 * or the pair holds a '\r' break; then the next safe value not yet taken, counting up from 0x8000,
 * stands in. The table is built at compile time, and MakeFunctionCode looks codes up in it.
 */
#include "image/function_code.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "limits/limits.h"
#include "text/cp1251_case.h"

namespace zelta {
namespace {

constexpr bool IsSafeCodeByte(unsigned char b) {
  return b != ' ' && b != '"' && b != '=' && b != '{';
}

constexpr bool IsSafeCode(unsigned char first, unsigned char second) {
  const bool splitsLine = second == '\r' || (first == '\r' && second == '\n');
  return IsSafeCodeByte(first) && IsSafeCodeByte(second) && !splitsLine;
}

constexpr uint16_t PlainCode(int ordinal) { return static_cast<uint16_t>(ordinal); }

// Codes for every ordinal; index 0 is unused.
using CodeTable = std::array<uint16_t, kMaxFunctionCount + 1>;

constexpr CodeTable MakeCodeTable() {
  CodeTable table{};
  // With the limit at 13 or above, ordinal 13 (0x000D, second byte '\r') is the first unsafe one
  // and gets 0x8000, and ordinal 32 (low byte a space) gets 0x8001.
  unsigned substitute = 0x8000;
  auto nextSafeSubstitute = [&substitute]() {
    while (!IsSafeCode(substitute >> 8, substitute & 0xFF)) ++substitute;
    return static_cast<uint16_t>(substitute++);
  };
  for (int n = 1; n <= kMaxFunctionCount; ++n) {
    const uint16_t plain = PlainCode(n);
    table[n] = IsSafeCode(plain >> 8, plain & 0xFF) ? plain : nextSafeSubstitute();
  }
  return table;
}

// Made when compiling: a program that numbers its functions does not compute the table first.
constexpr CodeTable kCodes = MakeCodeTable();

}  // namespace

bool IsSafeFunctionCode(unsigned char first, unsigned char second) { return IsSafeCode(first, second); }

std::string MakeFunctionCode(int ordinal) {
  if (ordinal < 1 || ordinal > kMaxFunctionCount) throw std::out_of_range("function ordinal");
  const uint16_t code = kCodes[ordinal];
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string UpperFunctionName(std::string_view name) {
  std::string upper = ToUpper(name);
  // After a leading '$' the next two bytes keep their case. If ToUpper upper-cases ASCII letters,
  // "$abc" becomes "$abC".
  if (!name.empty() && name.front() == '$') {
    for (size_t i = 1; i < name.size() && i <= 2; ++i) upper[i] = name[i];
  }
  return upper;
}

}  // namespace zelta
