/*
 * Turns a text into calls on an ExportWriter. WriteHighlighted splits the text at LF, WriteLine
 * feeds each line's tokens from TSynZeltaSyn, and RunJoiner merges neighbouring tokens of equal
 * style into one Run call and flushes before every LineBreak. The last run is flushed only when
 * the joiner is destroyed, at the end of WriteHighlighted, so the writer's Document is complete
 * only after that call returns.
 */
#include "editor/core/export_writer.h"

namespace zelta {
namespace {

// Collects neighbouring tokens of one style and hands them to the writer as one run.
class RunJoiner {
 public:
  explicit RunJoiner(ExportWriter& writer) : writer_(writer) {}
  // Flushing here hands over the last run of the text, which no line break follows.
  ~RunJoiner() { Flush(); }
  RunJoiner(const RunJoiner&) = delete;
  RunJoiner& operator=(const RunJoiner&) = delete;

  void Add(std::string_view text, const TokenStyle& style) {
    // A style change ends the collected run, so each Run call holds one style.
    if (style != style_) Flush();
    style_ = style;
    text_ += text;
  }

  void LineBreak() {
    Flush();
    writer_.LineBreak();
  }

 private:
  // An empty collection is skipped, so a line break or a style change never yields an empty run.
  void Flush() {
    if (!text_.empty()) writer_.Run(text_, style_);
    text_.clear();
  }

  ExportWriter& writer_;
  std::string text_;
  TokenStyle style_;
};

void WriteLine(std::string_view line, RunJoiner& runs) {
  TSynZeltaSyn scanner;
  for (;;) {
    for (scanner.SetLine(line, 0); !scanner.GetEol(); scanner.Next())
      runs.Add(line.substr(scanner.GetTokenPos(), scanner.GetTokenLength()), TokenStyle::Of(scanner.GetTokenAttribute()));
    // At the scanner's end of line the token position is where it stopped.
    const size_t end = scanner.GetTokenPos();
    // The scanner reached the real end of the line.
    if (end >= line.size()) return;
    // The scanner stopped early at a code 0, which is written plainly; for "a\0b" the run "a" is
    // followed by a plain code 0, and "b" is scanned as a new line.
    runs.Add(line.substr(end, 1), TokenStyle{});
    line.remove_prefix(end + 1);
  }
}

}  // namespace

TokenStyle TokenStyle::Of(const HighlightAttribute* attribute) {
  if (!attribute) return {};
  return {attribute->foreground, attribute->bold, attribute->italic};
}

void WriteHighlighted(std::string_view text, ExportWriter& writer) {
  RunJoiner runs(writer);
  // An empty text still writes one empty line, and a final LF leaves an empty last line after its
  // break.
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    WriteLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), runs);
    if (end == std::string_view::npos) return;
    runs.LineBreak();
    start = end + 1;
  }
}

}  // namespace zelta
