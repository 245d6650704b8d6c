/*
 * Builds the desktop's registration files as strings and writes them under the user's data folder.
 * One table of types drives the MIME package and the desktop entry's MimeType list, so both list
 * the types in the same order. WriteFileTypeRegistration creates each file's folder, replaces the
 * file, and stops at the first failure.
 */
#include "editor/core/file_type_registration.h"

#include <filesystem>
#include <fstream>

#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// One registered file type: extension, MIME type and the two descriptions shown by the desktop.
struct FileType {
  const char* extension;
  const char* mimeType;
  const char* comment;
  const char* russianComment;  // UTF-8, as the registration files are written
};

// kRegisteredExtensions in the header lists the same extensions in the same order; the two lists
// are kept matched.
constexpr FileType kFileTypes[] = {
    {"ztc", "text/x-zelta-project", "Zelta project", "Проект Zelta"},
    {"zti", "text/x-zelta-library", "Zelta library", "Библиотека Zelta"},
    {"ztf", "text/x-zelta-function", "Zelta function file", "Файл функции Zelta"},
};

// The icon name used by the MIME package, the desktop entry and the icon file's name.
constexpr const char* kIconName = "zelta-editor";

// Each type is a text/plain subclass, so it still opens as text, and is matched by the glob on its
// extension.
std::string MimePackage() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const FileType& type : kFileTypes) {
    xml += std::string("  <mime-type type=\"") + type.mimeType + "\">\n" +
           "    <comment>" + type.comment + "</comment>\n" +
           "    <comment xml:lang=\"ru\">" + type.russianComment + "</comment>\n" +
           "    <sub-class-of type=\"text/plain\"/>\n" +
           "    <generic-icon name=\"" + kIconName + "\"/>\n" +
           "    <glob pattern=\"*." + type.extension + "\"/>\n" +
           "  </mime-type>\n";
  }
  return xml + "</mime-info>\n";
}

std::string DesktopEntry(const std::string& executablePath) {
  std::string mimeTypes;
  // Each MIME type is followed by ";", the last one too.
  for (const FileType& type : kFileTypes) (mimeTypes += type.mimeType) += ';';
  // The Exec value is the only part built from outside input; everything else is fixed text.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Zelta Editor\n"
         "Name[ru]=Редактор Zelta\n"
         "Comment=Zelta project editor\n"
         "Comment[ru]=Редактор проектов Zelta\n"
         "Exec=" + DesktopExecValue(executablePath) + "\n"
         "Icon=" + kIconName + "\n"
         "MimeType=" + mimeTypes + "\n"
         "Terminal=false\n"
         "Categories=Development;IDE;\n";
}

// A page with a folded corner and a "Z": the icon of the Editor and its documents.
constexpr const char* kIconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
    "  <path d=\"M8 3h23l9 9v33H8z\" fill=\"#ffffff\" stroke=\"#1f4e9c\" stroke-width=\"2\"/>\n"
    "  <path d=\"M31 3v9h9\" fill=\"#dce6f5\" stroke=\"#1f4e9c\" stroke-width=\"2\"/>\n"
    "  <path d=\"M15 18h18L15 38h18\" fill=\"none\" stroke=\"#1f7a1f\" stroke-width=\"4\"/>\n"
    "</svg>\n";

}  // namespace

// Gives the data folder that the registration files are written under.
std::string DataHomeFolder(const char* xdgDataHome, const char* home) {
  // A relative or empty XDG_DATA_HOME is ignored, and HOME is used.
  if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
  // An empty or missing HOME leaves no folder, and the caller gets an empty string.
  if (home && home[0] != '\0') return std::string(home) + "/.local/share";
  return "";
}

// The path is quoted for the Exec key, with characters escaped as the comment inside describes.
std::string DesktopExecValue(const std::string& executablePath) {
  // Inside the quotes ", `, $ and \ are escaped with "\"; the string level then doubles every
  // "\" again, and "%" becomes "%%" so that it is no field code.
  std::string quoted = "\"";
  for (const char c : executablePath) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
    // A backslash gets two more backslashes in place of itself, so `\` becomes `\\\\` in all, and
    // a following else adds nothing for it.
    if (c == '\\') quoted += "\\\\";
    else if (c == '%') quoted += "%%";
    else quoted += c;
  }
  // "%f" passes one file to the started program.
  return quoted + "\" %f";
}

// The relative paths are under the data folder: MIME package, application entry, and scalable
// icon.
std::vector<RegistrationFile> FileTypeRegistrationFiles(const std::string& executablePath) {
  return {
      {"mime/packages/zelta-editor.xml", MimePackage()},
      {"applications/zelta-editor.desktop", DesktopEntry(executablePath)},
      {std::string("icons/hicolor/scalable/apps/") + kIconName + ".svg", kIconSvg},
  };
}

// Writes the registration files under `dataHome`, checking the inputs first, then creating each
// file's folder and writing the file.
Result<> WriteFileTypeRegistration(const std::string& dataHome, const std::string& executablePath) {
  // Without a data folder nothing is written, and the failure names no file.
  if (dataHome.empty()) return NumberedFailure(kPathNotFound, "");
  // A CR or LF in the path would end the Exec line of the line-based desktop entry, so such a path
  // is refused before any file is written.
  if (executablePath.find_first_of("\r\n") != std::string::npos) {
    return NumberedFailure(kBadFileName, Utf8ToCp1251(executablePath));
  }
  for (const RegistrationFile& file : FileTypeRegistrationFiles(executablePath)) {
    // Files written before a later failure stay on disk.
    const std::filesystem::path path = std::filesystem::path(dataHome) / file.relativePath;
    const std::filesystem::path folder = path.parent_path();
    std::error_code error;
    // Missing folders are created with their parents; an existing folder is no error.
    std::filesystem::create_directories(folder, error);
    // The system error becomes the numbered failure, and the folder is named in code page 1251.
    if (error) return NumberedFailure(ErrorNumberFromErrno(error.value()), Utf8ToCp1251(folder.string()));
    // An existing file is truncated and replaced on every start.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Both the write and the flush are checked, so a failure to flush is reported as well.
    if (!(out << file.contents) || !out.flush()) {
      return NumberedFailure(kPathFileAccessError, Utf8ToCp1251(path.string()));
    }
  }
  return {};
}

}  // namespace zelta
