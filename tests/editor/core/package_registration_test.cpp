// The package's desktop files agree with what the Editor registers for a toolchain of the user's
// own: the same icon drawing, and every file type with its glob and icon, so a document opens
// the same way whichever installation registered it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "editor/core/file_type_registration.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

namespace fs = std::filesystem;

const fs::path kPackaging = ZELTA_PACKAGING_DIR;

std::string RegisteredFile(const std::string& relativePath) {
  for (const RegistrationFile& file : FileTypeRegistrationFiles("/opt/zelta/zte.exe"))
    if (file.relativePath == relativePath) return file.contents;
  ADD_FAILURE() << "the Editor registers no " << relativePath;
  return "";
}

// The mime-type elements of a shared-mime-info package, by type, each with its lines.
std::map<std::string, std::string> MimeTypes(const std::string& xml) {
  std::map<std::string, std::string> types;
  const std::string open = "<mime-type type=\"";
  for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const size_t nameEnd = xml.find('"', at + open.size());
    const size_t end = xml.find("</mime-type>", at);
    types[xml.substr(at + open.size(), nameEnd - at - open.size())] = xml.substr(at, end - at);
  }
  return types;
}

// The value of a key of the desktop entry, or nothing when it is missing.
std::string DesktopValue(const std::string& entry, const std::string& key) {
  const size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return "";
  const size_t start = at + key.size() + 2;
  return entry.substr(start, entry.find('\n', start) - start);
}

TEST(PackageRegistration, IconIsTheDrawingTheEditorRegisters) {
  EXPECT_EQ(test::ReadBytes(kPackaging / "icons/zelta-editor.svg"),
            RegisteredFile("icons/hicolor/scalable/apps/zelta-editor.svg"));
}

TEST(PackageRegistration, EveryRegisteredFileTypeIsInThePackageAlike) {
  const std::map<std::string, std::string> registered = MimeTypes(RegisteredFile("mime/packages/zelta-editor.xml"));
  const std::map<std::string, std::string> packaged = MimeTypes(test::ReadBytes(kPackaging / "zelta.xml"));
  ASSERT_EQ(registered.size(), std::size(kRegisteredExtensions));
  const std::string packagedMimeTypes = DesktopValue(test::ReadBytes(kPackaging / "zelta-editor.desktop"), "MimeType");
  for (const auto& [type, element] : registered) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(packaged.contains(type));
    for (const char* tag : {"<glob ", "<generic-icon ", "<sub-class-of "}) {
      const size_t at = element.find(tag);
      ASSERT_NE(at, std::string::npos) << tag;
      const std::string line = element.substr(at, element.find('\n', at) - at);
      EXPECT_NE(packaged.at(type).find(line), std::string::npos) << line;
    }
    EXPECT_NE(packagedMimeTypes.find(type + ";"), std::string::npos);
  }
}

TEST(PackageRegistration, DesktopEntryStartsTheCommandWithTheRegisteredIcon) {
  const std::string registered = RegisteredFile("applications/zelta-editor.desktop");
  const std::string packaged = test::ReadBytes(kPackaging / "zelta-editor.desktop");
  EXPECT_EQ(DesktopValue(packaged, "Icon"), DesktopValue(registered, "Icon"));
  EXPECT_EQ(DesktopValue(packaged, "Name"), DesktopValue(registered, "Name"));
  EXPECT_EQ(DesktopValue(packaged, "Exec"), "zelta-editor %f");
}

}  // namespace
}  // namespace zelta
