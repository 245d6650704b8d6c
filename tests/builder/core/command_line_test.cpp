/*
 * Tests how the builder reads its command line into either a BuilderCommand or a UsageError. Also
 * tests the two path helpers that go with it: the default output name and the folder that
 * libraries are looked up in.
 */
#include "builder/core/command_line.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// Expected result for one argument list. An empty source and output mean that the action takes no
// file.
struct CommandCase {
  std::vector<std::string> arguments;
  BuilderAction action;
  std::string source;
  std::string output;
};

TEST(BuilderCommandLine, ReadsEveryFormOfTheCommand) {
  // No arguments means a hand-off build. Options may come before or after the source, and -- ends
  // option reading so that a name starting with - is taken as the source. Without -o, the output
  // is derived from the source.
  const std::vector<CommandCase> cases{
      {{}, BuilderAction::HandOff, "", ""},
      {{"prog.ztc"}, BuilderAction::Build, "prog.ztc", "prog.exe"},
      {{"prog.ztc", "-o", "out/p"}, BuilderAction::Build, "prog.ztc", "out/p"},
      {{"-o", "p.exe", "dir/prog.ztc"}, BuilderAction::Build, "dir/prog.ztc", "p.exe"},
      {{"--", "-odd.ztc"}, BuilderAction::Build, "-odd.ztc", "-odd.exe"},
      {{"--check", "prog.ztc"}, BuilderAction::Check, "prog.ztc", "prog.exe"},
      {{"prog.ztc", "--check"}, BuilderAction::Check, "prog.ztc", "prog.exe"},
      {{"--help"}, BuilderAction::Help, "", ""},
      {{"-h"}, BuilderAction::Help, "", ""},
      {{"--version"}, BuilderAction::Version, "", ""},
  };
  for (const CommandCase& c : cases) {
    const auto read = ReadBuilderCommandLine(c.arguments);
    const auto* command = std::get_if<BuilderCommand>(&read);
    ASSERT_NE(command, nullptr) << testing::PrintToString(c.arguments);
    EXPECT_EQ(command->action, c.action) << testing::PrintToString(c.arguments);
    EXPECT_EQ(command->source, c.source) << testing::PrintToString(c.arguments);
    EXPECT_EQ(command->output, c.output) << testing::PrintToString(c.arguments);
  }
}

TEST(BuilderCommandLine, WerrorIsAFlagOfBuildsAndChecks) {
  // --werror is accepted before or after the source, with or without --check.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"--werror", "p.ztc"}, {"--check", "p.ztc", "--werror"}}) {
    const auto read = ReadBuilderCommandLine(arguments);
    ASSERT_TRUE(std::holds_alternative<BuilderCommand>(read));
    EXPECT_TRUE(std::get<BuilderCommand>(read).warningsAreErrors) << testing::PrintToString(arguments);
  }
  EXPECT_FALSE(std::get<BuilderCommand>(ReadBuilderCommandLine({"--check", "p.ztc"})).warningsAreErrors);
}

TEST(BuilderCommandLine, RefusesWhatNamesNoCommand) {
  // Each bad form has its own message: an unknown option, -o with no value or given twice, no
  // source, a second source, and -o together with --check.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--frobnicate", "prog.ztc"}, "неизвестный параметр «--frobnicate»"},
      {{"-x"}, "неизвестный параметр «-x»"},
      {{"prog.ztc", "-o"}, "параметру -o нужно имя выходного файла"},
      {{"prog.ztc", "-o", "a", "-o", "b"}, "параметр -o задан дважды"},
      {{"-o", "out.exe"}, "не задан исходный файл"},
      {{"a.ztc", "b.ztc"}, "лишний аргумент «b.ztc»"},
      {{"--check", "a.ztc", "-o", "a.exe"}, "параметр -o не нужен при --check: проверка ничего не пишет"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto read = ReadBuilderCommandLine(arguments);
    const auto* error = std::get_if<UsageError>(&read);
    ASSERT_NE(error, nullptr) << testing::PrintToString(arguments);
    EXPECT_EQ(error->message, Cp(message));
  }
}

TEST(BuilderCommandLine, TheDefaultOutputReplacesOnlyTheFileNamesExtension) {
  // Only the last path component's extension is replaced, so dots in folder names are ignored
  // under either separator. A name that is only an extension, such as .ztc, gets .exe appended
  // instead.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"prog.ztc", "prog.exe"},       {"prog", "prog.exe"},           {"a.b/prog", "a.b/prog.exe"},
      {"a.b\\prog", "a.b\\prog.exe"}, {"/x/prog.v2.ztc", "/x/prog.v2.exe"}, {".ztc", ".ztc.exe"},
  };
  for (const auto& [source, output] : cases) EXPECT_EQ(DefaultOutputPath(source), output) << source;
}

TEST(BuilderCommandLine, LibrariesAreLookedForInTheSourcesFolder) {
  // Relative sources resolve against the given current folder and absolute ones keep their own
  // folder. The separator used in the source, / or \, ends the result.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"prog.ztc", "/cur/"}, {"sub/prog.ztc", "/cur/sub/"}, {"/abs/prog.ztc", "/abs/"}, {"sub\\p.ztc", "/cur/sub\\"},
  };
  for (const auto& [source, folder] : cases) EXPECT_EQ(SourceFolder(source, "/cur"), folder) << source;
}

}  // namespace
}  // namespace zelta
