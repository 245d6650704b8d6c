/*
 * Sets a program up in a temporary folder. Libraries, copied files and compiled components go into
 * work/. Build has the toolchain in tool/ turn the source into work/prog.exe with work/ as its
 * current folder, and Run starts prog.exe there. The constructor creates work/ and home/ first, so
 * the other calls rely on them; Run needs a successful Build.
 */
#include "toolchain_program.h"

namespace zelta::test {
namespace {

namespace fs = std::filesystem;

// Building and running share this environment: tty mode, the locale through LC_ALL, and home and
// data folders inside the temporary folder.
std::map<std::string, std::string> RunEnvironment(const TempFolder& temp, const std::string& locale) {
  return {{"ZELTA_UI", "tty"},
          {"LC_ALL", locale},
          {"HOME", temp.slashed() + "home"},
          {"XDG_DATA_HOME", temp.slashed() + "home/data"}};
}

}  // namespace

std::string SourceBytes(std::string_view utf8Source) {
  std::string bytes;
  for (const char c : Cp(utf8Source)) {
    // Each LF gets a CR before it, so "a\nb" becomes "a\r\nb".
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

ToolchainProgram::ToolchainProgram() {
  fs::create_directories(folder());
  fs::create_directories(temp.path() / "home");
}

void ToolchainProgram::AddLibrary(const NamedText& library) const {
  temp.Write("work/" + library.name, SourceBytes(library.text));
}

// std::filesystem::copy_file with no options throws when the target already exists.
void ToolchainProgram::AddFile(const fs::path& file) const { fs::copy_file(file, folder() / file.filename()); }

std::string ToolchainProgram::CompileComponent(const NamedText& component) const {
  // The C text is written as it is, not through SourceBytes; "Hello.dll" compiles from
  // components/Hello.c.
  const fs::path source = temp.Write("components/" + fs::path(component.name).stem().string() + ".c", component.text);
  ProcessRun compile;
  compile.program = ZELTA_C_COMPILER;
  compile.arguments = {"-shared",        "-fPIC", "-fvisibility=hidden", "-I", ZELTA_SDK_DIR, source.string(),
                       "-o", (folder() / component.name).string()};
  const ProcessResult compiled = RunProcess(compile);
  return compiled.exitStatus == 0 ? std::string() : "the C compiler failed:\n" + compiled.err;
}

ProcessResult ToolchainProgram::Build(std::string_view utf8Source, const std::string& locale) const {
  return toolchain.Build(SourceBytes(utf8Source), folder() / "prog.exe", RunEnvironment(temp, locale),
                         folder().string());
}

ProcessResult ToolchainProgram::Run(const std::string& locale, const std::string& input) const {
  ProcessRun run;
  run.program = (folder() / "prog.exe").string();
  run.workingFolder = folder().string();
  run.input = input;
  run.environment = RunEnvironment(temp, locale);
  return RunProcess(run);
}

}  // namespace zelta::test
