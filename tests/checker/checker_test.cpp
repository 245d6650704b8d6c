// Each code of the checker with a source that triggers it, at the expected place, and a near miss.
#include "checker/checker.h"

#include <gtest/gtest.h>

#include "checker_cases.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::CheckerCase;
using test::Cp;

// Each test gets a fresh temporary folder; the checker is given the project path, then the
// toolchain folder and the source folder, each ending in a slash, and the missing-library message
// shows that libraries are looked for under tool/LIB before src.
class Checker : public ::testing::Test {
 protected:
  // Every call overwrites src/prog.ztc, so a trigger and its near miss are checked one after the
  // other in the same file, in the code page 1251, CR LF form SourceBytes gives.
  std::vector<Diagnostic> Check(const std::string& source) const {
    temp.Write("src/prog.ztc", test::SourceBytes(test::CaseProgram(source)));
    return CheckProgram(temp.slashed() + "src/prog.ztc", temp.slashed() + "tool/", temp.slashed() + "src/");
  }

  // Findings of other codes, or of this code at the other severity, are ignored, so a trigger may
  // raise further findings without failing its case.
  static std::vector<std::string> PlacesOf(const std::vector<Diagnostic>& found, const CheckerCase& c,
                                           Severity severity) {
    std::vector<std::string> places;
    for (const Diagnostic& d : found)
      if (d.code == c.code && d.severity == severity) places.push_back(std::to_string(d.line) + ":" + std::to_string(d.column));
    return places;
  }

  void ExpectCase(const CheckerCase& c, Severity severity) const {
    // The places are compared as a whole vector, so a second finding of the code, even at the same
    // place, fails just as a wrong place does.
    EXPECT_EQ(PlacesOf(Check(c.trigger), c, severity), std::vector<std::string>{c.place}) << c.code << "\n" << c.trigger;
    const auto nearMiss = Check(c.nearMiss);
    EXPECT_TRUE(PlacesOf(nearMiss, c, severity).empty()) << c.code << "\n" << c.nearMiss;
    // Besides lacking its own code, a near miss must be free of every error, though warnings of
    // other codes may remain.
    EXPECT_EQ(CountOf(nearMiss, Severity::Error), 0u) << c.code << "\n" << c.nearMiss;
  }

  test::TempFolder temp;
};

TEST_F(Checker, EveryErrorIsFoundWhereItIsAndNotInItsNearMiss) {
  // The library is written before the loop so that an error case including have.zti finds a
  // function Helper there.
  temp.Write("src/have.zti", "FUNCTION Helper\r\nENDFUNC\r\n");
  for (const CheckerCase& c : test::ErrorCases()) ExpectCase(c, Severity::Error);
}

TEST_F(Checker, EveryWarningIsFoundWhereItIsAndNotInItsNearMiss) {
  for (const CheckerCase& c : test::WarningCases()) ExpectCase(c, Severity::Warning);
}

TEST_F(Checker, AMissingLibraryNamesEveryPlaceLookedAt) {
  // Column 10 is where the name starts: "#INCLUDE " takes nine columns. Both places looked at are
  // listed, the toolchain's LIB folder first.
  const auto found = Check("#INCLUDE missing.zti\nFUNCTION MAIN\nENDFUNC\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(FormatDiagnostic(found.front()),
            temp.slashed() + "src/prog.ztc:1:10: error: " +
                Cp("библиотека «missing.zti» не найдена; искали: ") + temp.slashed() + "tool/LIB/missing.zti, " +
                temp.slashed() + "src/missing.zti [Z017]");
}

TEST_F(Checker, LinesOfALibraryAreReportedInTheLibrary) {
  temp.Write("src/lib.zti", "' helpers\r\nFUNCTION Helper\r\n\r\n    MSGG \"x\"\r\nENDFUNC\r\n");
  const auto found = Check("#INCLUDE lib.zti\nFUNCTION MAIN\nENDFUNC\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().file, temp.slashed() + "src/lib.zti");
  EXPECT_EQ(std::pair(found.front().line, found.front().column), std::pair(size_t{4}, size_t{5}));
  EXPECT_EQ(found.front().code, "Z008");
}

TEST_F(Checker, AnUnreadableProjectIsOneError) {
  // A project file that cannot be read gives exactly one Z018 error, not an empty list.
  const auto found = CheckProgram(temp.slashed() + "none.ztc", temp.slashed(), temp.slashed());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().code, "Z018");
  EXPECT_EQ(found.front().severity, Severity::Error);
}

