// Random programs do alike with the Interpreter's caches and without them.
//
//   ZELTA_DIFF_SEED=<seed>  runs that one program and prints it with both runs
//   ZELTA_DIFF_COUNT=<n>    runs n programs from the fixed first seed (a bigger campaign)
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string_view>

#include "differential_run.h"
#include "program_generator.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta::differential {
namespace {

// The programs of the normal suite: seeds from kFirstSeed on.
constexpr uint64_t kFirstSeed = 20261213;
// The number of programs in a normal run; ZELTA_DIFF_COUNT replaces it, and a count of 0 runs no
// program at all.
constexpr uint64_t kSuitePrograms = 6000;
// A campaign stops after this many differences: each report holds a whole program.
constexpr int kMostDifferencesReported = 3;

// The seeds run are the consecutive values from firstSeed up to firstSeed + programs - 1.
struct Campaign {
  uint64_t firstSeed = kFirstSeed;
  uint64_t programs = kSuitePrograms;
  bool printed = false;  // one program asked for by its seed: shown whatever happens
};

// Reads an environment variable as an unsigned decimal number. An unset variable gives nothing. An
// empty value, a trailing character or a number beyond uint64_t throws, so the test fails instead
// of quietly running the default campaign.
std::optional<uint64_t> NumberVariable(const char* name) {
  const char* text = std::getenv(name);
  if (!text) return std::nullopt;
  const std::string_view digits(text);
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size())
    throw std::invalid_argument(std::string(name) + " is no whole number: " + text);
  return value;
}

Campaign CampaignFromEnvironment() {
  // ZELTA_DIFF_SEED takes precedence over ZELTA_DIFF_COUNT and runs exactly its one program,
  // printed.
  if (const std::optional<uint64_t> seed = NumberVariable("ZELTA_DIFF_SEED")) return {*seed, 1, true};
  Campaign campaign;
  if (const std::optional<uint64_t> count = NumberVariable("ZELTA_DIFF_COUNT")) campaign.programs = *count;
  return campaign;
}

class CachesDifferentialTest : public ::testing::Test {
 protected:
  test::TempFolder scratch;
  // Initialised from scratch, which works only because scratch is declared first and so is
  // constructed before runner.
  DifferentialRunner runner{scratch.path()};
};

TEST_F(CachesDifferentialTest, RandomProgramsDoAlikeWithAndWithoutCaches) {
  const Campaign campaign = CampaignFromEnvironment();
  int differences = 0;
  uint64_t ran = 0;
  uint64_t halted = 0;
  uint64_t budgetSpent = 0;
  // Comparing the distance from firstSeed cannot overflow. With firstSeed = 2^64-1 and programs =
  // 1, that seed runs, seed wraps to 0, 0 - firstSeed is 1 modulo 2^64, and the loop stops.
  for (uint64_t seed = campaign.firstSeed; seed - campaign.firstSeed < campaign.programs; ++seed) {
    const GeneratedProgram program = GenerateProgram(seed);
    LinkedProgram linked;
    try {
      linked = runner.Link(program);
    } catch (const std::runtime_error& failure) {
      ADD_FAILURE() << "a generated program does not build: " << failure.what() << "\n" << ProgramReport(program);
      if (++differences == kMostDifferencesReported) break;
      continue;
    }
    ++ran;
    // Both runs share one linked program, so the caches are the only thing that differs between
    // them.
    const RunOutcome with = runner.Run(program, linked, true);
    const RunOutcome without = runner.Run(program, linked, false);
    if (campaign.printed)
      std::cout << ProgramReport(program) << "--- with caches\n" << OutcomeReport(with) << "--- without caches\n"
                << OutcomeReport(without);
    // The tallies look at the run with caches only, and each bool adds 0 or 1.
    halted += with.ending.starts_with("halted");
    budgetSpent += with.ending == kBudgetRanOut;
    const std::optional<std::string> difference = FirstDifference(with, without);
    // A program that faults the same way in both modes still fails, because a clean result needs
    // both endings clean.
    const bool clean = EndedCleanly(with) && EndedCleanly(without);
    if (!difference && clean) continue;
    // When there is both a difference and a fault, the difference is what gets reported.
    ADD_FAILURE() << (difference ? "caches change what a program does: " + *difference
                                 : "a program ended with a fault of the Interpreter: " + with.ending)
                  << "\n" << ProgramReport(program) << "--- with caches\n" << OutcomeReport(with)
                  << "--- without caches\n" << OutcomeReport(without);
    if (++differences == kMostDifferencesReported) break;
  }
  // The summary is printed even after failures or an early stop.
  std::cout << ran << " programs from seed " << campaign.firstSeed << ": " << halted
            << " ended at HALT, " << budgetSpent << " spent their line budget\n";
}

// --- the comparison itself ---

RunOutcome SampleOutcome() {
  // The six escaped bytes come first, so byte 7 is the '1' and byte 8 the CR that the CR LF case
  // erases.
  return {"\xD0\x9F\xD1\x80\xD0\xB8 1\r\n\n[box 1 0 1 00] t: x -> 1\n", {{"out.txt", "a\r\nb\r\n"}, {"log.txt", "c\r\n"}},
          "halted after 12 lines"};
}

// change edits the copy compared as the run without caches. named must appear somewhere in the
// description FirstDifference returns.
struct DifferenceCase {
  const char* what;
  std::function<void(RunOutcome&)> change;
  const char* named;  // a part of the description
};

