/*
 * Gives the fuzzing process one toolchain folder of its own under the temporary folder, named by
 * the process id, holding tool/LIB (with the .zti libraries copied from ZELTA_FUZZ_LIBRARIES) and
 * cwd. Link and WriteImage write each input over the same fixed paths, so every call replaces what
 * the previous call wrote. The static instance's destructor removes the whole folder.
 */
#include "harness/fuzz_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "builder/core/build_procedure.h"
#include "builder/core/builder_startup.h"
#include "platform/error_numbers.h"

namespace zelta::fuzz {
namespace {

namespace fs = std::filesystem;

void WriteFile(const std::string& path, std::string_view bytes) {
  // Truncating keeps a short input from ending in the leftover bytes of a longer earlier one.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

FuzzFolder& FuzzFolder::Get() {
  static FuzzFolder folder;
  return folder;
}

// The process id in the name keeps fuzzers running side by side out of each other's folders.
FuzzFolder::FuzzFolder()
    : root_((fs::temp_directory_path() / ("zelta-fuzz-" + std::to_string(getpid()))).string() + "/") {
  fs::create_directories(root_ + "tool/LIB");
  fs::create_directories(root_ + "cwd");
  for (const fs::directory_entry& library : fs::directory_iterator(ZELTA_FUZZ_LIBRARIES))
    if (library.path().extension() == ".zti") fs::copy_file(library.path(), root_ + "tool/LIB/" + library.path().filename().string());
}

FuzzFolder::~FuzzFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal during static destruction from throwing.
  fs::remove_all(root_, ignored);
}

std::optional<BuildData> FuzzFolder::Link(std::string_view project, std::string_view library) const {
  WriteFile(root_ + "tool/BUILD_", project);
  WriteFile(root_ + "cwd/fuzz.zti", library);
  BuildData data = HandOffBuildData(root_ + "tool/");
  const BuildEnvironment env{root_ + "tool/", root_ + "cwd/", ',', {}};
  // Every build error report gets false as its answer, since nobody is there to answer it.
  StepRunner steps([](const NumberedError&) { return false; });
  try {
    LinkProgram(data, env, steps);
  } catch (const NumberedError&) {
    // Only an announced NumberedError means a failed link; any other exception leaves Link and
    // counts as a fault.
    return std::nullopt;
  }
  return data;
}

std::string FuzzFolder::WriteImage(std::string_view bytes) const {
  const std::string path = root_ + "image.exe";
  WriteFile(path, bytes);
  return path;
}

}  // namespace zelta::fuzz
