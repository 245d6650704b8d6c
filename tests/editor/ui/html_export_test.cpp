// The HTML export read back by an HTML reader (Qt's rich text): the text comes back whole, markup
// characters and Cyrillic included, and every character has its token's colour and styles.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "editor/core/document_export.h"
#include "editor/core/zelta_highlighter.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using test::Cp;

// Cp turns the UTF-8 literal into the cp1251 bytes the scanner and the export take. The lines mix
// markup characters, escaped quotes, a comment and an unterminated string.
const std::string kDocument = Cp(
    "/*** Проект создан ***/\n"
    "#include Dialogs.zti\n"
    "function main {a, b}\n"
    "\n"
    "  msg \"<b>Привет</b> & \\\"мир\\\"\" ' a <comment> & \"more\"\n"
    "  if x1 ~like \"a*\" & y <> z\n"
    "    set s = \"unterminated <\n"
    "  halt\n"
    "endfunc");

// The style of every character of a line, as the scanner gives its tokens.
std::vector<const HighlightAttribute*> CharacterAttributes(const std::string& line) {
  std::vector<const HighlightAttribute*> attributes;
  TSynZeltaSyn scanner;
  // Each token's attribute is repeated for its length, so entry i is the style of byte i; one
  // cp1251 byte per character makes it the character's index too.
  for (scanner.SetLine(line, 0); !scanner.GetEol(); scanner.Next())
    attributes.insert(attributes.end(), scanner.GetTokenLength(), scanner.GetTokenAttribute());
  return attributes;
}

std::unique_ptr<QTextDocument> ReadBack(const std::string& html) {
  auto document = std::make_unique<QTextDocument>();
  // The exported HTML is read as UTF-8.
  document->setHtml(QString::fromUtf8(html));
  return document;
}

TEST(HtmlExportReadBack, TheTextComesBackWhole) {
  const auto document = ReadBack(ExportDocument(ExportFormat::Html, kDocument));
  EXPECT_EQ(document->toPlainText().toStdString(), Cp1251ToUtf8(kDocument));
  EXPECT_EQ(document->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Zelta Editor HTML export"));
}

TEST(HtmlExportReadBack, AnEmptyFirstLineAndAnEmptyLastLineStay) {
  // The text begins and ends with a line break, so both its first and last lines are empty.
  const std::string text = "\nfunction main\n";
  const auto document = ReadBack(ExportDocument(ExportFormat::Html, text));
  EXPECT_EQ(document->toPlainText().toStdString(), text);
}

TEST(HtmlExportReadBack, EveryCharacterHasItsTokensColourAndStyles) {
  const auto document = ReadBack(ExportDocument(ExportFormat::Html, kDocument));
  size_t lines = 0;
  size_t checked = 0;
  // lines counts the blocks, one per exported line, and is used in the total check after the loop.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++lines) {
    const std::string text = Cp(block.text().toStdString());
    const std::vector<const HighlightAttribute*> expected = CharacterAttributes(text);
    // The per-byte styles must cover the line exactly, or the indexing below would be off.
    ASSERT_EQ(expected.size(), text.size()) << text;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const QTextCharFormat format = piece.charFormat();
      // Fragment positions count from the start of the document; subtracting the block's position
      // gives the index in the line.
      const int from = piece.position() - block.position();
      for (int i = from; i < from + piece.length(); ++i) {
        const HighlightAttribute* attribute = expected[static_cast<size_t>(i)];
        const std::string where = text + " at " + std::to_string(i);
        // A token without a colour must leave no foreground property at all; no character may get
        // a background.
        if (attribute->foreground) {
          EXPECT_EQ(format.foreground().color(), QColor(static_cast<QRgb>(*attribute->foreground))) << where;
        } else {
          EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << where;
        }
        // Bold is compared as a weight of at least QFont::Bold.
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, attribute->bold) << where;
        EXPECT_EQ(format.fontItalic(), attribute->italic) << where;
        EXPECT_FALSE(format.hasProperty(QTextFormat::BackgroundBrush)) << where;
        ++checked;
      }
    }
  }
  // Each line ends with a paragraph separator that carries no text.
  EXPECT_EQ(checked + lines, static_cast<size_t>(document->characterCount())) << "every character checked";
}

}  // namespace
}  // namespace zelta
