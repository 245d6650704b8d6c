/*
 * Checks that a source map appended after a program's tail can be read back from the image, and
 * that a missing or damaged one yields no map. SampleMap builds a two-file map, and ImageWithMap
 * lays out the stub, marker, entry code, length, scrambled text and then the map's bytes. The
 * tests read the map back with ReadSourceMap and check that ReadProgramTail still finds the tail
 * in front of it.
 */
#include "image/source_map.h"

#include <gtest/gtest.h>

#include "image/program_tail.h"
#include "image/scramble.h"

namespace zelta {
namespace {

SourceMap SampleMap() {
  SourceMap map;
  map.files = {"prog.ztc", "/lib/Console.zti"};
  // The third line's text holds a NUL byte, built with an explicit length of 3 so the constructor
  // does not stop at the zero; the round trip must keep all three bytes.
  map.lines = {{0, 2, "FUNCTION MAIN"}, {1, 7, "WRITE x & CRLF"}, {0, 3, std::string("a\0b", 3)}};
  return map;
}

std::string ImageWithMap(const SourceMap& map) {
  // ScrambleText keeps the length, so LengthBytes(3) covers the scrambled "abc".
  return "stub" + MarkerBytes() + "AB" + LengthBytes(3) + ScrambleText("abc") + SourceMapBytes(map);
}

TEST(SourceMap, ReadsBackWhatWasWrittenAndTheTailStaysAsItWas) {
  const std::string image = ImageWithMap(SampleMap());
  const auto map = ReadSourceMap(image);
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->files, SampleMap().files);
  ASSERT_EQ(map->lines.size(), 3u);
  EXPECT_EQ(map->lines[2].text, std::string("a\0b", 3));
  EXPECT_EQ(map->PlaceOf(1), "/lib/Console.zti:7");
  EXPECT_EQ(map->PlaceOf(3), "");
  const ProgramTail tail = ReadProgramTail(image);
  EXPECT_EQ(tail.entryCode, "AB");
  EXPECT_EQ(UnscrambleText(tail.scrambledText), "abc");
}

TEST(SourceMap, AnImageWithoutOneOrWithADamagedOneHasNone) {
  const std::string good = ImageWithMap(SampleMap());
  const std::string mapBytes = SourceMapBytes(SampleMap());
  const std::string tail = "stub" + MarkerBytes() + "AB" + LengthBytes(3) + "abc";
  SourceMap outOfRange = SampleMap();
  // File indexes count from 0, so 2 is one past the two files.
  outOfRange.lines[0].file = 2;
  struct Case {
    const char* what;
    std::string image;
  };
  // Every case must give no map, including a length of 0x7FFFFFFF that reaches before the image's
  // start and a map whose first byte was cut off.
  const Case cases[] = {
      {"no map", tail},
      {"empty", ""},
      {"the magic alone", "ZELTAMAP"},
      {"a length past the image's start", tail + "\xFF\xFF\xFF\x7F" + "ZELTAMAP"},
      {"a byte cut from the payload", tail + good.substr(good.size() - mapBytes.size() + 1)},
      {"a byte lost inside", good.substr(0, good.size() - 20) + good.substr(good.size() - 19)},
      {"a file index past the files", tail + SourceMapBytes(outOfRange)},
      {"the magic changed", good.substr(0, good.size() - 1) + "Q"},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadSourceMap(c.image).has_value()) << c.what;
}

TEST(SourceMap, AnEmptyMapIsStillAMap) {
  // The braces make an empty map, and "x" stands for the image in front of it.
  const auto map = ReadSourceMap("x" + SourceMapBytes({}));
  ASSERT_TRUE(map.has_value());
  EXPECT_TRUE(map->lines.empty());
}

}  // namespace
}  // namespace zelta
