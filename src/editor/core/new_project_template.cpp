/*
 * Builds a new project's text, a dated creation comment and four fixed lines, and recognises that
 * text in a file whatever its date.
 */
#include "editor/core/new_project_template.h"

#include <array>

#include "editor/core/document_text.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

const std::string& CommentOpening() {
  // Static, so the conversion runs once, and IsFreshTemplate compares against the same bytes.
  static const std::string opening = Utf8ToCp1251("/*** Проект создан ");
  return opening;
}
constexpr std::string_view kCommentClosing = " ***/";
constexpr std::array<std::string_view, 4> kBodyLines = {"function main", "", "  halt", "endfunc"};

std::string Formatted(const std::string& format, const std::tm& moment) {
  char buffer[256];
  // strftime returns 0 when the result does not fit the 256 bytes, which yields an empty piece.
  const size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &moment);
  return Utf8ToCp1251(std::string_view(buffer, length));
}

}  // namespace

std::string CreationComment(const RegionalSettings& settings, const std::tm& moment) {
  return CommentOpening() + Formatted(settings.shortDateFormat, moment) + Utf8ToCp1251(" в ") +
         Formatted(settings.longTimeFormat, moment) + std::string(kCommentClosing);
}

std::string NewProjectTemplate(const RegionalSettings& settings, const std::tm& moment) {
  std::string text = CreationComment(settings, moment);
  // Each body line is preceded by LF, so the text ends without a line break.
  for (const std::string_view line : kBodyLines) (text += '\n') += line;
  return text;
}

bool IsFreshTemplate(std::string_view fileBytes) {
  const std::string text = ReadDocumentText(fileBytes).text;
  const size_t commentEnd = text.find('\n');
  if (commentEnd == std::string::npos) return false;
  const std::string_view comment = std::string_view(text).substr(0, commentEnd);
  if (!comment.starts_with(CommentOpening()) || !comment.ends_with(kCommentClosing)) return false;
  std::string body;
  for (const std::string_view line : kBodyLines) (body += '\n') += line;
  // The rest, from the first LF on, must equal the body exactly; the date and time inside the
  // comment are not checked.
  return text.substr(commentEnd) == body;
}

}  // namespace zelta
