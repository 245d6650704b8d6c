// Places of the search engine (line, character column) in the editing control, whose text is
// UTF-8: a character of the engine's code page 1251 text is one character of the control.
#pragma once

#include <QPoint>
#include <string_view>

#include "editor/core/text_search.h"

class QsciScintilla;

namespace zelta {

long PositionOfPlace(QsciScintilla& code, TextPlace place);
TextPlace PlaceOfPosition(QsciScintilla& code, long position);

TextSelection SelectionOf(QsciScintilla& code);
// Selects (anchor to caret) and scrolls the caret into view.
void Select(QsciScintilla& code, const TextSelection& selection);

// Replaces the matched characters by the text (code page 1251).
void ReplaceMatch(QsciScintilla& code, const SearchMatch& match, std::string_view cp1251);

// The screen place of the top left corner of the character at `place`, and the height of its line.
QPoint ScreenPointOf(QsciScintilla& code, TextPlace place);
int LineHeight(QsciScintilla& code, TextPlace place);

}  // namespace zelta
