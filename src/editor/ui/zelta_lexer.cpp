/*
 * Styles the QScintilla control with the Zelta scanner. styleText widens the range it is given to
 * whole lines, reads their UTF-8 bytes and passes each line without its '\n' to LineStyles.
 * LineStyles converts the line to code page 1251, runs TSynZeltaSyn over it and gives every UTF-8
 * byte of a token that token's kind as its style. The style numbers are the TokenKind values.
 * description, defaultColor and defaultFont turn each into its name, its attribute's colour and
 * its bold and italic.
 */
#include "editor/ui/zelta_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <vector>

#include "editor/ui/code_edit.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// Byte count of a UTF-8 sequence from its lead byte, e.g. 0xD0 gives 2. Continuation and invalid
// bytes count as 1, so the scan in ToCp1251 always moves on.
int Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The line in code page 1251, and for each of its characters the number of UTF-8 bytes it came from.
struct ScannedLine {
  std::string cp1251;
  std::vector<int> utf8Lengths;  // empty when the line is plain ASCII
};

ScannedLine ToCp1251(const QByteArray& utf8) {
  ScannedLine line;
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    line.cp1251 = utf8.toStdString();
    return line;
  }
  for (qsizetype i = 0; i < utf8.size();) {
    // Clamped so that a sequence cut off at the line's end, such as a three-byte lead with one
    // byte left, never reads past the line.
    const int length = std::min<int>(Utf8SequenceLength(static_cast<unsigned char>(utf8[i])), static_cast<int>(utf8.size() - i));
    const std::string character = Utf8ToCp1251(std::string_view(utf8.constData() + i, static_cast<size_t>(length)));
    // One code page character per sequence, and '?' when it does not convert, so index i of cp1251
    // and of utf8Lengths refer to the same character.
    line.cp1251 += character.empty() ? '?' : character[0];
    line.utf8Lengths.push_back(length);
    i += length;
  }
  return line;
}

}  // namespace

ZeltaLexer::ZeltaLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString ZeltaLexer::description(int style) const {
  // QScintilla treats a style with an empty description as unused, so LineEnd and numbers outside
  // the token kinds get none.
  if (style < 0 || style >= kTokenKindCount || style == static_cast<int>(TokenKind::LineEnd)) return {};
  static const char* const kNames[] = {"Comment", "CompilerDir", "Functioner", "Identifier", "Key",
                                       "LineEnd", "Operator",    "Space",      "String",     "Symbol"};
  return QString::fromLatin1(kNames[style]);
}

QColor ZeltaLexer::defaultColor(int style) const {
  if (style >= 0 && style < kTokenKindCount) {
    const HighlightAttribute* attribute = AttributeOfKind(static_cast<TokenKind>(style));
    if (attribute && attribute->foreground) return QColor::fromRgb(static_cast<QRgb>(*attribute->foreground));
  }
  return QColor(Qt::black);
}

QFont ZeltaLexer::defaultFont(int style) const {
  QFont font = EditorFont(kCodeFontPixels);
  if (style >= 0 && style < kTokenKindCount) {
    if (const HighlightAttribute* attribute = AttributeOfKind(static_cast<TokenKind>(style))) {
      font.setBold(attribute->bold);
      font.setItalic(attribute->italic);
    }
  }
  return font;
}

QColor ZeltaLexer::defaultPaper(int) const { return QColor(Qt::white); }

QByteArray ZeltaLexer::LineStyles(const QByteArray& utf8) {
  const ScannedLine line = ToCp1251(utf8);
  QByteArray styles;
  styles.reserve(utf8.size());
  TSynZeltaSyn scanner;
  for (scanner.SetLine(line.cp1251, 0); !scanner.GetEol(); scanner.Next()) {
    const char style = static_cast<char>(scanner.GetTokenKind());
    size_t bytes = scanner.GetTokenLength();
    // Token position and length count code page characters. With non-ASCII text each character's
    // UTF-8 byte count is summed, so a token of three two-byte Cyrillic letters gets six style
    // bytes.
    if (!line.utf8Lengths.empty()) {
      bytes = 0;
      for (size_t i = scanner.GetTokenPos(); i < scanner.GetTokenPos() + scanner.GetTokenLength(); ++i) bytes += line.utf8Lengths[i];
    }
    styles.append(static_cast<qsizetype>(bytes), style);
  }
  // A code 0 ends the scan: the rest of the line keeps the Space style.
  styles.append(utf8.size() - styles.size(), static_cast<char>(TokenKind::Space));
  return styles;
}

void ZeltaLexer::styleText(int start, int end) {
  QsciScintilla* control = editor();
  if (!control || start >= end) return;
  const long firstLine = control->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
  const long lastLine = control->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end - 1));
  const long from = control->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
  const long to = control->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine));
  QByteArray text(static_cast<qsizetype>(to - from) + 1, '\0');
  control->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, to, text.data());
  text.resize(to - from);

  QByteArray styles;
  styles.reserve(text.size() + (lastLine - firstLine) + 1);
  qsizetype lineStart = 0;
  for (;;) {
    const qsizetype lineEnd = text.indexOf('\n', lineStart);
    // Only '\n' splits lines, so a '\r' before it stays at the end of its line and is styled by
    // that line's scan.
    styles += LineStyles(text.mid(lineStart, (lineEnd < 0 ? text.size() : lineEnd) - lineStart));
    if (lineEnd < 0) break;
    styles += static_cast<char>(TokenKind::Space);
    lineStart = lineEnd + 1;
  }
  // Style the whole lines, line breaks included, in one call.
  const long styledEnd = control->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine + 1));
  // The last line's break lies past to. With a CRLF ending, styledEnd minus to is 2 and two Space
  // bytes are added; when styledEnd is not past to, nothing is.
  const long lastLineBreak = styledEnd > to ? styledEnd - to : 0;
  styles.append(static_cast<qsizetype>(lastLineBreak), static_cast<char>(TokenKind::Space));
  startStyling(static_cast<int>(from));
  control->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles.size()), styles.constData());
}

}  // namespace zelta
