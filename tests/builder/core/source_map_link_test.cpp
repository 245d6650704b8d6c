// Linking records where each line of the program text came from, across libraries, dropped
// comment and blank lines, and assignments rewritten into two lines.
#include <gtest/gtest.h>

#include "builder/core/build_procedure.h"
#include "builder/core/linker.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

TEST(SourceMapOfLinking, EveryTextLineNamesItsFileAndLine) {
  test::TempFolder temp;
  temp.Write("src/lib.zti", "FUNCTION Helper {n}\r\n// note\r\n  RETURN n\r\nENDFUNC");
  temp.Write("src/empty.zti", "");
  temp.Write("src/prog.ztc",
             "' comment\r\n#INCLUDE lib.zti\r\n#INCLUDE empty.zti\r\n\r\nFUNCTION MAIN\r\n\tX = Helper 1\r\nENDFUNC\r\n");
  BuildData data;
  data.sourcePath = temp.slashed() + "src/prog.ztc";
  // The report callback answers false, so a failed linking step is not retried and ends the link
  // at once.
  StepRunner steps([](const NumberedError&) { return false; });
  LinkProgram(data, {temp.slashed() + "tool/", temp.slashed() + "src/", '.', {}}, steps);

  const std::string lib = temp.slashed() + "src/lib.zti";
  const std::string prog = data.sourcePath;
  const std::vector<std::pair<std::string, std::string>> expected{
      {lib + ":1", "FUNCTION Helper {n}"}, {lib + ":3", "RETURN n"},      {lib + ":4", "ENDFUNC"},
      {prog + ":5", "FUNCTION MAIN"},      {prog + ":6", "X = Helper 1"}, {prog + ":6", "X = Helper 1"},
      {prog + ":7", "ENDFUNC"},
  };
  const std::vector<std::string> textLines = SplitAtCrLf(data.text);
  ASSERT_EQ(textLines.size(), expected.size()) << data.text;
  ASSERT_EQ(data.sourceMap.lines.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    // PlaceOf(k) gives the path, a colon and the source line number of text line k.
    EXPECT_EQ(data.sourceMap.PlaceOf(k), expected[k].first) << k;
    EXPECT_EQ(data.sourceMap.lines[k].text, expected[k].second) << k;
  }
  EXPECT_EQ(textLines[5], "MOVX X");
}

}  // namespace
}  // namespace zelta
