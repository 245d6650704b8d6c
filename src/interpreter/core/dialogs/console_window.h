// A console window of the program's own, for a program started without a terminal: INIT shows
// it with a title, WRITE adds text as it is (no line end added), READ and PAUSE wait for a line
// typed and ended with Enter, TERMINATE hides it. Texts are code page 1251.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelta {

class ConsoleWindow {
 public:
  virtual ~ConsoleWindow() = default;
  virtual void Open(std::string_view title) = 0;
  virtual void Close() = 0;
  virtual void Write(std::string_view text) = 0;
  // The typed line without its line end; nothing when the window was closed while waiting.
  virtual std::optional<std::string> ReadLine() = 0;
};

}  // namespace zelta
