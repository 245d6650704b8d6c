// Each code of the checker with a source that triggers it, at the expected place, and a near miss.
#include "checker/checker.h"

#include <gtest/gtest.h>

#include "checker_cases.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::CheckerCase;
using test::Cp;

// A source as the user writes it: code page 1251, CR LF.
std::string SourceBytes(const std::string& utf8) {
  std::string bytes;
  for (const char c : Cp(utf8)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

class Checker : public ::testing::Test {
 protected:
  std::vector<Diagnostic> Check(const std::string& source) const {
    temp.Write("src/prog.ztc", SourceBytes(test::CaseProgram(source)));
    return CheckProgram(temp.slashed() + "src/prog.ztc", temp.slashed() + "tool/", temp.slashed() + "src/");
  }

  static std::vector<std::string> PlacesOf(const std::vector<Diagnostic>& found, const CheckerCase& c,
                                           Severity severity) {
    std::vector<std::string> places;
    for (const Diagnostic& d : found)
      if (d.code == c.code && d.severity == severity) places.push_back(std::to_string(d.line) + ":" + std::to_string(d.column));
    return places;
  }

  void ExpectCase(const CheckerCase& c, Severity severity) const {
    EXPECT_EQ(PlacesOf(Check(c.trigger), c, severity), std::vector<std::string>{c.place}) << c.code << "\n" << c.trigger;
    const auto nearMiss = Check(c.nearMiss);
    EXPECT_TRUE(PlacesOf(nearMiss, c, severity).empty()) << c.code << "\n" << c.nearMiss;
    EXPECT_EQ(CountOf(nearMiss, Severity::Error), 0u) << c.code << "\n" << c.nearMiss;
  }

  test::TempFolder temp;
};

TEST_F(Checker, EveryErrorIsFoundWhereItIsAndNotInItsNearMiss) {
  temp.Write("src/have.zti", "FUNCTION Helper\r\nENDFUNC\r\n");
  for (const CheckerCase& c : test::ErrorCases()) ExpectCase(c, Severity::Error);
}

TEST_F(Checker, EveryWarningIsFoundWhereItIsAndNotInItsNearMiss) {
  for (const CheckerCase& c : test::WarningCases()) ExpectCase(c, Severity::Warning);
}

TEST_F(Checker, AMissingLibraryNamesEveryPlaceLookedAt) {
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
  const auto found = CheckProgram(temp.slashed() + "none.ztc", temp.slashed(), temp.slashed());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().code, "Z018");
  EXPECT_EQ(found.front().severity, Severity::Error);
}

TEST_F(Checker, AProgramWithoutSurprisesHasNoFindings) {
  EXPECT_TRUE(Check("Name = \"Ann\"\nFOR Row = 1 TO 3\nIF Row > 1\nWRITE Name & Row\nENDIF\nNEXT Row\n").empty());
}

}  // namespace
}  // namespace zelta
