// The source map: for every line of a program text, the source file and line it came from and
// that line's text. The Builder appends it to a program image after the program tail, where the
// tail's reader never looks (it reads the tail's N bytes and nothing after them); the Interpreter
// finds it from the image's end. An image without one runs as it always did.
//
// Layout, appended after the scrambled program text:
//   scrambled payload, its length (unsigned 32-bit, least significant byte first), "ZELTAMAP"
// Payload (numbers unsigned 32-bit, least significant byte first):
//   file count, then per file: length, name bytes (code page 1251)
//   line count, then per line: file index, line number (from 1), text length, text bytes
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelta {

struct SourceMapLine {
  uint32_t file = 0;  // index into SourceMap::files
  uint32_t line = 0;  // from 1
  std::string text;   // the source line, leading blanks dropped
};

struct SourceMap {
  std::vector<std::string> files;
  std::vector<SourceMapLine> lines;  // lines[k]: line k (from 0) of the program text

  // "file:line" of a line of the program text; empty when the map does not cover it.
  std::string PlaceOf(size_t textLine) const;
};

// The bytes to append to an image after its program tail.
std::string SourceMapBytes(const SourceMap& map);

// The map at the end of an image; nothing when there is none or it is damaged.
std::optional<SourceMap> ReadSourceMap(std::string_view image);

}  // namespace zelta
