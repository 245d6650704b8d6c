#include "image/scramble.h"

#include <gtest/gtest.h>

namespace zelta {
namespace {

TEST(Scramble, PositionsCountFromOneAndTakeKeyIndexModuloElevenPlusOne) {
  const std::string zeros(23, '\0');
  const std::string scrambled = ScrambleText(zeros);
  // Position i (from 1) takes key character (i mod 11) + 1 (from 1).
  EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), kScrambleKey[1]);    // position 1 -> key 2
  EXPECT_EQ(static_cast<unsigned char>(scrambled[9]), kScrambleKey[10]);   // position 10 -> key 11
  EXPECT_EQ(static_cast<unsigned char>(scrambled[10]), kScrambleKey[0]);   // position 11 -> key 1
  EXPECT_EQ(static_cast<unsigned char>(scrambled[11]), kScrambleKey[1]);   // position 12 -> key 2
  EXPECT_EQ(static_cast<unsigned char>(scrambled[21]), kScrambleKey[0]);   // position 22 -> key 1
  // The same far into a long text.
  const std::string longZeros(5000, '\0');
  const std::string longScrambled = ScrambleText(longZeros);
  for (size_t i = 0; i < longZeros.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>(longScrambled[i]), kScrambleKey[(i + 1) % kScrambleKey.size()]) << i;
}

TEST(Scramble, UnscramblingGivesBackEveryByte) {
  std::string all;
  for (int repeat = 0; repeat < 3; ++repeat)
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string scrambled = ScrambleText(all);
  EXPECT_EQ(scrambled.size(), all.size());
  EXPECT_NE(scrambled, all);
  EXPECT_EQ(UnscrambleText(scrambled), all);
  EXPECT_EQ(ScrambleText(""), "");
}

}  // namespace
}  // namespace zelta
