/*
 * RunCommandLine decides whether argv names a windowless form. It looks up the first argument in
 * the kOptions table, converts each later argument from the terminal's charset to code page 1251,
 * and checks their count against the row. It then calls the row's run function, whose result
 * becomes the process exit status. Help and errors go through Write, which converts code page 1251
 * text back to the terminal's charset. ShowHelp reads the same table, so a new row appears in the
 * help with no other change. ReportCommandFailure is shared with the form functions, which use it
 * to turn a Failure into one standard-error line and status 1.
 */
#include "editor/app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/export_commands.h"
#include "editor/app/project_split_commands.h"
#include "platform/terminal_text.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

constexpr std::string_view kProgramName = "zte.exe";
// Status for an unknown option or a wrong argument count, kept apart from the 1 that
// ReportCommandFailure gives for a form that ran and failed.
constexpr int kUsageStatus = 2;

struct CommandLineOption {
  std::string_view name;
  std::string_view arguments;  // as the help shows them
  // An exact count: RunCommandLine rejects both fewer and more arguments than this.
  size_t argumentCount;
  std::string_view help;  // code page 1251
  // Receives the arguments already converted to code page 1251; its return value is the process
  // exit status.
  int (*run)(const std::vector<std::string>& arguments);
};

// Declared ahead because the table below names it before its body appears.
int ShowHelp(const std::vector<std::string>& arguments);

// Searched by exact option name; ShowHelp lists the rows in this order, after the window form.
constexpr CommandLineOption kOptions[] = {
    {"--split", "SOURCE.ztc LIST.ztfs", 2,
     "записать каждую функцию проекта SOURCE.ztc в файл <имя>.ztf и их список в LIST.ztfs"_cp1251, SplitCommand},
    {"--assemble", "LIST.ztfs", 1, "собрать функции, названные в LIST.ztfs, в проект LIST.ztc рядом с ним"_cp1251,
     AssembleCommand},
    {"--export-html", "SOURCE OUT.html", 2, "записать документ SOURCE с подсветкой в OUT.html"_cp1251,
     ExportHtmlCommand},
    {"--export-rtf", "SOURCE OUT.rtf", 2, "записать документ SOURCE с подсветкой в OUT.rtf"_cp1251, ExportRtfCommand},
    {"--help", "", 0, "показать этот список"_cp1251, ShowHelp},
};

// The window's own form, shown first in the help.
constexpr std::string_view kWindowForm = "[ФАЙЛ]"_cp1251;
constexpr std::string_view kWindowHelp = "открыть файл (без него — новый проект) в окне редактора"_cp1251;

void Write(std::FILE* stream, std::string_view cp1251) {
  const std::string text = ToTerminalText(cp1251);
  std::fwrite(text.data(), 1, text.size(), stream);
}

void WriteError(std::string_view cp1251) {
  Write(stderr, std::string(kProgramName) + ": " + std::string(cp1251) + "\n");
}

// Example: Usage("--split", "SOURCE.ztc LIST.ztfs") gives "zte.exe --split SOURCE.ztc LIST.ztfs";
// empty arguments add no trailing space, as for "--help".
std::string Usage(std::string_view name, std::string_view arguments) {
  std::string usage = std::string(kProgramName) + " " + std::string(name);
  if (!arguments.empty()) usage += " " + std::string(arguments);
  return usage;
}

int ShowHelp(const std::vector<std::string>&) {
  std::vector<std::pair<std::string, std::string_view>> lines = {{Usage(kWindowForm, ""), kWindowHelp}};
  for (const CommandLineOption& option : kOptions) lines.emplace_back(Usage(option.name, option.arguments), option.help);
  // Width is the longest usage in code page 1251 bytes, one byte per character, so the help texts
  // line up in one column; width + 2 - usage.size() cannot go negative because width is the
  // maximum. Example: with a longest usage of 36 bytes, a 20-byte usage is followed by 18 spaces
  // and the longest by 2.
  const size_t width = std::ranges::max(lines, {}, [](const auto& line) { return line.first.size(); }).first.size();
  std::string text = std::string("Использование:"_cp1251) + "\n";
  for (const auto& [usage, help] : lines) text += "  " + usage + std::string(width + 2 - usage.size(), ' ') + std::string(help) + "\n";
  Write(stdout, text);
  return 0;
}

const CommandLineOption* FindOption(std::string_view name) {
  const auto* found = std::ranges::find(kOptions, name, &CommandLineOption::name);
  // Gives a pointer into the static table, so it stays valid for the whole run; an unknown name
  // gives null.
  return found == std::end(kOptions) ? nullptr : found;
}

}  // namespace

int ReportCommandFailure(const Failure& failure) {
  std::string_view text = failure.text;
  // Only the first line break divides summary from detail; any later breaks become spaces.
  // Example: "A\nB\nC" is written as "A (B C)", and text with no break is written as it stands.
  const size_t lineBreak = text.find('\n');
  std::string line(text.substr(0, lineBreak));
  if (lineBreak != std::string_view::npos) {
    std::string detail(text.substr(lineBreak + 1));
    std::ranges::replace(detail, '\n', ' ');
    line += " (" + detail + ")";
  }
  WriteError(line);
  return 1;
}

std::optional<int> RunCommandLine(int argc, char** argv) {
  // Only a first argument starting with "--" selects a form; no arguments, or a file name, leaves
  // the window to the caller. The test runs on the raw bytes before conversion.
  if (argc < 2 || !std::string_view(argv[1]).starts_with("--")) return std::nullopt;
  const std::string name = FromTerminalText(argv[1]);
  const CommandLineOption* option = FindOption(std::string_view(name));
  if (!option) {
    WriteError(std::string("неизвестный параметр "_cp1251) + name + std::string("; список параметров: "_cp1251) +
               std::string(kProgramName) + " --help");
    return kUsageStatus;
  }
  std::vector<std::string> arguments;
  // argv[0] is skipped; each argument after the option is converted separately, so their count
  // matches argc - 2.
  for (int i = 2; i < argc; ++i) arguments.push_back(FromTerminalText(argv[i]));
  if (arguments.size() != option->argumentCount) {
    WriteError(std::string("использование: "_cp1251) + Usage(option->name, option->arguments));
    return kUsageStatus;
  }
  return option->run(arguments);
}

}  // namespace zelta
