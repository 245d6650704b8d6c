// The contract between the programs of the toolchain folder. The Editor and the Builder share no
// memory; they meet in files of the folder they both live in and in the Builder's standard error,
// so every name and format they both use is written here once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/error_numbers.h"

namespace zelta {

// The Builder's executable, started by the Editor from its own folder with no arguments.
inline constexpr const char* kBuilderProgramName = "build.exe";
// The project source that the starter places beside the Builder before starting it.
inline constexpr const char* kHandOffSourceName = "BUILD_";
// The program image that the Builder writes beside itself; the starter takes it away.
inline constexpr const char* kHandOffOutputName = "BUILD_.EXE";
// The Interpreter stub beside the Builder, copied at the start of every program image.
inline constexpr const char* kStubName = "Zelta.dat";
// The folder of include libraries beside the Builder.
inline constexpr const char* kLibraryFolderName = "LIB";

// "Ошибка N": the title of the Builder's report and the start of every failure text.
std::string FailureTitle(int number);

// "Ошибка N: <description>", the failure's number in the system's words.
std::string FailureHeadline(int number);

// "Ошибка N: <description>", then " (<file>)" and ": <cause>" when the failure has them.
std::string DescribeFailure(const NumberedError& error);

// A place in a source: a file and a line from 1 (0 when the failure concerns the whole file).
struct SourcePlace {
  std::string file;
  size_t line = 0;
};

// The line a build from the command line writes to standard error when it ends on a failure:
// "<file>:<line>: error: " (the line left out when unknown) and the failure as DescribeFailure
// writes it. Code page 1251.
std::string WriteLocatedFailureLine(const SourcePlace& place, const NumberedError& error);

// The last located failure line in a command-line build's standard error (converted to code page
// 1251), trailing blanks removed; empty when there is none.
std::string FindLocatedFailureLine(std::string_view standardError);

// The one line the Builder writes to standard error when a build ends on a failure:
// "build.exe: Ошибка N: <description>", then " (<file>)" when the failure names a file, then
// ": <cause>" when it has one ("в программе нет функции MAIN"; a library and every place it was
// looked for; "<file>:<line>: символ U+00E9 ..."). Code page 1251; the Builder writes it in the
// terminal's charset.
std::string WriteFailureLine(const NumberedError& error);

// The last failure line in the Builder's standard error (converted to code page 1251), from its
// program name to the end of its line, trailing blanks removed; empty when there is none.
std::string FindFailureLine(std::string_view standardError);

}  // namespace zelta
