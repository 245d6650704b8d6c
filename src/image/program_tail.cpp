#include "image/program_tail.h"

namespace zelta {

std::string MarkerBytes() { return std::string(kMarkerLength, kMarkerByte); }

std::string LengthBytes(int32_t length) {
  const auto value = static_cast<uint32_t>(length);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

ProgramTail ReadProgramTail(std::string_view image) {
  ProgramTail tail;
  const size_t marker = image.find(MarkerBytes());
  if (marker == std::string_view::npos) return tail;
  std::string_view rest = image.substr(marker + kMarkerLength);
  tail.entryCode = std::string(rest.substr(0, 2));
  if (rest.size() < 2 + 4) return tail;
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<unsigned char>(rest[2 + i])) << (8 * i);
  const auto n = static_cast<int32_t>(length);
  rest = rest.substr(6);
  if (n > 0 && static_cast<size_t>(n) <= rest.size()) tail.scrambledText = std::string(rest.substr(0, n));
  return tail;
}

}  // namespace zelta
