// Reading and writing document files. A write goes to a temporary file that replaces the old one
// only when it is complete, so a failed save never loses the file on disk.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace zelta {

// The file-system name of a code page 1251 path, for Qt.
QString NativeFilePath(const std::string& path);

// The file's bytes, or nothing with the system's description of the failure in `error`.
std::optional<std::string> ReadDocumentFile(const QString& path, QString& error);
bool WriteDocumentFile(const QString& path, const std::string& bytes, QString& error);

}  // namespace zelta
