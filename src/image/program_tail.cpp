/*
 * Locates and builds the program tail of an image. ElfImageEnd checks the ELF header and that both
 * header tables lie inside the image, then takes the furthest byte any header, section or segment
 * reaches. ReadProgramTail starts its marker search near that point. MarkerBytes and LengthBytes
 * make the pieces a writer puts before the text, least significant byte first, the order the
 * reader decodes.
 */
#include "image/program_tail.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace zelta {
namespace {

// A header of type T at offset in the image; nothing when it does not lie wholly within it.
template <typename T>
std::optional<T> HeaderAt(std::string_view image, uint64_t offset) {
  // Written as a subtraction so that an offset near the top of the 64-bit range cannot wrap around
  // the bounds check.
  if (offset > image.size() || image.size() - offset < sizeof(T)) return std::nullopt;
  T header;
  std::memcpy(&header, image.data() + offset, sizeof(T));
  return header;
}

// The end of a table of count entries of the given size at offset; nothing past the image.
std::optional<uint64_t> TableEnd(std::string_view image, uint64_t offset, uint64_t count, uint64_t size) {
  if (offset > image.size() || count * size > image.size() - offset) return std::nullopt;
  return offset + count * size;
}

}  // namespace

size_t ElfImageEnd(std::string_view image) {
  const std::optional<Elf64_Ehdr> elf = HeaderAt<Elf64_Ehdr>(image, 0);
  if (!elf || std::memcmp(elf->e_ident, ELFMAG, SELFMAG) != 0 || elf->e_ident[EI_CLASS] != ELFCLASS64 ||
      elf->e_shentsize != sizeof(Elf64_Shdr) || elf->e_phentsize != sizeof(Elf64_Phdr))
    return 0;
  const std::optional<uint64_t> sections = TableEnd(image, elf->e_shoff, elf->e_shnum, sizeof(Elf64_Shdr));
  const std::optional<uint64_t> segments = TableEnd(image, elf->e_phoff, elf->e_phnum, sizeof(Elf64_Phdr));
  // A table running past the image makes the image count as non-ELF, so the search starts at byte
  // 0.
  if (!sections || !segments) return 0;
  uint64_t end = std::max({uint64_t{sizeof(Elf64_Ehdr)}, *sections, *segments});
  for (uint64_t k = 0; k < elf->e_shnum; ++k) {
    // TableEnd has already shown that the whole table lies in the image, so each entry read here
    // exists and the dereference never meets an empty optional.
    const Elf64_Shdr section = *HeaderAt<Elf64_Shdr>(image, elf->e_shoff + k * sizeof(Elf64_Shdr));
    // NOBITS sections take no bytes in the file, so their size does not move the end.
    if (section.sh_type != SHT_NOBITS) end = std::max(end, section.sh_offset + section.sh_size);
  }
  for (uint64_t k = 0; k < elf->e_phnum; ++k) {
    const Elf64_Phdr segment = *HeaderAt<Elf64_Phdr>(image, elf->e_phoff + k * sizeof(Elf64_Phdr));
    end = std::max(end, segment.p_offset + segment.p_filesz);
  }
  return end <= image.size() ? static_cast<size_t>(end) : 0;
}

std::string MarkerBytes() { return std::string(kMarkerLength, kMarkerByte); }

std::string LengthBytes(int32_t length) {
  const auto value = static_cast<uint32_t>(length);
  std::string bytes(4, '\0');
  // For example, 300 (0x12C) gives the bytes 0x2C, 0x01, 0x00, 0x00; a negative length keeps its
  // two's-complement bits.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

ProgramTail ReadProgramTail(std::string_view image) {
  ProgramTail tail;
  // A run of 0x7C that the stub's last bytes begin is still found.
  const size_t stubEnd = ElfImageEnd(image);
  // A stub end of 1000 gives a start of 996. An end below 4, such as the 0 of a non-ELF image,
  // gives 0, which keeps the subtraction from wrapping.
  const size_t from = stubEnd > kMarkerLength - 1 ? stubEnd - (kMarkerLength - 1) : 0;
  const size_t marker = image.find(MarkerBytes(), from);
  if (marker == std::string_view::npos) return tail;
  std::string_view rest = image.substr(marker + kMarkerLength);
  tail.entryCode = std::string(rest.substr(0, 2));
  // entryCode is kept even when the tail stops short, holding whatever zero to two bytes follow
  // the marker.
  if (rest.size() < 2 + 4) return tail;
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<unsigned char>(rest[2 + i])) << (8 * i);
  // A stored length of 0x80000000 or more reads as negative and, like zero, leaves the text empty.
  const auto n = static_cast<int32_t>(length);
  rest = rest.substr(6);
  if (n > 0 && static_cast<size_t>(n) <= rest.size()) tail.scrambledText = std::string(rest.substr(0, n));
  return tail;
}

}  // namespace zelta
