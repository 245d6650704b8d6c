// The lexer adapter gives each UTF-8 byte of the control the style of the token it belongs to.
#include <gtest/gtest.h>

#include "editor/ui/zelta_lexer.h"

namespace zelta {
namespace {

// One letter per token kind, so that a line's styles read as a string.
std::string Letters(const QByteArray& styles) {
  static const char kLetters[] = "CDFIKLOSTY";  // Comment, CompilerDir, ... String as T, Symbol as Y
  std::string letters;
  for (const char style : styles) letters += kLetters[static_cast<int>(style)];
  return letters;
}

TEST(ZeltaLexer, StylesFollowTheBytesOfEveryCharacter) {
  struct Case {
    const char* utf8;
    const char* styles;
  };
  const Case cases[] = {
      {"msg \"ok\"", "KKKSTTTT"},
      {"msg \"да\"", "KKKSTTTTTT"},                 // two Cyrillic letters, two bytes each
      {"x\xE2\x82\xAC y", "IYYYSI"},                // the euro sign: three bytes, one Symbol
      {"a\xE4\xB8\xAD", "IYYY"},                    // a character the code page lacks: one Symbol
      {"' комментарий", "CCCCCCCCCCCCCCCCCCCCCCCC"},
      {"function main", "FFFFFFFFSIIII"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const QByteArray line(c.utf8);
    const QByteArray styles = ZeltaLexer::LineStyles(line);
    EXPECT_EQ(styles.size(), line.size()) << c.utf8;
    EXPECT_EQ(Letters(styles), c.styles) << c.utf8;
  }
}

}  // namespace
}  // namespace zelta
