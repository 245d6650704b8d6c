// Reading notes the line-break kind; writing restores the file byte for byte.
#include <gtest/gtest.h>

#include "editor/core/document_text.h"

namespace zelta {
namespace {

// One round-trip case: file bytes, the same text with every break as '\n', and the kind
// ReadDocumentText must report.
struct LineBreakCase {
  std::string file;
  std::string text;
  LineBreak kind;
};

class LineBreakRoundTrip : public ::testing::TestWithParam<LineBreakCase> {};

// Reading turns breaks into '\n' and reports their kind; writing with that kind must give back the
// original bytes.
TEST_P(LineBreakRoundTrip, ReadsLinesAndKindAndWritesTheSameBytes) {
  const LineBreakCase& c = GetParam();
  const DocumentText read = ReadDocumentText(c.file);
  EXPECT_EQ(read.text, c.text);
  EXPECT_EQ(read.lineBreak, c.kind);
  EXPECT_EQ(WriteDocumentText(read.text, read.lineBreak), c.file);
}

// A trailing break stays as a final '\n'. Text without any break, and the empty file, report CrLf,
// and bytes from 0x80 up pass through untouched.
INSTANTIATE_TEST_SUITE_P(Kinds, LineBreakRoundTrip,
                         ::testing::Values(LineBreakCase{"a\r\nb\r\nc", "a\nb\nc", LineBreak::CrLf},
                                           LineBreakCase{"a\nb\nc", "a\nb\nc", LineBreak::Lf},
                                           LineBreakCase{"a\rb\rc", "a\nb\nc", LineBreak::Cr},
                                           LineBreakCase{"a\r\nb\r\n", "a\nb\n", LineBreak::CrLf},
                                           LineBreakCase{"a\n\n", "a\n\n", LineBreak::Lf},
                                           LineBreakCase{"\xEF\xE8\xF1\xFC\r\xC0", "\xEF\xE8\xF1\xFC\n\xC0", LineBreak::Cr},
                                           LineBreakCase{"one line", "one line", LineBreak::CrLf},
                                           LineBreakCase{"", "", LineBreak::CrLf}));

// With mixed breaks, each CRLF, LF and lone CR splits a line and the kind reported is CrLf, so
// writing gives CRLF everywhere.
TEST(DocumentText, MixedBreaksSplitEverywhereAndWriteAsCrLf) {
  const DocumentText read = ReadDocumentText("a\r\nb\nc\rd");
  EXPECT_EQ(read.text, "a\nb\nc\nd");
  EXPECT_EQ(read.lineBreak, LineBreak::CrLf);
  EXPECT_EQ(WriteDocumentText(read.text, read.lineBreak), "a\r\nb\r\nc\r\nd");
}

// Writing converts every break form already present in the text to the chosen kind, here LF.
TEST(DocumentText, WritingNormalisesBreaksPastedIntoTheText) {
  EXPECT_EQ(WriteDocumentText("a\r\nb\rc\nd", LineBreak::Lf), "a\nb\nc\nd");
}

// TextLines splits only at LF, dropping a CR just before it. A final break adds no empty line,
// "\r\n" alone is one empty line, and empty text has no lines.
TEST(DocumentText, TextLinesAsAFileIsReadLineByLine) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\rb\r\n", {"a\rb"}},  // a lone CR stays inside its line
  };
  for (const Case& c : cases) EXPECT_EQ(TextLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace zelta
