// Whole files. A write either completes or never touches the file: the bytes go to a new file
// beside it, which replaces it by renaming only when everything was written. Reads take the whole
// file.
#pragma once

#include <string>
#include <string_view>

#include "editor/core/failure.h"

namespace zelta {

// Writes the bytes as the file `path` (code page 1251), replacing an old file of that name. A
// failure names the file and leaves neither a partial file nor a temporary one; an old file stays
// as it was.
Result<> WriteWholeFile(std::string_view path, std::string_view bytes);

// Whether a file is a program (executable by whoever may read it) or plain data.
enum class WholeFileKind { Data, Program };

// The same for a path that is already the file system's own name (UTF-8 bytes here).
Result<> WriteWholeNativeFile(const std::string& nativePath, std::string_view bytes,
                              WholeFileKind kind = WholeFileKind::Data);

// The whole of a file named by its file system name; a failure names the file.
Result<std::string> ReadWholeNativeFile(const std::string& nativePath);

// A document's file: the same reading and writing, with failures in the system's own words, the C
// library's message under the user's locale: "<path>: <message>".
Result<std::string> ReadDocumentFile(const std::string& nativePath);
Result<> WriteDocumentFile(const std::string& nativePath, std::string_view bytes);

// Whether there is an ordinary file (not a folder, a pipe or a device) of that name.
bool IsOrdinaryNativeFile(const std::string& nativePath);

// Removes an ordinary file of that name when there is one; failures are not reported.
void RemoveNativeFile(const std::string& nativePath);

}  // namespace zelta
