// The desktop registration files under a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "editor/core/file_type_registration.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

// Registration writes a MIME package with the three extensions .ztc, .zti and .ztf in that order.
// It also writes a desktop entry whose Exec quotes the program and passes the file as %f and lists
// three MIME types, plus a scalable icon.
TEST(FileTypeRegistration, WritesMimePackageDesktopFileAndIcon) {
  test::TempFolder data;
  ASSERT_TRUE(WriteFileTypeRegistration(data.path().string(), "/opt/zelta/zte.exe").ok());

  const std::string mime = test::ReadBytes(data.path() / "mime/packages/zelta-editor.xml");
  size_t last = 0;
  for (const char* glob : {"<glob pattern=\"*.ztc\"/>", "<glob pattern=\"*.zti\"/>", "<glob pattern=\"*.ztf\"/>"}) {
    const size_t at = mime.find(glob);
    ASSERT_NE(at, std::string::npos) << glob;
    // Each glob must be found after the previous one, so the order in the file is checked.
    EXPECT_GT(at, last) << "extensions are registered in order";
    last = at;
  }
  // These two extensions must not be registered.
  EXPECT_EQ(mime.find("*.zte"), std::string::npos);
  EXPECT_EQ(mime.find("*.ztfs"), std::string::npos);

  const std::string desktop = test::ReadBytes(data.path() / "applications/zelta-editor.desktop");
  EXPECT_NE(desktop.find("\nExec=\"/opt/zelta/zte.exe\" %f\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nMimeType=text/x-zelta-project;text/x-zelta-library;text/x-zelta-function;\n"),
            std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(data.path() / "icons/hicolor/scalable/apps/zelta-editor.svg"));
}

// The text of the first line of `file` that starts with `key`, or nothing.
std::optional<std::string> ValueOf(const std::string& file, const std::string& key) {
  // A '\n' is required before the key, so a key on the file's very first line is not found.
  // Example: "x\nName=Zelta\n" with key "Name=" gives "Zelta", and a last line without a break
  // runs to the end of the file.
  const size_t at = file.find("\n" + key);
  if (at == std::string::npos) return std::nullopt;
  const size_t start = at + 1 + key.size();
  return file.substr(start, file.find('\n', start) - start);
}

// Name and Comment each need an English line and a different [ru] line that still contains
// "Zelta". Then every <mime-type> element must hold both a plain and a Russian comment.
TEST(FileTypeRegistration, NamesAndCommentsHaveRussianTranslations) {
  test::TempFolder data;
  ASSERT_TRUE(WriteFileTypeRegistration(data.path().string(), "/opt/zelta/zte.exe").ok());
  const std::string desktop = test::ReadBytes(data.path() / "applications/zelta-editor.desktop");
  for (const char* key : {"Name", "Comment"}) {
    const auto english = ValueOf(desktop, std::string(key) + "=");
    const auto russian = ValueOf(desktop, std::string(key) + "[ru]=");
    ASSERT_TRUE(english && russian) << key << "\n" << desktop;
    EXPECT_NE(*russian, *english) << key;
    EXPECT_NE(russian->find("Zelta"), std::string::npos) << *russian;
  }

  // Every MIME type carries its own Russian comment, inside its own element.
  const std::string mime = test::ReadBytes(data.path() / "mime/packages/zelta-editor.xml");
  size_t typeStart = mime.find("<mime-type ");
  int types = 0;
  // Each element is cut at its own closing tag, so a comment in a later type cannot satisfy an
  // earlier one; the count guards against finding no element at all.
  while (typeStart != std::string::npos) {
    const size_t typeEnd = mime.find("</mime-type>", typeStart);
    const std::string type = mime.substr(typeStart, typeEnd - typeStart);
    EXPECT_NE(type.find("<comment xml:lang=\"ru\">"), std::string::npos) << type;
    EXPECT_NE(type.find("<comment>"), std::string::npos) << type;
    ++types;
    typeStart = mime.find("<mime-type ", typeEnd);
  }
  EXPECT_GT(types, 0);
}

// An existing desktop entry is overwritten with the new program path rather than kept.
TEST(FileTypeRegistration, RewritesFilesAtEveryStart) {
  test::TempFolder data;
  data.Write("applications/zelta-editor.desktop", "stale");
  ASSERT_TRUE(WriteFileTypeRegistration(data.path().string(), "/new/zte.exe").ok());
  EXPECT_NE(test::ReadBytes(data.path() / "applications/zelta-editor.desktop").find("/new/zte.exe"), std::string::npos);
}

// A file named "mime" where a folder is needed stops the work at mime/packages. The failure names
// that folder and its text ends with the folder on its own line, and the applications folder is
// never made. An empty data folder and a program path with a line break are refused too.
TEST(FileTypeRegistration, FailureStopsSilently) {
  test::TempFolder data;
  data.Write("mime", "a file where a folder must be");
  const Result<> blocked = WriteFileTypeRegistration(data.path().string(), "/opt/zelta/zte.exe");
  ASSERT_FALSE(blocked.ok());
  const std::string folder = (data.path() / "mime/packages").string();
  EXPECT_EQ(blocked.failure().file, folder);
  EXPECT_TRUE(blocked.failure().text.ends_with("\n" + folder)) << blocked.failure().text;
  EXPECT_FALSE(fs::exists(data.path() / "applications")) << "the registrations after a failure are skipped";
  EXPECT_FALSE(WriteFileTypeRegistration("", "/opt/zelta/zte.exe").ok());
  EXPECT_FALSE(WriteFileTypeRegistration(data.path().string(), "/opt/zelta\n/zte.exe").ok());
}

// The path goes in double quotes followed by %f. '%' is doubled, '"', '$' and '`' each get two
// backslashes before them, and a backslash becomes four. Example: "/100%/zte.exe" gives
// "\"/100%%/zte.exe\" %f".
TEST(FileTypeRegistration, ExecValueQuotesEveryCharacterThatWouldActOnItsOwn) {
  struct Case {
    const char* path;
    const char* exec;
  };
  for (const Case& c : {Case{"/a b/zte.exe", R"("/a b/zte.exe" %f)"}, Case{"/100%/zte.exe", R"("/100%%/zte.exe" %f)"},
                        Case{"/x\"$`/zte.exe", R"("/x\\"\\$\\`/zte.exe" %f)"},
                        Case{"/back\\slash/zte.exe", R"("/back\\\\slash/zte.exe" %f)"}}) {
    EXPECT_EQ(DesktopExecValue(c.path), c.exec) << c.path;
  }
}

// An absolute first argument is used as it is. A null or relative one falls back to .local/share
// under the second argument, and with neither the result is empty.
TEST(FileTypeRegistration, DataFolderFromTheEnvironment) {
  EXPECT_EQ(DataHomeFolder("/x/data", "/home/u"), "/x/data");
  EXPECT_EQ(DataHomeFolder(nullptr, "/home/u"), "/home/u/.local/share");
  EXPECT_EQ(DataHomeFolder("relative", "/home/u"), "/home/u/.local/share");
  EXPECT_EQ(DataHomeFolder(nullptr, nullptr), "");
}

}  // namespace
}  // namespace zelta
