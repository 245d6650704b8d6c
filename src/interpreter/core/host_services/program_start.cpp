/*
 * Starts programs for EXEC and opens targets for BROWSE, converting code page 1251 texts to native
 * ones. ExecuteCommandLine splits the command line and converts the program and its arguments. It
 * passes the window style's name as a hint, and silences output only for Hidden. ShellOpen runs
 * xdg-open on the target, with the given folder as working folder only when it exists. Both hand
 * the finished ChildStart to StartChild.
 */
#include "interpreter/core/host_services/program_start.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "interpreter/core/host_services/child_process.h"
#include "interpreter/core/host_services/command_line.h"
#include "platform/paths.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

struct ModeStyle {
  int32_t mode;
  WindowStyle style;
};
// Mode 5 has no entry, so it falls to the default of normal with focus.
constexpr std::array<ModeStyle, 6> kModeStyles = {{{0, WindowStyle::Hidden},
                                                   {1, WindowStyle::NormalFocus},
                                                   {2, WindowStyle::MinimisedFocus},
                                                   {3, WindowStyle::MaximisedFocus},
                                                   {4, WindowStyle::NormalNoFocus},
                                                   {6, WindowStyle::MinimisedNoFocus}}};

// WindowStyleName indexes this array by the enum's value, so the names must stay in the enum's
// order.
constexpr std::array<std::string_view, 6> kStyleNames = {"hidden",    "normal",        "minimised",
                                                         "maximised", "normal-nofocus", "minimised-nofocus"};

// A program named with a folder is a path; a bare name is looked up on PATH as written.
std::string NativeProgram(std::string_view program) {
  // A program named with a folder gets a native path; a bare name is only re-encoded so that PATH
  // lookup sees it as written.
  return ContainsSeparator(program) ? NativePath(program) : Cp1251ToUtf8(program);
}

// "https://...", "mailto:x": letters, digits, "+", "-" or "." before the first ":", at least two
// of them, so that "C:\file" stays a path.
bool HasScheme(std::string_view target) {
  const size_t colon = target.find(':');
  // A colon at index 0 or 1 is rejected: "C:\file" has its colon at 1 and stays a path, while
  // "mailto:x" has it at 6.
  if (colon == std::string_view::npos || colon < 2) return false;
  for (const char c : target.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

std::string ExistingFolder(std::string_view folder) {
  if (folder.empty()) return {};
  const std::string native = NativePath(folder);
  std::error_code error;
  // The error_code form does not throw; an unreadable or missing folder gives an empty string, and
  // the child then keeps the current folder.
  return std::filesystem::is_directory(native, error) ? native : std::string();
}

}  // namespace

WindowStyle WindowStyleOfMode(int32_t mode) {
  for (const ModeStyle& entry : kModeStyles)
    if (entry.mode == mode) return entry.style;
  return WindowStyle::NormalFocus;
}

std::string_view WindowStyleName(WindowStyle style) { return kStyleNames[static_cast<size_t>(style)]; }

std::optional<pid_t> ExecuteCommandLine(std::string_view commandLine, WindowStyle style) {
  std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return std::nullopt;
  ChildStart start;
  start.arguments.push_back(NativeProgram(words.front()));
  for (size_t i = 1; i < words.size(); ++i) start.arguments.push_back(Cp1251ToUtf8(words[i]));
  // Only Hidden has a real effect here; every other style reaches the child only as the named
  // hint.
  start.silent = style == WindowStyle::Hidden;
  start.windowStyle = WindowStyleName(style);
  return StartChild(start);
}

std::optional<pid_t> ShellOpen(std::string_view target, std::string_view folder, int32_t show) {
  ChildStart start;
  // xdg-open is looked up on PATH, and the target is its single argument.
  start.arguments = {"xdg-open", HasScheme(target) ? Cp1251ToUtf8(target) : NativePath(target)};
  start.workingFolder = ExistingFolder(folder);
  start.windowStyle = WindowStyleName(WindowStyleOfMode(show));
  return StartChild(start);
}

}  // namespace zelta
