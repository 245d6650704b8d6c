// TODO markers: comments of the form "/***{TODO:" importance ";" text "}***/" in the lines of a
// document, the marker that the add-TODO window writes, and the rows of the TODO list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/failure.h"

namespace zelta {

inline constexpr std::string_view kTodoOpening = "/***{TODO:";
inline constexpr std::string_view kTodoClosing = "}***/";

// Empty, or blanks only; a tab makes a line non-blank.
bool IsBlankLine(std::string_view line);

// The marker for an importance (0 to 9) and a description as typed (any characters, may be empty).
std::string TodoMarker(int importance, std::string_view description);

// Where a new marker goes, for the caret's line (1-based) and its text: a blank line is replaced
// by the marker; below any other line the marker is inserted as a new line.
struct TodoTarget {
  int line = 0;  // 0-based index of the line that the marker replaces or is inserted at
  bool insert = false;
  bool operator==(const TodoTarget&) const = default;
};
TodoTarget TodoTargetFor(int caretLine, std::string_view caretLineText);

// The stretch of a line from its first "/" to its last one, as the list reads markers: leading
// blanks and everything before the first "/" go, trailing blanks go, a "/" is put before the last
// character when no "/" other than the second character follows the first one, and the end is cut
// back to the last "/". A line holding one marker and no other "/" gives the marker itself.
std::string CutToSlashes(std::string_view line);

// The importance as written in a cut marker: from its first decimal digit up to the next ";".
// None when no digit is followed by a ";" (a damaged marker).
std::optional<std::string_view> TodoImportance(std::string_view cut);

// The decimal number of an importance as written; none when it holds another character or lies
// beyond the integer range.
std::optional<int> ImportanceNumber(std::string_view importance);

// The text of a cut marker: after its first ";" up to the next "}". None when no "}" follows the
// first ";" (a damaged marker).
std::optional<std::string_view> TodoText(std::string_view cut);

struct TodoRow {
  int importance = 0;
  int line = 0;  // 1-based
  std::string text;
  bool operator==(const TodoRow&) const = default;
};

struct TodoList {
  std::vector<TodoRow> rows;
  // An importance that is no decimal number ends the list at its line; the rows before it stay.
  std::optional<Failure> failure;
};

// One row for every line that holds both the opening and the closing of a marker, anywhere and in
// any order, read from the line's first marker. A damaged marker gives no row. Lines are code
// page 1251 and may hold any bytes.
TodoList FillTodoList(const std::vector<std::string>& lines);

}  // namespace zelta
