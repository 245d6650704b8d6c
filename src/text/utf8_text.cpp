#include "text/utf8_text.h"

#include "text/cp1251_code_points.h"

namespace zelta {
namespace {

// The well-formed sequences by their first byte: how many bytes follow, and the range of the
// second byte (every later byte is 0x80..0xBF).
struct LeadByte {
  unsigned char first, last;
  int following;
  unsigned char secondMin, secondMax;
};
constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

const LeadByte* LeadByteOf(unsigned char byte) {
  for (const LeadByte& lead : kLeadBytes)
    if (byte >= lead.first && byte <= lead.last) return &lead;
  return nullptr;
}

// The length of the well-formed sequence at bytes[i]; 0 when there is none.
size_t SequenceLength(std::string_view bytes, size_t i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
  if (byte(i) < 0x80) return 1;
  const LeadByte* lead = LeadByteOf(byte(i));
  if (!lead || i + lead->following >= bytes.size()) return 0;
  if (byte(i + 1) < lead->secondMin || byte(i + 1) > lead->secondMax) return 0;
  for (int k = 2; k <= lead->following; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return static_cast<size_t>(lead->following) + 1;
}

}  // namespace

bool IsMultiByteUtf8(std::string_view bytes) {
  bool multiByte = false;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = SequenceLength(bytes, i);
    if (length == 0) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  return multiByte;
}

std::optional<char32_t> FirstCharacterMissingFromCp1251(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char32_t character = cp1251::DecodeUtf8(utf8, i);
    if (!cp1251::ByteOf(character)) return character;
  }
  return std::nullopt;
}

}  // namespace zelta
