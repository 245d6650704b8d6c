// Reading and writing document files. A write goes to a temporary file that replaces the old one
// only when it is complete, so a failed save never loses the file on disk.
#pragma once

#include <QString>
#include <string>

#include "editor/core/failure.h"

namespace zelta {

// The file's bytes; a failure names the file and gives the system's description.
Result<std::string> ReadDocumentFile(const QString& path);
Result<> WriteDocumentFile(const QString& path, const std::string& bytes);

}  // namespace zelta
