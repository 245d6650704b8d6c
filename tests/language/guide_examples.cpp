/*
 * Reads a Markdown guide in one pass over its lines and turns it into a GuideDocument. A fence
 * line hands its whole block through ReadFence to TakeBlock. A label line becomes the pending
 * Marker, which only the very next fence may use. Any other line drops a pending label with a
 * problem and may set the current heading. An unlabelled ```zelta block starts an example named
 * after that heading, and labelled blocks become libraries, components or parts of the last
 * example. Faults never stop the reading; each is kept in problems as "line N: ...".
 */
#include "guide_examples.h"

#include <map>
#include <optional>
#include <regex>
#include <set>

namespace zelta::test {
namespace {

const std::set<std::string, std::less<>> kLocales = {"ru_RU.UTF-8", "C.UTF-8"};

// Splits on LF into views of the caller's text and keeps any CR. For example "a\n\nb" gives "a",
// "" and "b", while a final LF adds no empty line and empty text gives no lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

struct Marker {
  int line = 0;
  std::string kind;
  std::string argument;
  bool compared = true;
};

// "Output (C.UTF-8, not compared):" is the marker (output, C.UTF-8, not compared).
std::optional<Marker> ReadMarker(std::string_view line, int number) {
  // The whole trimmed line must match. Group 1 is the locale, 2 the "not compared" mark, 3 the
  // label word and 4 its NAME; "Output:" with no parentheses matches nothing and stays ordinary
  // text.
  static const std::regex label(R"(Answers:|Output \(([^,)]*)(, not compared)?\):|(Library|Component|File) (\S+):)");
  const std::string text(Trimmed(line));
  std::smatch match;
  if (!std::regex_match(text, match, label)) return std::nullopt;
  if (match[1].matched) return Marker{number, "output", match[1].str(), !match[2].matched};
  if (match[3].matched) {
    std::string kind = match[3].str();
    // The regex lets only Library, Component or File reach here, so shifting the first capital
    // gives "library", "component" or "file".
    kind[0] = static_cast<char>(kind[0] - 'A' + 'a');
    return Marker{number, kind, match[4].str(), true};
  }
  return Marker{number, "input", {}, true};
}

// A heading's words as a test name: letters and digits, words joined by "_".
std::string NameOfHeading(std::string_view heading) {
  std::string name;
  for (const char c : heading) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (kept)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  // For example, " A first program!" builds "A_first_program_", and the loop just above drops the
  // last "_". A leading blank adds nothing while the name is still empty. Bytes outside ASCII
  // letters and digits act as separators, so a heading with none of those gives "Top".
  return name.empty() ? "Top" : name;
}

class GuideReader {
 public:
  GuideDocument Read(std::string_view markdown) {
    const std::vector<std::string_view> lines = SplitLines(markdown);
    for (size_t at = 0; at < lines.size(); ++at) {
      const int number = static_cast<int>(at) + 1;
      const std::string_view line = lines[at];
      // Fences are tested first; ReadFence returns the closing line's index, so the loop's ++at
      // resumes after the block.
      if (Trimmed(line).starts_with("```")) {
        at = ReadFence(lines, at);
      } else if (std::optional<Marker> marker = ReadMarker(line, number)) {
        // When two labels come in a row, the first is reported and the second takes its place.
        if (pending_) Problem(pending_->line, "a label must stand directly before a fenced block");
        pending_ = std::move(marker);
      } else {
        if (pending_) Problem(pending_->line, "a label must stand directly before a fenced block");
        pending_.reset();
        // Only lines with '#' in the first column are headings; the text after the hashes names
        // the examples that follow.
        if (line.starts_with("#")) heading_ = NameOfHeading(line.substr(line.find_first_not_of('#')));
      }
    }
    if (pending_) Problem(pending_->line, "a label must stand directly before a fenced block");
    for (const GuideExample& example : document_.examples) CheckComplete(example);
    return std::move(document_);
  }

 private:
  // Reads the fenced block that opens at `open`; returns the index of its closing line.
  size_t ReadFence(const std::vector<std::string_view>& lines, size_t open) {
    const int number = static_cast<int>(open) + 1;
    const std::string info(Trimmed(Trimmed(lines[open]).substr(3)));
    std::string text;
    size_t at = open + 1;
    while (at < lines.size() && Trimmed(lines[at]) != "```") text += std::string(lines[at++]) + "\n";
    if (at == lines.size()) Problem(number, "the fenced block is not closed");
    TakeBlock(number, info, std::move(text));
    pending_.reset();
    return at;
  }

  void TakeBlock(int line, const std::string& info, std::string text) {
    // Unlabelled blocks other than ```zelta, such as ```sh or ```c, are skipped without a problem.
    if (!pending_) {
      if (info == "zelta") StartExample(line, std::move(text));
      return;
    }
    const Marker& marker = *pending_;
    if (marker.kind == "library" && info == "zelta" && !marker.argument.empty()) {
      document_.libraries.push_back({marker.argument, std::move(text)});
    } else if (marker.kind == "component" && info == "c" && !marker.argument.empty()) {
      document_.components.push_back({marker.argument, std::move(text)});
    } else if (info == "zelta") {
      Problem(line, "a ```zelta block is a program, or a library after \"Library NAME:\"");
    } else if (document_.examples.empty()) {
      Problem(marker.line, "the label belongs to no program: no ```zelta block stands before it");
    } else {
      Attach(marker, document_.examples.back(), std::move(text));
    }
  }

  void StartExample(int line, std::string source) {
    GuideExample example;
    // Ordinals count per heading name across the document, so two programs under "A first
    // program!" become A_first_program_1 and A_first_program_2.
    example.name = heading_ + "_" + std::to_string(++ordinals_[heading_]);
    example.line = line;
    example.source = std::move(source);
    document_.examples.push_back(std::move(example));
  }

  void Attach(const Marker& marker, GuideExample& example, std::string text) {
    if (marker.kind == "input") {
      if (!example.input.empty()) Problem(marker.line, "a second Answers: block");
      example.input = std::move(text);
    } else if (marker.kind == "output") {
      if (!kLocales.contains(marker.argument)) Problem(marker.line, "unknown locale \"" + marker.argument + "\"");
      for (const ExpectedOutput& output : example.outputs)
        if (output.locale == marker.argument) Problem(marker.line, "a second output for " + marker.argument);
      // An unknown or repeated locale is reported above, but the output is still appended.
      example.outputs.push_back({marker.argument, std::move(text), marker.compared});
    } else if (marker.kind == "file") {
      example.files.push_back({marker.argument, std::move(text)});
    } else {
      Problem(marker.line, "a Library label stands before a ```zelta block, a Component label before a ```c block");
    }
  }

  void CheckComplete(const GuideExample& example) {
    if (example.outputs.empty()) Problem(example.line, "the program has no \"Output (LOCALE):\" block");
  }

  void Problem(int line, const std::string& what) {
    document_.problems.push_back("line " + std::to_string(line) + ": " + what);
  }

  GuideDocument document_;
  std::optional<Marker> pending_;
  std::string heading_ = "Top";
  std::map<std::string, int> ordinals_;
};

}  // namespace

GuideDocument ParseGuide(std::string_view markdown) { return GuideReader().Read(markdown); }

}  // namespace zelta::test
