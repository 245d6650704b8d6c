/*
 * Converts between the search engine's places, a 0-based line with a column in characters, and the
 * control's byte positions, then uses that to read and set the selection, replace a match and find
 * a place on screen. Columns count characters, so SCI_POSITIONRELATIVE and SCI_COUNTCHARACTERS
 * step over multi-byte UTF-8.
 */
#include "editor/ui/code_edit_places.h"

#include <Qsci/qsciscintilla.h>

#include "text/cp1251_codec.h"

namespace zelta {

long PositionOfPlace(QsciScintilla& code, TextPlace place) {
  const long lineStart = code.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(place.line));
  // Column zero needs no step from the line's start.
  if (place.column == 0) return lineStart;
  return code.SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                            static_cast<long>(place.column));
}

TextPlace PlaceOfPosition(QsciScintilla& code, long position) {
  const long line = code.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  const long lineStart = code.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  // Characters, not bytes: after "ab" and a two-byte letter the position is 4 bytes in, which is
  // column 3.
  const long column = code.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), position);
  return {static_cast<size_t>(line), static_cast<size_t>(column)};
}

TextSelection SelectionOf(QsciScintilla& code) {
  return {PlaceOfPosition(code, code.SendScintilla(QsciScintillaBase::SCI_GETANCHOR)),
          PlaceOfPosition(code, code.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS))};
}

void Select(QsciScintilla& code, const TextSelection& selection) {
  // SCI_SETSELECTION takes the caret first and the anchor second.
  code.SendScintilla(QsciScintillaBase::SCI_SETSELECTION, static_cast<unsigned long>(PositionOfPlace(code, selection.caret)),
                     PositionOfPlace(code, selection.anchor));
  code.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

void ReplaceMatch(QsciScintilla& code, const SearchMatch& match, std::string_view cp1251) {
  const long start = PositionOfPlace(code, match.start);
  // The end is counted on the match's start line, length characters on from its start.
  const long end = PositionOfPlace(code, {match.start.line, match.start.column + match.length});
  // The control's text is UTF-8, so the code page 1251 replacement is converted before it goes in.
  const std::string utf8 = Cp1251ToUtf8(cp1251);
  code.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(start), end);
  // The length is passed explicitly, so the text needs no terminating zero.
  code.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.data());
}

QPoint ScreenPointOf(QsciScintilla& code, TextPlace place) {
  const long position = PositionOfPlace(code, place);
  const auto x = static_cast<int>(code.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
  const auto y = static_cast<int>(code.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
  // The control gives viewport coordinates, mapped here to the screen.
  return code.viewport()->mapToGlobal(QPoint(x, y));
}

int LineHeight(QsciScintilla& code, TextPlace place) {
  return static_cast<int>(code.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(place.line)));
}

}  // namespace zelta
