// TODO markers: where a new one goes, how the list reads them, and the damaged ones it skips.
#include <gtest/gtest.h>

#include "editor/core/todo_markers.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// The table pins the blank rule: only spaces count as blanks, so a tab, alone or mixed among
// spaces, makes a line non-blank, and so does any visible character on either side.
TEST(TodoMarkers, BlankLinesAreEmptyOrBlanksOnly) {
  struct Case {
    const char* line;
    bool blank;
  };
  for (const Case& c : {Case{"", true}, Case{"    ", true}, Case{"\t", false}, Case{"  \t ", false},
                        Case{" x", false}, Case{"x ", false}}) {
    // Quoting the line in the failure message makes an empty or spaces-only case readable in the
    // output.
    EXPECT_EQ(IsBlankLine(c.line), c.blank) << '"' << c.line << '"';
  }
}

// The description goes into the marker unchanged, even when it holds ";" or "}", which the marker
// also uses as delimiters, so such a marker cannot be read back whole.
TEST(TodoMarkers, MarkerHoldsTheImportanceAndTheDescriptionAsTyped) {
  EXPECT_EQ(TodoMarker(3, "word"), "/***{TODO:3;word}***/");
  EXPECT_EQ(TodoMarker(0, ""), "/***{TODO:0;}***/");
  EXPECT_EQ(TodoMarker(9, Cp("a;b}c «д»")), Cp("/***{TODO:9;a;b}c «д»}***/"));
}

TEST(TodoMarkers, BlankLineIsReplacedAnyOtherGetsTheMarkerBelow) {
  EXPECT_EQ(TodoTargetFor(7, ""), (TodoTarget{6, false}));
  EXPECT_EQ(TodoTargetFor(7, "   "), (TodoTarget{6, false}));
  EXPECT_EQ(TodoTargetFor(7, "  halt"), (TodoTarget{7, true}));
  EXPECT_EQ(TodoTargetFor(7, "\t"), (TodoTarget{7, true}));
  // Even the first line gets the marker below it, never above.
  EXPECT_EQ(TodoTargetFor(1, "function main"), (TodoTarget{1, true}));
}

// In the ordinary cases the cut runs from the line's first "/" to its last one, so code before the
// marker, trailing blanks and text after it fall away, while a "/" that comes before the marker,
// as in "a/b", is kept.
TEST(TodoMarkers, CutToSlashes) {
  struct Case {
    const char* line;
    const char* cut;
  };
  const Case cases[] = {
      {"/***{TODO:3;word}***/", "/***{TODO:3;word}***/"},
      {"  halt /***{TODO:1;x}***/   ", "/***{TODO:1;x}***/"},
      {"a/b /***{TODO:1;x}***/ tail", "/b /***{TODO:1;x}***/"},
      // The closing's "/" is also the opening's: a "/" goes before the last character.
      {"x}***/***{TODO:5;a}", "/***{TODO:5;a/"},
      {"}***//***{TODO:", "//***{TODO/"},
      {"no slash at all", ""},
      {"/", "//"},
  };
  // The edges: with no "/" the cut is empty, and a lone "/" comes back doubled, because that one
  // character serves as both ends.
  for (const Case& c : cases) EXPECT_EQ(CutToSlashes(c.line), c.cut) << c.line;
}

// Only a run of decimal digits is a number: leading zeros are allowed ("0009" gives 9), 2147483647
// is the largest value accepted and one more gives none, and so do a trailing letter, an inner
// space or an empty text.
TEST(TodoMarkers, ImportanceNumbers) {
  struct Case {
    const char* importance;
    std::optional<int> number;
  };
  const Case cases[] = {{"7", 7},          {"12", 12},          {"0009", 9},          {"2147483647", 2147483647},
                        {"2147483648", {}}, {"5x", {}},          {"1 2", {}},          {"", {}}};
  for (const Case& c : cases) EXPECT_EQ(ImportanceNumber(c.importance), c.number) << c.importance;
}