TEST(RunComparisonTest, NamesTheFirstDifferenceOfEveryPart) {
  const DifferenceCase cases[] = {
      {"a byte of the console", [](RunOutcome& run) { run.transcript[7] = '2'; }, "the transcript differs from byte 7"},
      {"a dialog answered otherwise", [](RunOutcome& run) { run.transcript.back() = '2'; }, "the transcript"},
      {"CR LF against LF", [](RunOutcome& run) { run.transcript.erase(8, 1); }, "\\x0D"},
      {"a longer transcript", [](RunOutcome& run) { run.transcript += "more"; }, "the transcript"},
      {"a file's bytes", [](RunOutcome& run) { run.files["log.txt"] = "C\r\n"; }, "the file log.txt differs from byte 0"},
      {"a file left out", [](RunOutcome& run) { run.files.erase("out.txt"); }, "the file out.txt is left with caches only"},
      {"a file more", [](RunOutcome& run) { run.files["new.txt"] = ""; }, "the file new.txt is left without caches only"},
      {"the ending", [](RunOutcome& run) { run.ending = "halted after 13 lines"; }, "the ending differs"},
  };
  const RunOutcome with = SampleOutcome();
  EXPECT_EQ(FirstDifference(with, SampleOutcome()), std::nullopt);
  for (const DifferenceCase& c : cases) {
    RunOutcome without = SampleOutcome();
    c.change(without);
    const std::optional<std::string> difference = FirstDifference(with, without);
    // ASSERT ends the test here, because the dereference on the next line needs a description.
    ASSERT_TRUE(difference) << c.what;
    EXPECT_NE(difference->find(c.named), std::string::npos) << c.what << ": " << *difference;
  }
}

TEST(RunComparisonTest, FaultsOfTheInterpreterAreNoCleanEnding) {
  // The ending texts follow the form the Interpreter's run reports; only the failed one counts as
  // a fault.
  const std::pair<std::string_view, bool> endings[] = {
      {"halted after 12 lines", true},
      {"MAIN returned after 3 lines", true},
      {kBudgetRanOut, true},
      {"failed: std::bad_alloc after 40 lines", false},
  };
  for (const auto& [ending, clean] : endings) {
    RunOutcome outcome;
    outcome.ending = std::string(ending);
    EXPECT_EQ(EndedCleanly(outcome), clean) << ending;
  }
}

// --- a run sees everything a program does ---

TEST_F(CachesDifferentialTest, ARunRecordsTheConsoleTheDialogsAndTheFiles) {
  GeneratedProgram program;
  program.seed = 7;
  // With a decimal comma, Sum = 1.5 + 1 is written as 2,5.
  program.decimalComma = true;
  program.consoleInput = "typed\n";
  program.source = Utf8ToCp1251(
      "FUNCTION MAIN {}\r\n"
      "  IO \"CONSOLE\", \"CONSOLE\"\r\n"
      "  INIT\r\n"
      "  READ Line\r\n"
      "  Sum = 1.5 + 1\r\n"
      "  WRITE Line & \" \" & Sum & \" Привет\" & CRLF\r\n"
      "  INC Missing\r\n"
      "  IO \"CONSOLE\", \"FILE\"\r\n"
      "  WRITE \"один\", \"out.txt\"\r\n"
      "  WRITE \"two\", \"OUT.TXT\"\r\n"
      "  HALT\r\n"
      "ENDFUNC\r\n");
  const LinkedProgram linked = runner.Link(program);
  // Each mode must meet the expectations on its own, not merely match the other mode.
  for (const bool caches : {true, false}) {
    const RunOutcome outcome = runner.Run(program, linked, caches);
    EXPECT_EQ(outcome.ending, "halted after 11 lines") << caches;
    // rfind at position 0 is a prefix check: READ took "typed" from consoleInput, and the WRITE
    // comes first in the transcript.
    EXPECT_EQ(outcome.transcript.rfind("typed 2,5 Привет\r\n", 0), 0u) << outcome.transcript;
    // INC of an undeclared name is reported in a box line, and the run continues to HALT.
    EXPECT_NE(outcome.transcript.find("[box 1 0 1 00] Ошибка: INC: переменная не найдена."), std::string::npos)
        << outcome.transcript;
    // out.txt and OUT.TXT are written as a single file, keyed by its first spelling, that holds
    // both lines.
    ASSERT_EQ(outcome.files.size(), 1u) << caches;
    EXPECT_EQ(outcome.files.begin()->first, "out.txt");
    EXPECT_EQ(outcome.files.begin()->second, Utf8ToCp1251("один\r\ntwo\r\n"));
  }
}

TEST_F(CachesDifferentialTest, TheLineBudgetEndsAProgramThatNeverStops) {
  GeneratedProgram program;
  // SET I, 1 resets the counter on every pass, so NEXT never gets past 2 and only the line budget
  // ends the run.
  program.source = Utf8ToCp1251(
      "FUNCTION MAIN {}\r\n"
      "  FOR I = 1 TO 2\r\n"
      "    SET I, 1\r\n"
      "  NEXT I\r\n"
      "ENDFUNC\r\n");
  const RunOutcome outcome = runner.Run(program, runner.Link(program), true);
  EXPECT_EQ(outcome.ending, kBudgetRanOut);
}

}  // namespace
}  // namespace zelta::differential
