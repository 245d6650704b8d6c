// Standard input read a line at a time. A C++ stream kept in step with C stdio (the default)
// reads std::cin one character at a time, each a call into the C library with a put-back;
// StdioLineBuffer takes each line from the C stream whole instead (getline(3)), through the same
// FILE and its buffer. The C stream reads ahead exactly as before, and after each line read to
// its end the C stream stands just past that line, so what a child process that inherits the
// descriptor finds, and what C stdio reads next, do not change.
#pragma once

#include <cstdio>
#include <streambuf>

namespace zelta {

class StdioLineBuffer : public std::streambuf {
 public:
  explicit StdioLineBuffer(std::FILE* file) : file_(file) {}
  ~StdioLineBuffer() override;
  StdioLineBuffer(const StdioLineBuffer&) = delete;
  StdioLineBuffer& operator=(const StdioLineBuffer&) = delete;

 protected:
  // The next line of the C stream, its line end included; the end of input at its end or error.
  int_type underflow() override;

 private:
  std::FILE* file_;
  char* line_ = nullptr;  // getline(3)'s buffer, grown by it as lines need
  size_t capacity_ = 0;
};

// std::cin reads through a StdioLineBuffer over stdin for as long as this lives.
class StandardInputByLines {
 public:
  StandardInputByLines();
  ~StandardInputByLines();
  StandardInputByLines(const StandardInputByLines&) = delete;
  StandardInputByLines& operator=(const StandardInputByLines&) = delete;

 private:
  StdioLineBuffer lines_{stdin};
  std::streambuf* previous_;
};

}  // namespace zelta
