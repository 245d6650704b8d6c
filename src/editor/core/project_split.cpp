/*
 * Splits a document into one file per FUNCTION...ENDFUNC stretch plus a list naming them, and
 * joins listed files back into one project. Words are found by substring search in an uppercased
 * copy of each line, and a thrown NumberedError becomes a failed Result.
 */
#include "editor/core/project_split.h"

#include <algorithm>

#include "editor/core/document_text.h"
#include "editor/core/todo_markers.h"
#include "editor/core/upper_latin.h"
#include "platform/file_io.h"
#include "text/cp1251_case.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

constexpr std::string_view kFunctionWord = "FUNCTION";
constexpr std::string_view kEndWord = "ENDFUNC";
constexpr std::string_view kFunctionFileExtension = ".ztf";
constexpr std::string_view kListExtension = ".ztfs";
constexpr std::string_view kProjectExtension = ".ztc";
constexpr std::string_view kCrLf = "\r\n";

// A match anywhere in the line counts, also inside another word or a comment.
bool HoldsWord(std::string_view line, std::string_view upperWord) {
  return UpperLatin(line).find(upperWord) != std::string::npos;
}

bool IsFileName(std::string_view name) {
  // The length 3 keeps the NUL in the set; a plain literal would end before it.
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

Failure TooManyEntries(const std::string& listPath) {
  std::string text = std::string("В списке функций может быть не больше "_cp1251) +
                     std::to_string(kMaxFunctionListEntries) + std::string(" файлов."_cp1251);
  return {text + "\n" + listPath, listPath};
}

// The function's name and the number of its FUNCTION line.
Failure NotAFileName(const std::string& name, size_t lineIndex) {
  std::string detail = std::string("Строка "_cp1251) + std::to_string(lineIndex + 1) + ": " + name;
  return {NumberedText(kBadFileName, detail), name};
}

void WriteDataFile(const std::string& path, std::string_view bytes) {
  ByteFileWriter file(path, FileKind::Data);
  file.Write(bytes);
  file.Close();
}

std::string JoinedWithCrLf(const std::vector<std::string>& lines, size_t first, size_t last) {
  std::string text;
  // Both ends are included and every line is followed by CR LF: first 2 and last 4 give three
  // lines.
  for (size_t i = first; i <= last; ++i) (text += lines[i]) += kCrLf;
  return text;
}

// An entry with a folder of its own is read from there (a relative one from the list's folder).
std::string EntryPath(std::string_view folder, std::string_view entry) {
  // Only a leading "/" or "\" makes an entry absolute; anything else, "sub/a.ztf" included, is
  // prefixed with the folder. The entry must not be empty, and the caller removes blank entries
  // first.
  if (entry.front() == '/' || entry.front() == '\\') return std::string(entry);
  return std::string(folder) + std::string(entry);
}

}  // namespace

std::string FunctionNameOfLine(std::string_view line) {
  const size_t found = UpperLatin(line).find(kFunctionWord);
  // Without FUNCTION the search starts at index 7. For example, "function main(x)" gives 8, the
  // blank is skipped to 9, and the search for "(" or a blank from 10 finds 13, giving "main".
  size_t from = found == std::string::npos ? kFunctionWord.size() - 1 : found + kFunctionWord.size();
  while (from < line.size() && line[from] == ' ') ++from;
  if (from >= line.size()) return {};
  const size_t end = line.find_first_of("( ", from + 1);
  return std::string(line.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

std::string AssembledProjectName(std::string_view listName) {
  const bool isList = listName.size() >= kListExtension.size() &&
                      EqualsIgnoringCase(listName.substr(listName.size() - kListExtension.size()), kListExtension);
  if (isList) listName.remove_suffix(kListExtension.size());
  return std::string(listName) + std::string(kProjectExtension);
}

Result<> SplitIntoFunctions(const std::vector<std::string>& lines, std::string_view folder, std::string_view listName) {
  const std::string listPath = std::string(folder) + std::string(listName);
  // Every line holding ENDFUNC ends one function, so this count is the number of list entries to
  // be written.
  const auto functions = std::ranges::count_if(lines, [](const std::string& line) { return HoldsWord(line, kEndWord); });
  if (static_cast<size_t>(functions) > kMaxFunctionListEntries) return TooManyEntries(listPath);
  try {
    ByteFileWriter list(listPath, FileKind::Data);
    size_t start = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (HoldsWord(lines[i], kFunctionWord)) start = i;
      if (!HoldsWord(lines[i], kEndWord)) continue;
      const std::string name = FunctionNameOfLine(lines[start]);
      if (!IsFileName(name)) return NotAFileName(name, start);
      const std::string fileName = name + std::string(kFunctionFileExtension);
      list.Write(fileName + std::string(kCrLf));
      // The function file holds the lines from the FUNCTION line to the ENDFUNC line; lines
      // outside any stretch are written nowhere.
      WriteDataFile(std::string(folder) + fileName, JoinedWithCrLf(lines, start, i));
    }
    list.Close();
    return {};
  } catch (const NumberedError& error) {
    return NumberedFailure(error);
  }
}

Result<std::string> AssembleFromFunctions(std::string_view folder, std::string_view listName) {
  const std::string listPath = std::string(folder) + std::string(listName);
  std::string projectPath = std::string(folder) + AssembledProjectName(listName);
  try {
    std::vector<std::string> entries = TextLines(ReadFileBytes(listPath));
    std::erase_if(entries, [](const std::string& entry) { return IsBlankLine(entry); });
    if (entries.size() > kMaxFunctionListEntries) return TooManyEntries(listPath);
    ByteFileWriter project(projectPath, FileKind::Data);
    for (const std::string& entry : entries) {
      const std::vector<std::string> lines = TextLines(ReadFileBytes(EntryPath(folder, entry)));
      if (!lines.empty()) project.Write(JoinedWithCrLf(lines, 0, lines.size() - 1));
    }
    project.Close();
    return projectPath;
  } catch (const NumberedError& error) {
    return NumberedFailure(error);
  }
}

}  // namespace zelta
