/*
 * Implements the line-at-a-time buffer over a C stream, and the guard that points std::cin at it
 * for its lifetime.
 */
#include "platform/stdio_line_buffer.h"

#include <sys/types.h>

#include <cstdlib>
#include <iostream>

namespace zelta {

// getline(3) allocates with malloc, hence free.
StdioLineBuffer::~StdioLineBuffer() { std::free(line_); }

StdioLineBuffer::int_type StdioLineBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // getline may move line_ when it grows it, so the get area is set anew on every call.
  const ssize_t length = getline(&line_, &capacity_, file_);
  if (length <= 0) {
    setg(nullptr, nullptr, nullptr);
    return traits_type::eof();
  }
  setg(line_, line_, line_ + length);
  return traits_type::to_int_type(*line_);
}

// lines_ is declared before previous_, so it is constructed before std::cin is pointed at it.
StandardInputByLines::StandardInputByLines() : previous_(std::cin.rdbuf(&lines_)) {}

StandardInputByLines::~StandardInputByLines() { std::cin.rdbuf(previous_); }

}  // namespace zelta
