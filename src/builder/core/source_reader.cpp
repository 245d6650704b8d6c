#include "builder/core/source_reader.h"

namespace zelta {

std::string_view StripLeadingBlanks(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

std::string ReadSourceText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  size_t start = 0;
  bool first = true;
  while (start < bytes.size()) {
    size_t end = bytes.find('\r', start);
    if (end == std::string_view::npos) end = bytes.size();
    if (!first) text += "\r\n";
    text += StripLeadingBlanks(bytes.substr(start, end - start));
    first = false;
    start = end + 1;
    if (end + 1 < bytes.size() && bytes[end + 1] == '\n') ++start;
  }
  return text;
}

}  // namespace zelta
