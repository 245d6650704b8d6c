/*
 * Sets up a test's own copy of programs from the build tree's ZELTA_TOOLCHAIN_DIR and drives its
 * build.exe as a child process through RunProcess. Build writes the source as the hand-off file,
 * runs the builder with no answers and, on success, moves the produced image out.
 */
#include "support/real_toolchain.h"

#include <fstream>

namespace zelta::test {

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

fs::path ToolchainFile(const char* name) { return fs::path(ZELTA_TOOLCHAIN_DIR) / name; }

void CopyFromToolchain(const fs::path& folder, std::initializer_list<const char*> names) {
  fs::create_directories(folder);
  // The recursive option lets a folder such as LIB be copied with its contents.
  for (const char* name : names) fs::copy(ToolchainFile(name), folder / name, fs::copy_options::recursive);
}

RealToolchain::RealToolchain(fs::path folder, std::initializer_list<const char*> names) : folder_(std::move(folder)) {
  CopyFromToolchain(folder_, names);
}

ProcessResult RealToolchain::RunBuilder(const std::string& answers, const std::map<std::string, std::string>& settings,
                                        const std::string& workingFolder) const {
  ProcessRun run;
  run.program = (folder_ / "build.exe").string();
  run.workingFolder = workingFolder;
  run.input = answers;
  // The tty mode is set first, so a settings entry named ZELTA_UI replaces it.
  run.environment = {{"ZELTA_UI", "tty"}};
  for (const auto& [name, value] : settings) run.environment[name] = value;
  return RunProcess(run);
}

ProcessResult RealToolchain::Build(std::string_view source, const fs::path& image,
                                   const std::map<std::string, std::string>& settings,
                                   const std::string& workingFolder) const {
  WriteFile(handOffFile(), source);
  ProcessResult built = RunBuilder("", settings, workingFolder);
  // The image is moved only on exit status 0, so after a failed build the file at `image` is left
  // as it was.
  if (built.exitStatus == 0) fs::rename(output(), image);
  return built;
}

}  // namespace zelta::test
