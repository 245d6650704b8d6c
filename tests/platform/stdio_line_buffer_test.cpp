// Standard input read a line at a time: the same lines as a stream kept in step with C stdio
// reads, and the C stream left where that stream leaves it, for C stdio and for a child process.
#include "platform/stdio_line_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <istream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zelta {
namespace {

// Lines as std::getline gives them: split at LF, a last line without its LF kept.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// What a child process that inherits the descriptor reads from it to its end.
std::string WhatAChildReads(int descriptor) {
  int out[2];
  if (pipe(out) != 0) return "pipe failed";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, descriptor, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char cat[] = "cat";
  char* argv[] = {cat, nullptr};
  pid_t child = -1;
  const int started = posix_spawnp(&child, "cat", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string read;
  char buffer[4096];
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) read.append(buffer, static_cast<size_t>(got));
  close(out[0]);
  if (started != 0) return "cat did not start";
  int status = 0;
  waitpid(child, &status, 0);
  return read;
}

// Reads `count` lines the way a stream kept in step with C stdio does: a character at a time.
void ReadLinesByCharacter(std::FILE* file, size_t count) {
  for (size_t read = 0; read < count;) {
    const int c = std::fgetc(file);
    if (c == EOF) return;
    if (c == '\n') ++read;
  }
}

struct Input {
  const char* name;
  std::string text;
};

// Lines that cross the C stream's read-ahead buffer (a few KiB), CR LF, empty lines, a byte 0,
// a line longer than the buffer, and a last line with or without its line end.
std::vector<Input> Inputs() {
  std::string manyLines;
  for (int i = 1; i <= 3000; ++i) manyLines += "line " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
  return {
      {"empty", ""},
      {"one line without its end", "abc"},
      {"short lines", "a\r\n\nb\n"},
      {"a byte 0 inside", std::string("x\0y\nz\n", 6)},
      {"lines across the read-ahead", manyLines},
      {"a line longer than the read-ahead", std::string(10000, 'q') + "\r\nrest\n" + manyLines},
      {"the last line without its end", manyLines + "tail"},
  };
}

TEST(StdioLineBuffer, GivesTheLinesThatCharacterReadingGives) {
  for (const Input& input : Inputs()) {
    SCOPED_TRACE(input.name);
    test::TempFolder temp;
    std::FILE* file = std::fopen(temp.Write("in.txt", input.text).c_str(), "rb");
    ASSERT_NE(file, nullptr);
    StdioLineBuffer buffer(file);
    std::istream in(&buffer);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, LinesOf(input.text));
    EXPECT_TRUE(in.eof());
    std::fclose(file);
  }
}

TEST(StdioLineBuffer, LeavesTheStreamWhereCharacterReadingLeavesIt) {
  for (const Input& input : Inputs()) {
    for (const size_t linesRead : {size_t{0}, size_t{1}, size_t{2}, size_t{1500}, size_t{2999}}) {
      SCOPED_TRACE(std::string(input.name) + ", lines read: " + std::to_string(linesRead));
      test::TempFolder temp;
      const std::string path = temp.Write("in.txt", input.text).string();
      std::FILE* byLines = std::fopen(path.c_str(), "rb");
      std::FILE* byCharacters = std::fopen(path.c_str(), "rb");
      ASSERT_NE(byLines, nullptr);
      ASSERT_NE(byCharacters, nullptr);
      StdioLineBuffer buffer(byLines);
      std::istream in(&buffer);
      std::string line;
      for (size_t i = 0; i < linesRead && std::getline(in, line); ++i) {
      }
      ReadLinesByCharacter(byCharacters, linesRead);
      EXPECT_EQ(WhatAChildReads(fileno(byLines)), WhatAChildReads(fileno(byCharacters)));
      EXPECT_EQ(std::fgetc(byLines), std::fgetc(byCharacters));  // what C stdio reads next
      std::fclose(byLines);
      std::fclose(byCharacters);
    }
  }
}

}  // namespace
}  // namespace zelta