// Formatting compares whole findings, file, place, text and code included, and prints them
// readably when they differ.
std::vector<std::string> Formatted(const std::vector<Diagnostic>& found) {
  std::vector<std::string> lines;
  for (const Diagnostic& d : found) lines.push_back(FormatDiagnostic(d));
  return lines;
}

// An editor's text (UTF-8, LF) is checked as the same project saved in code page 1251 with CR LF.
TEST_F(Checker, AGivenTextIsCheckedAsItsFileWouldBe) {
  // The fixture is fresh for each test, so the library the error cases include is written again.
  temp.Write("src/have.zti", "FUNCTION Helper\r\nENDFUNC\r\n");
  const std::string source = temp.slashed() + "src/prog.ztc";
  for (const auto* cases : {&test::ErrorCases(), &test::WarningCases()}) {
    for (const CheckerCase& c : *cases) {
      for (const std::string& body : {c.trigger, c.nearMiss}) {
        // The text stays UTF-8 with LF, while Check saves the same program converted; both routes
        // must give identical findings for every trigger and near miss.
        const std::string text = test::CaseProgram(body);
        const auto fromFile = Check(body);
        const auto fromText = CheckProgramText(source, text, temp.slashed() + "tool/", temp.slashed() + "src/");
        EXPECT_EQ(Formatted(fromText), Formatted(fromFile)) << c.code << "\n" << body;
      }
    }
  }
}

TEST_F(Checker, AGivenTextIsCheckedInsteadOfTheFileOfItsName) {
  // The file on disk has no MAIN; if it were read there would be a further finding.
  temp.Write("src/prog.ztc", "FUNCTION Other\r\nENDFUNC\r\n");
  temp.Write("src/lib.zti", "FUNCTION Helper\r\n    MSGG \"x\"\r\nENDFUNC\r\n");
  // Only the project's own text is taken from the argument; its library is still read from disk.
  const auto found = CheckProgramText(temp.slashed() + "src/prog.ztc", "#INCLUDE lib.zti\nFUNCTION MAIN\nENDFUNC\n",
                                      temp.slashed() + "tool/", temp.slashed() + "src/");
  ASSERT_EQ(found.size(), 1u) << "no MAIN is what the file says, not the text";
  EXPECT_EQ(found.front().file, temp.slashed() + "src/lib.zti");
  EXPECT_EQ(found.front().code, "Z008");
}

TEST_F(Checker, AGivenTextWithACharacterTheCodePageLacksIsOneError) {
  // U+4E2D has no place in code page 1251, so the text cannot be converted at all.
  const auto found = CheckProgramText(temp.slashed() + "prog.ztc", "FUNCTION MAIN\nWRITE \"\u4e2d\"\nENDFUNC\n",
                                      temp.slashed(), temp.slashed());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().code, "Z018");
  // The single Z018 finding points at column 1 of the line holding the character, and its text
  // names that line too.
  EXPECT_EQ(std::pair(found.front().line, found.front().column), std::pair(size_t{2}, size_t{1})) << "at its line";
  EXPECT_NE(found.front().text.find("prog.ztc:2"), std::string::npos) << found.front().text;
}

TEST_F(Checker, AProgramWithoutSurprisesHasNoFindings) {
  // Even warnings are absent from a plain program that uses variables, a loop and a condition.
  EXPECT_TRUE(Check("Name = \"Ann\"\nFOR Row = 1 TO 3\nIF Row > 1\nWRITE Name & Row\nENDIF\nNEXT Row\n").empty());
}

}  // namespace
}  // namespace zelta
