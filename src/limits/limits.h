// The limits of the Builder and the Interpreter, each with the reason for its value.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zelta {

// The program text and its functions: the Builder writes them, the Interpreter reads them.

// Characters of program text in an image: the unscrambler counts positions in a signed 16-bit integer.
inline constexpr std::size_t kMaxProgramTextLength = 32767;
// Function headers in a program: the Builder numbers them with a signed 16-bit counter.
inline constexpr int kMaxFunctionCount = 32767;
// Bytes of source that one build reads, the project file and its libraries together, and so at
// most in one file: 4 MiB, 128 times the longest linked text, far more than a program can need
// (comments, blank lines and leading blanks are dropped; UTF-8 takes two bytes for a Cyrillic
// letter), yet few enough that a device or an endless file named as a library cannot exhaust memory.
inline constexpr std::size_t kMaxSourceBytes = std::size_t{4} << 20;
// Failures in a row of one build step: a failure that a retry cannot cure would be reported for ever.
inline constexpr int kMaxBuildStepFailures = 3;

// A running program.

// Calls nested in one another: a deeper call is refused with a message, long before the stack ends.
inline constexpr int32_t kDefaultCallDepthLimit = 10000;
// The program's own stack, reserved and used as needed: room for the deepest nesting of calls.
inline constexpr std::size_t kProgramStackBytes = std::size_t{1} << 30;
// Characters of one value: far more than any text a program shows, writes or compares, yet a
// value doubled in a loop meets it after a few dozen steps instead of exhausting memory.
inline constexpr std::size_t kMaxValueLength = std::size_t{64} << 20;
// Pieces of one value cut at "&": the piece list is a fixed list of 50; later pieces are dropped.
inline constexpr std::size_t kMaxValuePieces = 50;
// Arguments of a statement, and so parameters of a function: the argument cutter counts to 12.
inline constexpr int kMaxArguments = 12;
// Separator position ending an argument from 2 on: held in a signed 16-bit integer; beyond it overflows.
inline constexpr std::size_t kLargestSeparatorPosition = 32767;
// Values pending in one expression: the evaluator's value stack has 201 slots (0 to 200).
inline constexpr int16_t kValueStackSlots = 201;
// Groups and function arguments nested in one expression: deeper recursion would exhaust the stack.
inline constexpr int kDeepestExpressionNesting = 1000;
// Items of a MENU: the menu window has ten item rows (arguments 3 to 12).
inline constexpr std::size_t kMaxMenuItems = 10;
// Characters of a typed line that one console read takes: the read buffer's size.
inline constexpr std::size_t kConsoleLineBuffer = 256;
// The longest DELAY (about 31 years): the deadline must stay within the monotonic clock's range.
inline constexpr double kLongestWaitSeconds = 1e9;

// Component libraries.

// The wait for a library's self-registration entry: an entry that hangs must not hang the program.
inline constexpr std::chrono::milliseconds kRegistrationWait{10000};
// Registrations again after "component cannot be created" (429) before the failure is asked about:
// a library that does not register itself would otherwise be registered for ever.
inline constexpr int kRegistrationRounds = 2;

}  // namespace zelta
