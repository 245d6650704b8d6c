// The fuzzed entry points of the toolchain, one for each surface that reads outside input. Each
// takes any bytes; a crash, a sanitizer report, a hang or an exception other than the failures
// the entry point announces is a fault. The fuzzers and the regression test call the same ones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelta::fuzz {

using FuzzEntry = int (*)(const uint8_t* data, size_t size);

// A program image: its tail found, unscrambled and read into the function table.
int FuzzImageLoader(const uint8_t* data, size_t size);
// A value text through EvaluateValue, and the same text through the expression evaluator.
int FuzzValues(const uint8_t* data, size_t size);
// A condition of IF, and a LIKE pattern: the text before the first line feed against the rest.
int FuzzConditions(const uint8_t* data, size_t size);
// An argument text cut into each numbered argument.
int FuzzArgumentLists(const uint8_t* data, size_t size);
// A project (before the first NUL byte) and the library "fuzz.zti" (after it) linked.
int FuzzLinker(const uint8_t* data, size_t size);
// Every line of a source coloured by the highlighter's scanner.
int FuzzHighlighter(const uint8_t* data, size_t size);
// The TODO list of a document's lines.
int FuzzTodoList(const uint8_t* data, size_t size);
// A search of the editor: options and search and replace texts from the first bytes, the
// document after them.
int FuzzTextSearch(const uint8_t* data, size_t size);
// A project and library as FuzzLinker, linked and then run from MAIN with a line budget and the
// services outside the process stubbed.
int FuzzWholePrograms(const uint8_t* data, size_t size);

struct FuzzTarget {
  const char* name;  // also the name of its fuzzer, its corpus and its regression folder
  FuzzEntry entry;
};

inline constexpr FuzzTarget kFuzzTargets[] = {
    {"image_loader", FuzzImageLoader}, {"values", FuzzValues},           {"conditions", FuzzConditions},
    {"argument_lists", FuzzArgumentLists}, {"linker", FuzzLinker},       {"highlighter", FuzzHighlighter},
    {"todo_list", FuzzTodoList},       {"text_search", FuzzTextSearch}, {"whole_programs", FuzzWholePrograms},
};

}  // namespace zelta::fuzz