// One document: each line's row, or none for a line that gives no row.
TEST(TodoMarkers, FillTodoListReadsEveryMarkerAndSkipsDamagedOnes) {
  // The row's line is left at 0 in the table because it depends on where the case sits in the
  // document, which is known only once the lines are gathered.
  struct Case {
    std::string line;
    std::optional<TodoRow> row;  // line numbers are filled in below
  };
  // Only the first marker of a line gives a row, and the description stops at the first "}" after
  // the first ";", so "a;b" stays whole while "a}b" reads as "a"; an embedded NUL byte is kept,
  // which is why those two strings are built with explicit lengths (20 and 3).
  const std::vector<Case> cases = {
      {"function main", {}},
      {"/***{TODO:3;word}***/", TodoRow{3, 0, "word"}},
      {"  halt /***{TODO:2;later}***/", TodoRow{2, 0, "later"}},
      {"/***{TODO:0;}***/", TodoRow{0, 0, ""}},
      {"/***{TODO:1;a;b}***/", TodoRow{1, 0, "a;b"}},
      {"/***{TODO:4;a}b}***/", TodoRow{4, 0, "a"}},
      {"/***{TODO:5;first}***/ /***{TODO:6;second}***/", TodoRow{5, 0, "first"}},
      {"/***{TODO:12;hand-written}***/", TodoRow{12, 0, "hand-written"}},
      {Cp("  /***{TODO:7;Проверить «ввод»}***/"), TodoRow{7, 0, Cp("Проверить «ввод»")}},
      {std::string("/***{TODO:8;a\0b}***/", 20), TodoRow{8, 0, std::string("a\0b", 3)}},
      {"/***{TODO:1;opening only", {}},
      {"closing only 1;x}***/", {}},
      // Damaged: no digit followed by ";", no "}" after the first ";", closing before opening.
      {"/***{TODO:;text}***/", {}},
      {"/***{TODO:5 text}***/", {}},
      {"}***/ 1;x /***{TODO:", {}},
      {"}***/ /***{TODO:", {}},
      {"x}***/***{TODO:5;a}", {}},
      {"/***{TODO:", {}},
  };
  std::vector<std::string> lines;
  std::vector<TodoRow> expected;
  for (const Case& c : cases) {
    lines.push_back(c.line);
    // Lines that give no row still take their place in the document, so they shift the numbers of
    // every later row.
    if (!c.row) continue;
    TodoRow row = *c.row;
    row.line = static_cast<int>(lines.size());
    expected.push_back(row);
  }
  const TodoList list = FillTodoList(lines);
  // Damaged markers are skipped quietly, so none of them may set a failure.
  EXPECT_FALSE(list.failure);
  EXPECT_EQ(list.rows, expected);
}

// Unlike a damaged marker, an importance that is not a number stops the reading: rows before it
// are kept, markers after it are not listed, and the failure text names the importance and the
// line counted from 1, here 3.
TEST(TodoMarkers, ImportanceThatIsNoNumberEndsTheListAtItsLine) {
  const std::vector<std::string> lines = {"/***{TODO:1;kept}***/", "  x", "/***{TODO:5x;bad}***/",
                                          "/***{TODO:2;not listed}***/"};
  const TodoList list = FillTodoList(lines);
  EXPECT_EQ(list.rows, (std::vector<TodoRow>{{1, 1, "kept"}}));
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->text, Cp("«5x» не является целым числом\nСтрока 3"));
}

TEST(TodoMarkers, ImportanceBeyondTheIntegerRangeIsNoNumber) {
  const TodoList list = FillTodoList({"/***{TODO:99999999999;big}***/"});
  EXPECT_TRUE(list.rows.empty());
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->text, Cp("«99999999999» не является целым числом\nСтрока 1"));
}

TEST(TodoMarkers, EmptyDocumentGivesAnEmptyList) {
  const TodoList list = FillTodoList({});
  EXPECT_TRUE(list.rows.empty());
  EXPECT_FALSE(list.failure);
}

}  // namespace
}  // namespace zelta
