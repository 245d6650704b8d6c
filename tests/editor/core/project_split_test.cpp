// The split of a project into function files and their assembly, over real files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "editor/core/project_split.h"
#include "editor/core/upper_latin.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;
using test::Cp;
using test::ReadBytes;

using Lines = std::vector<std::string>;

TEST(UpperLatin, TurnsOnlyLatinLettersIntoCapitals) {
  EXPECT_EQ(UpperLatin("abc xyz_ABC 09{}"), "ABC XYZ_ABC 09{}");
  EXPECT_EQ(UpperLatin(Cp("функция ёж function")), Cp("функция ёж FUNCTION"));
  EXPECT_EQ(UpperLatin(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(FunctionNameOfLine, NameAfterTheWordFunction) {
  struct Case {
    const char* line;
    const char* name;
  };
  const Case cases[] = {
      {"function main", "main"},
      {"FUNCTION  Calc(a, b)", "Calc"},
      {"function Greet{who}", "Greet{who}"},
      {"  Function  x y", "x"},
      {"function (x) y", "(x)"},
      {"functionmain", "main"},
      {"ENDFUNCTION tail", "tail"},
      {"function\tmain", "\tmain"},
      {"function", ""},
      {"function   ", ""},
      // Without the word the name is read from the eighth character on.
      {"0123456789 x", "789"},
      {"endfunc", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FunctionNameOfLine(c.line), c.name) << c.line;
}

TEST(AssembledProjectName, ListExtensionBecomesTheProjectExtension) {
  struct Case {
    const char* list;
    const char* project;
  };
  for (const Case& c : {Case{"prog.ztfs", "prog.ztc"}, Case{"P.ZTFS", "P.ztc"}, Case{"list", "list.ztc"},
                        Case{"a.txt", "a.txt.ztc"}, Case{"x.ztf", "x.ztf.ztc"}}) {
    EXPECT_EQ(AssembledProjectName(c.list), c.project) << c.list;
  }
}

class ProjectSplit : public ::testing::Test {
 protected:
  std::string folder() const { return temp.slashed(); }
  std::string Read(const char* name) const { return ReadBytes(temp.path() / name); }
  bool Exists(const char* name) const { return fs::exists(temp.path() / name); }
  void Split(const Lines& lines, const char* list = "p.ztfs") {
    const Result<> split = SplitIntoFunctions(lines, folder(), list);
    ASSERT_TRUE(split.ok()) << split.failure().text;
  }
  std::string Assemble(const char* list = "p.ztfs") {
    const Result<std::string> assembled = AssembleFromFunctions(folder(), list);
    EXPECT_TRUE(assembled.ok()) << (assembled.ok() ? "" : assembled.failure().text);
    if (!assembled.ok()) return {};
    EXPECT_EQ(assembled.value(), folder() + AssembledProjectName(list));
    return ReadBytes(assembled.value());
  }

  test::TempFolder temp;
};

TEST_F(ProjectSplit, TemplateRoundTripLosesTheCommentLine) {
  Split({Cp("/*** Проект создан 13.12.2026 в 00:03:26 ***/"), "function main", "", "  halt", "endfunc"});
  EXPECT_EQ(Read("p.ztfs"), "main.ztf\r\n");
  const std::string function = "function main\r\n\r\n  halt\r\nendfunc\r\n";
  EXPECT_EQ(Read("main.ztf"), function);
  EXPECT_EQ(Assemble(), function);
}

TEST_F(ProjectSplit, FunctionsKeepTheOrderOfTheirEndLines) {
  Split({"#INCLUDE Dialogs.zti", "function B", "  return 2", "endfunc", "", "function A", "  halt", "ENDFUNC"});
  EXPECT_EQ(Read("p.ztfs"), "B.ztf\r\nA.ztf\r\n");
  EXPECT_EQ(Read("A.ztf"), "function A\r\n  halt\r\nENDFUNC\r\n");
  EXPECT_EQ(Assemble(), "function B\r\n  return 2\r\nendfunc\r\nfunction A\r\n  halt\r\nENDFUNC\r\n");
}

TEST_F(ProjectSplit, DuplicateNameKeepsTheSecondFunctionTwice) {
  Split({"function f", "  msg \"one\"", "endfunc", "function f", "  msg \"two\"", "endfunc"});
  EXPECT_EQ(Read("p.ztfs"), "f.ztf\r\nf.ztf\r\n");
  const std::string second = "function f\r\n  msg \"two\"\r\nendfunc\r\n";
  EXPECT_EQ(Read("f.ztf"), second);
  EXPECT_EQ(Assemble(), second + second);
}

TEST_F(ProjectSplit, EndWithoutFunctionTakesTheStretchFromTheFirstLine) {
  Split({"0123456name x", "  halt", "endfunc"});
  EXPECT_EQ(Read("p.ztfs"), "name.ztf\r\n");
  EXPECT_EQ(Read("name.ztf"), "0123456name x\r\n  halt\r\nendfunc\r\n");
}

TEST_F(ProjectSplit, SecondFunctionLineRestartsTheStretch) {
  Split({"function lost", "  beep", "function kept", "  halt", "endfunc"});
  EXPECT_EQ(Read("p.ztfs"), "kept.ztf\r\n");
  EXPECT_EQ(Read("kept.ztf"), "function kept\r\n  halt\r\nendfunc\r\n");
  EXPECT_FALSE(Exists("lost.ztf"));
}

TEST_F(ProjectSplit, WordsCountAnywhereInALine) {
  // FUNCTION in a comment starts a function; ENDFUNCTION starts and ends one.
  Split({"' the function below", "  beep", "endfunc", "ENDFUNCTION one"});
  EXPECT_EQ(Read("p.ztfs"), "below.ztf\r\none.ztf\r\n");
  EXPECT_EQ(Read("below.ztf"), "' the function below\r\n  beep\r\nendfunc\r\n");
  EXPECT_EQ(Read("one.ztf"), "ENDFUNCTION one\r\n");
}

TEST_F(ProjectSplit, DocumentWithoutEndGivesAnEmptyList) {
  Split({"function main", "  halt"});
  EXPECT_EQ(Read("p.ztfs"), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

TEST_F(ProjectSplit, ReplacesOldFilesWithoutQuestionAndWritesNoExecutables) {
  temp.Write("p.ztfs", "old.ztf\r\nolder.ztf\r\n");
  temp.Write("main.ztf", "old contents that are longer than the new ones\r\n");
  Split({"function main", "endfunc"});
  EXPECT_EQ(Read("p.ztfs"), "main.ztf\r\n");
  EXPECT_EQ(Read("main.ztf"), "function main\r\nendfunc\r\n");
  struct stat info {};
  ASSERT_EQ(stat((temp.path() / "p.ztfs").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0111, 0u);
}

TEST_F(ProjectSplit, NameThatIsNoFileNameStopsTheSplitAtItsLine) {
  struct Case {
    std::string header;
    std::string shown;
  };
  const Case cases[] = {
      {"function ", ""},
      {"function ../escape", "../escape"},
      {"function a\\b", "a\\b"},
      {std::string("function a\0b", 12), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    test::TempFolder scratch;
    const std::string folder = scratch.slashed() + "list/";
    fs::create_directory(scratch.path() / "list");
    const Result<> split = SplitIntoFunctions({"function good", "endfunc", "", c.header, "endfunc"}, folder, "p.ztfs");
    ASSERT_FALSE(split.ok()) << c.header;
    EXPECT_EQ(split.failure().text, Cp("Ошибка 52: Недопустимое имя или номер файла\nСтрока 4: ") + c.shown);
    // What was written before stays; nothing is written for the bad name, nor outside the folder.
    EXPECT_EQ(ReadBytes(scratch.path() / "list/p.ztfs"), "good.ztf\r\n");
    EXPECT_TRUE(fs::exists(scratch.path() / "list/good.ztf"));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path() / "list"), fs::directory_iterator()), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
  }
}

TEST_F(ProjectSplit, FolderThatCannotBeWrittenIsAFailureNamingTheList) {
  const std::string list = folder() + "missing/p.ztfs";
  const Result<> split = SplitIntoFunctions({"function main", "endfunc"}, folder() + "missing/", "p.ztfs");
  ASSERT_FALSE(split.ok());
  EXPECT_EQ(split.failure().text, Cp("Ошибка 76: Путь не найден\n") + list);
  EXPECT_EQ(split.failure().file, list);
}

TEST_F(ProjectSplit, MoreFunctionsThanAListHoldsAreRefusedBeforeWriting) {
  Lines lines;
  for (size_t i = 0; i <= kMaxFunctionListEntries; ++i) {
    lines.push_back("function f" + std::to_string(i));
    lines.push_back("endfunc");
  }
  const Result<> split = SplitIntoFunctions(lines, folder(), "p.ztfs");
  ASSERT_FALSE(split.ok());
  EXPECT_EQ(split.failure().text, Cp("В списке функций может быть не больше 1000 файлов.\n") + folder() + "p.ztfs");
  EXPECT_TRUE(fs::is_empty(temp.path()));
  lines.resize(lines.size() - 2);
  Split(lines);
  EXPECT_TRUE(Exists("f999.ztf"));
}

TEST_F(ProjectSplit, AssemblyReadsLfAndCrLfAndSkipsEmptyEntries) {
  temp.Write("p.ztfs", "a.ztf\n\n   \r\nsub/b.ztf\r\n");
  temp.Write("a.ztf", "function a\nendfunc");
  temp.Write("sub/b.ztf", "function b\r\n  beep\r\nendfunc\r\n");
  EXPECT_EQ(Assemble(), "function a\r\nendfunc\r\nfunction b\r\n  beep\r\nendfunc\r\n");
}

TEST_F(ProjectSplit, AssemblyTakesAnEntryWithAFolderFromThere) {
  test::TempFolder elsewhere;
  const fs::path function = elsewhere.Write("far.ztf", "function far\r\nendfunc\r\n");
  temp.Write("p.ztfs", function.string() + "\r\n");
  EXPECT_EQ(Assemble(), "function far\r\nendfunc\r\n");
}

TEST_F(ProjectSplit, AssemblyOfAMissingListWritesNothing) {
  const Result<std::string> assembled = AssembleFromFunctions(folder(), "none.ztfs");
  ASSERT_FALSE(assembled.ok());
  EXPECT_EQ(assembled.failure().text, Cp("Ошибка 53: Файл не найден\n") + folder() + "none.ztfs");
  EXPECT_FALSE(Exists("none.ztc"));
}

TEST_F(ProjectSplit, AssemblyStopsAtAMissingFunctionFileKeepingWhatItCopied) {
  temp.Write("p.ztfs", "a.ztf\r\ngone.ztf\r\nc.ztf\r\n");
  temp.Write("a.ztf", "function a\r\nendfunc\r\n");
  temp.Write("c.ztf", "function c\r\nendfunc\r\n");
  const Result<std::string> assembled = AssembleFromFunctions(folder(), "p.ztfs");
  ASSERT_FALSE(assembled.ok());
  EXPECT_EQ(assembled.failure().file, folder() + "gone.ztf");
  EXPECT_EQ(Read("p.ztc"), "function a\r\nendfunc\r\n");
}

TEST_F(ProjectSplit, ListOfMoreThanAThousandEntriesIsRefused) {
  temp.Write("f.ztf", "function f\r\nendfunc\r\n");
  std::string list;
  for (size_t i = 0; i < kMaxFunctionListEntries; ++i) list += "f.ztf\r\n";
  temp.Write("full.ztfs", list);
  temp.Write("over.ztfs", list + "f.ztf\r\n");
  EXPECT_EQ(Assemble("full.ztfs").size(), kMaxFunctionListEntries * std::string("function f\r\nendfunc\r\n").size());
  const Result<std::string> refused = AssembleFromFunctions(folder(), "over.ztfs");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.failure().text, Cp("В списке функций может быть не больше 1000 файлов.\n") + folder() + "over.ztfs");
  EXPECT_FALSE(Exists("over.ztc"));
}

}  // namespace
}  // namespace zelta
