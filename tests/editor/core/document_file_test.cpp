// Reading and writing a document's file: failures in the C library's words under the user's
// locale, and a failed write that leaves the old file as it was.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "editor/core/replacing_file.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Sets the C library's locale for the life of the object.
class LocaleScope {
 public:
  explicit LocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, name); }
  ~LocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool set(const char* name) const { return std::string(std::setlocale(LC_ALL, nullptr)) == name; }

 private:
  std::string previous_;
};

TEST(DocumentFile, FailuresNameTheFileInTheLanguageOfTheUsersLocale) {
  struct Case {
    const char* locale;
    const char* message;
  };
  test::TempFolder temp;
  const std::string missing = temp.slashed() + "gone/prog.ztc";
  for (const Case& c : {Case{"C.UTF-8", "No such file or directory"}, Case{"ru_RU.UTF-8", "Нет такого файла или каталога"}}) {
    const LocaleScope locale(c.locale);
    ASSERT_TRUE(locale.set(c.locale)) << c.locale << " is set up with the test machine";
    const Result<std::string> read = ReadDocumentFile(missing);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(Cp1251ToUtf8(read.failure().text), missing + ": " + c.message) << c.locale;
    EXPECT_EQ(read.failure().file, missing);
    const Result<> written = WriteDocumentFile(missing, "x");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(Cp1251ToUtf8(written.failure().text), missing + ": " + c.message) << c.locale;
  }
}

TEST(DocumentFile, WritesWholeAndAFailedWriteKeepsTheOldFile) {
  test::TempFolder temp;
  const std::string path = temp.Write("café/prog.ztc", "old").string();
  ASSERT_TRUE(WriteDocumentFile(path, "new").ok());
  EXPECT_EQ(ReadDocumentFile(path).value(), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path() / "café"), fs::directory_iterator()), 1)
      << "no temporary file is left";

  const std::string folder = temp.Write("folder.ztc/inside", "").parent_path().string();
  EXPECT_FALSE(WriteDocumentFile(folder, "x").ok());
  EXPECT_FALSE(ReadDocumentFile(folder).ok());
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace zelta
