/*
 * Reads build.exe's arguments in two passes. ReadOptions walks them left to right, gathering
 * flags, -o and operands into ParsedOptions. CheckOperands then checks the operands against the
 * chosen action and fills in source and output. An empty argument list gives a default-constructed
 * command, and every problem becomes a UsageError with its message in code page 1251.
 * DefaultOutputPath and SourceFolder work on the source string alone, without touching the file
 * system.
 */
#include "builder/core/command_line.h"

#include <functional>
#include <map>
#include <optional>

#include "platform/paths.h"
#include "text/cp1251_literal.h"

namespace zelta {
namespace {

// "<what> «<argument>»"
std::string Quoted(std::string_view what, std::string_view argument) {
  std::string text(what);
  text += " «"_cp1251;
  text += argument;
  text += "»"_cp1251;
  return text;
}

// A lone "-" is not an option, so it is taken as an operand.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// What the options of a command line have set so far.
struct ParsedOptions {
  BuilderCommand command;
  std::optional<std::string> output;
  std::vector<std::string> operands;
};

// A flag option: sets what it stands for.
const std::map<std::string_view, std::function<void(ParsedOptions&)>>& FlagOptions() {
  // Built once, on the first call. Flags set the action in turn, so the last one wins: "--check
  // --help" ends as Help.
  static const std::map<std::string_view, std::function<void(ParsedOptions&)>> options{
      {"--check", [](ParsedOptions& p) { p.command.action = BuilderAction::Check; }},
      {"--werror", [](ParsedOptions& p) { p.command.warningsAreErrors = true; }},
      {"--help", [](ParsedOptions& p) { p.command.action = BuilderAction::Help; }},
      {"-h", [](ParsedOptions& p) { p.command.action = BuilderAction::Help; }},
      {"--version", [](ParsedOptions& p) { p.command.action = BuilderAction::Version; }},
  };
  return options;
}

std::variant<ParsedOptions, UsageError> ReadOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  // Build is the action when no flag replaces it.
  parsed.command.action = BuilderAction::Build;
  bool operandsOnly = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // After "--", every argument is an operand, even one that begins with '-'.
    if (operandsOnly || !IsOption(argument)) {
      parsed.operands.push_back(argument);
    } else if (argument == "--") {
      operandsOnly = true;
    } else if (argument == "-o") {
      if (i + 1 == arguments.size()) return UsageError{std::string("параметру -o нужно имя выходного файла"_cp1251)};
      if (parsed.output) return UsageError{std::string("параметр -o задан дважды"_cp1251)};
      // Takes the next argument whatever it looks like: "-o --check" names the output "--check"
      // and does not switch to checking.
      parsed.output = arguments[++i];
    } else if (const auto flag = FlagOptions().find(argument); flag != FlagOptions().end()) {
      flag->second(parsed);
    } else {
      return UsageError{Quoted("неизвестный параметр"_cp1251, argument)};
    }
  }
  return parsed;
}

std::variant<BuilderCommand, UsageError> CheckOperands(ParsedOptions parsed) {
  BuilderCommand& command = parsed.command;
  const bool builds = command.action == BuilderAction::Build || command.action == BuilderAction::Check;
  // Help and Version return without looking at operands or -o.
  if (!builds) return command;
  if (parsed.operands.empty()) return UsageError{std::string("не задан исходный файл"_cp1251)};
  // Only the second operand appears in the message, however many extra ones there are.
  if (parsed.operands.size() > 1) return UsageError{Quoted("лишний аргумент"_cp1251, parsed.operands[1])};
  if (command.action == BuilderAction::Check && parsed.output)
    return UsageError{std::string("параметр -o не нужен при --check: проверка ничего не пишет"_cp1251)};
  command.source = parsed.operands.front();
  // Without -o, the output is the source with its extension replaced by ".exe".
  command.output = parsed.output.value_or(DefaultOutputPath(command.source));
  return command;
}

}  // namespace

std::variant<BuilderCommand, UsageError> ReadBuilderCommandLine(const std::vector<std::string>& arguments) {
  // Nothing is parsed here; the default-constructed command is returned as it is.
  if (arguments.empty()) return BuilderCommand{};
  auto parsed = ReadOptions(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return *error;
  return CheckOperands(std::get<ParsedOptions>(std::move(parsed)));
}

std::string DefaultOutputPath(std::string_view source) {
  const size_t nameStart = source.find_last_of("/\\") + 1;  // npos + 1 is 0
  const size_t dot = source.rfind('.');
  // A dot in a folder name, or at the very start of the name, is not an extension. "dir.v2/prog"
  // gives "dir.v2/prog.exe", ".hidden" gives ".hidden.exe", and "a/b.src" gives "a/b.exe".
  const bool hasExtension = dot != std::string_view::npos && dot > nameStart;
  return std::string(source.substr(0, hasExtension ? dot : source.size())) + ".exe";
}

std::string SourceFolder(std::string_view source, std::string_view currentFolder) {
  const size_t separator = source.find_last_of("/\\");
  // The folder keeps its trailing separator: "lib/x.src" gives "lib/", and a bare name gives an
  // empty folder.
  const std::string folder(separator == std::string_view::npos ? "" : source.substr(0, separator + 1));
  const bool absolute = !folder.empty() && (folder.front() == '/' || folder.front() == '\\');
  // Only a folder that starts with a slash or backslash is used as it stands; any other is
  // appended to the current folder.
  return absolute ? folder : WithSeparator(currentFolder) + folder;
}

std::string BuilderUsage() {
  // One literal in code page 1251; callers convert it to the terminal's charset before printing.
  return std::string("Использование:\n"
         "  build.exe ИСХОДНЫЙ_ФАЙЛ [-o ВЫХОДНОЙ_ФАЙЛ] [--werror]\n"
         "      собрать программу (по умолчанию рядом с исходным файлом, с расширением .exe)\n"
         "  build.exe --check [--werror] ИСХОДНЫЙ_ФАЙЛ\n"
         "      только проверить исходный файл и его библиотеки, ничего не собирая\n"
         "  build.exe --help      эта справка\n"
         "  build.exe --version   версия\n"
         "  build.exe             собрать BUILD_ из папки build.exe в BUILD_.EXE (для редактора)\n"
         "--werror считает предупреждения проверки ошибками.\n"
         "Код возврата: 0, номер ошибки сборки, 1 при ошибках проверки, 5 при неверной командной строке.\n"_cp1251);
}

}  // namespace zelta
