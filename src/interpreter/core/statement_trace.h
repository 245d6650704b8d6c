// The trace of a running program (ZELTA_TRACE): one line per statement run, "file:line: text",
// indented by two blanks per call level below MAIN. With a source map the place and the text are
// the source's; without one, the program's own name, the line of its program text and that line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "image/source_map.h"

namespace zelta {

class StatementTrace {
 public:
  // `map` may be null; it must outlive the trace.
  StatementTrace(std::ostream& out, const SourceMap* map, std::string programName);

  // A statement about to run at call depth `depth` (MAIN is 1).
  void Statement(int32_t depth, uint32_t textLine, std::string_view linkedText);

 private:
  std::ostream& out_;
  const SourceMap* map_;
  std::string programName_;
  // The last line written: the two lines of one source line (a rewritten assignment) show once.
  int32_t lastDepth_ = 0;
  std::string lastPlace_;
};

// The trace's line for a statement, code page 1251, without a line end.
std::string TraceLine(int32_t depth, std::string_view place, std::string_view text);

}  // namespace zelta
