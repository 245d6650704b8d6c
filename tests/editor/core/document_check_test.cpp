// The checker run on the Editor's document: the window's text under the document's name, with
// its libraries found beside it whatever the folder is called.
#include "editor/core/document_check.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// Fixture with a fresh temporary folder per test. The document sits under a folder with a Cyrillic
// name, so the library lookup beside it runs on a non-ASCII path.
class DocumentCheckTest : public ::testing::Test {
 protected:
  // The document's path in a folder with a Cyrillic name, as the file system names it (UTF-8).
  std::string DocumentPath() const { return temp.slashed() + "работа/prog.ztc"; }
  // Checks the given text as if it were the document at DocumentPath, with the "tool/" folder
  // under the same temporary root as the third argument. The text need not match what is on disk.
  DocumentCheck Check(const std::string& text) const {
    return CheckDocument(DocumentPath(), text, temp.slashed() + "tool/");
  }

  test::TempFolder temp;
};

// A library included by name is read from the document's own folder. A diagnostic raised inside it
// names the library file, not the document, so InDocument is false for it and the check reports no
// errors.
TEST_F(DocumentCheckTest, LibrariesAreFoundBesideTheDocumentAndNamedAsTheirFiles) {
  temp.Write("работа/lib.zti", "FUNCTION Helper\r\n  MSGG \"x\"\r\nENDFUNC\r\n");
  // The library is written with CRLF breaks and the document text with LF; the check accepts both.
  const DocumentCheck check = Check("#INCLUDE lib.zti\nFUNCTION MAIN\n  Helper\nENDFUNC\n");
  EXPECT_EQ(check.documentFile, Cp(DocumentPath()));
  ASSERT_EQ(check.diagnostics.size(), 1u);
  EXPECT_EQ(check.diagnostics[0].file, Cp(temp.slashed() + "работа/lib.zti"));
  EXPECT_EQ(check.diagnostics[0].code, "Z008");
  EXPECT_FALSE(check.InDocument(check.diagnostics[0]));
  EXPECT_FALSE(check.HasErrors());
}

TEST_F(DocumentCheckTest, TheFirstErrorOfTheDocumentSkipsWarningsAndLibraries) {
  struct Case {
    const char* library;
    const char* text;
    size_t firstErrorLine;  // 0: none
  };
  const Case cases[] = {
      {"FUNCTION Helper\r\nENDFUNC\r\n", "FUNCTION MAIN\nWRITEE 1\nENDFUNC\n", 0},
      {"FUNCTION Helper\r\nENDFUNC\r\n", "FUNCTION MAIN\nWRITEE 1\nIF 1 = 1\nENDFUNC\n", 3},
      {"FUNCTION Helper\r\nENDFUNC\r\nENDFUNC\r\n", "#INCLUDE lib.zti\nFUNCTION MAIN\nENDFUNC\n", 0},
      {"FUNCTION Helper\r\nENDFUNC\r\nENDFUNC\r\n", "#INCLUDE lib.zti\nFUNCTION MAIN\nNEXT I\nENDFUNC\n", 3},
  };
  for (const Case& c : cases) {
    // The library file is overwritten before each case, so no case sees the previous case's
    // library.
    temp.Write("работа/lib.zti", c.library);
    const DocumentCheck check = Check(c.text);
    const std::optional<Diagnostic> first = check.FirstDocumentError();
    // Line numbers are compared with 0 standing for no error, and the document text is printed on
    // a mismatch.
    EXPECT_EQ(first ? first->line : 0, c.firstErrorLine) << c.text;
    if (first) {
      EXPECT_EQ(first->file, check.documentFile);
    }
  }
}

// The saved file and the text in the window differ. Check looks only at the given text and finds
// nothing, while CheckDocumentFile reads the file from disk and reports one diagnostic inside the
// document itself.
TEST_F(DocumentCheckTest, TheTextOrTheFileAsSaved) {
  temp.Write("работа/prog.ztc", "FUNCTION Start\r\nENDFUNC\r\n");
  const std::string text = "FUNCTION MAIN\nENDFUNC\n";
  EXPECT_TRUE(Check(text).diagnostics.empty());
  const DocumentCheck saved = CheckDocumentFile(DocumentPath(), temp.slashed() + "tool/");
  ASSERT_EQ(saved.diagnostics.size(), 1u);
  EXPECT_EQ(saved.diagnostics[0].code, "Z001");
  EXPECT_TRUE(saved.InDocument(saved.diagnostics[0]));
}

// With no remarks the summary is its own sentence, not zero counts. Any remark switches to the
// counted form: one warning gives "ошибок 0, предупреждений 1", and the third case adds two errors
// to the same warning.
TEST_F(DocumentCheckTest, TheSummaryCountsErrorsAndWarnings) {
  const std::pair<const char*, const char*> cases[] = {
      {"FUNCTION MAIN\nENDFUNC\n", "Проверка: замечаний нет"},
      {"FUNCTION MAIN\nWRITEE 1\nENDFUNC\n", "Проверка: ошибок 0, предупреждений 1"},
      {"FUNCTION MAIN\nWRITEE 1\nIF 1 = 1\nFOR I = 1 TO 2\nENDFUNC\n", "Проверка: ошибок 2, предупреждений 1"},
  };
  for (const auto& [text, summary] : cases) EXPECT_EQ(CheckSummary(Check(text)), summary) << text;
}

}  // namespace
}  // namespace zelta
