// Telling the encodings of document files apart, writing them back, and the characters that code
// page 1251 lacks.
#include <gtest/gtest.h>

#include "editor/core/document_encoding.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using test::Cp;

// Each case gives raw file bytes, the encoding and line-break form DecodeDocumentFile must detect,
// and the UTF-8 text it must produce. Encoding that text back with the detected form must rebuild
// the original bytes exactly.
TEST(DocumentEncoding, FilesAreToldApartAndWrittenBackByteForByte) {
  struct Case {
    std::string bytes;
    FileForm form;
    const char* utf8;
  };
  // Per the expected forms, text without a line break is still reported as CrLf and pure ASCII as
  // code page 1251. A leading BOM is dropped from the decoded text but restored on encoding, and a
  // lone CR is read as a break of kind Cr.
  const Case cases[] = {
      {Cp("привет\r\nмир"), {TextEncoding::Cp1251, LineBreak::CrLf}, "привет\nмир"},
      {Cp("Ёлка\nёж"), {TextEncoding::Cp1251, LineBreak::Lf}, "Ёлка\nёж"},
      // Code page 1251 text that is well-formed UTF-8 as a whole is UTF-8, as the Builder reads it;
      // one byte that breaks the form makes it code page 1251.
      {Cp("Рѕ"), {TextEncoding::Utf8, LineBreak::CrLf}, "о"},
      {Cp("РѕР"), {TextEncoding::Cp1251, LineBreak::CrLf}, "РѕР"},
      {"ascii only\nline", {TextEncoding::Cp1251, LineBreak::Lf}, "ascii only\nline"},
      {"привет\r\nмир", {TextEncoding::Utf8, LineBreak::CrLf}, "привет\nмир"},
      {"é日\rx", {TextEncoding::Utf8, LineBreak::Cr}, "é日\nx"},
      {"\xEF\xBB\xBFplain", {TextEncoding::Utf8WithBom, LineBreak::CrLf}, "plain"},
      {"\xE9\xF2\xC3", {TextEncoding::Cp1251, LineBreak::CrLf}, "йтГ"},
  };
  for (const Case& c : cases) {
    const DecodedDocument decoded = DecodeDocumentFile(c.bytes);
    EXPECT_EQ(decoded.form, c.form) << c.utf8;
    EXPECT_EQ(decoded.utf8, c.utf8);
    EXPECT_EQ(EncodeDocumentFile(decoded.utf8, decoded.form), c.bytes) << c.utf8;
  }
}

TEST(DocumentEncoding, MissingCharactersAreTheFirstDistinctOnesWithTheirLines) {
  struct Case {
    const char* utf8;
    size_t limit;
    std::vector<MissingCharacter> first;
    bool more;
  };
  const Case cases[] = {
      {"привет ёЁ №€", 3, {}, false},
      {"a\nbé\né日é", 3, {{2, U'é'}, {3, U'日'}}, false},
      {"é\nü\nß\nø", 2, {{1, U'é'}, {2, U'ü'}}, true},
      {"\n\n\n😀", 5, {{4, U'😀'}}, false},
  };
  for (const Case& c : cases) {
    const MissingCharacters missing = CharactersMissingFromCp1251(c.utf8, c.limit);
    EXPECT_EQ(missing.first, c.first) << c.utf8;
    EXPECT_EQ(missing.more, c.more) << c.utf8;
  }
  // The warning gives one line per character: its line number, the character in guillemets and its
  // code point, then a line with an ellipsis because more was set.
  const std::string warning = MissingCharactersWarning(CharactersMissingFromCp1251("é\nü\nß", 2));
  EXPECT_NE(warning.find("строка 1: «é» (U+00E9)\nстрока 2: «ü» (U+00FC)\n…\n"), std::string::npos) << warning;
}

// HandOffSourceBytes turns each accepted file form, including UTF-8 with or without BOM and LF or
// lone CR breaks, into the same bytes with CRLF breaks. A character the code page cannot hold
// makes it fail instead.
TEST(DocumentEncoding, HandOffIsCodePage1251WithCrLf) {
  struct Case {
    std::string file;
    std::string handOff;
  };
  const Case cases[] = {
      {Cp("a\r\nб"), Cp("a\r\nб")},
      {Cp("a\nб\n"), Cp("a\r\nб\r\n")},
      {"a\nб", Cp("a\r\nб")},
      {"\xEF\xBB\xBF" "a\rб", Cp("a\r\nб")},
  };
  for (const Case& c : cases) {
    const Result<std::string> handOff = HandOffSourceBytes(c.file, "/w/p.ztc");
    ASSERT_TRUE(handOff.ok());
    EXPECT_EQ(handOff.value(), c.handOff);
  }
  const Result<std::string> refused = HandOffSourceBytes("a\nb\nc 日", "/w/p.ztc");
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(Cp1251ToUtf8(refused.failure().text).find("/w/p.ztc:3: символ U+65E5"), std::string::npos);
}

}  // namespace
}  // namespace zelta
