// Start-up of a program image that opens no window: from starting the process to its first
// statement, which is HALT, so the process ends right there.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace {

namespace fs = std::filesystem;

int RunAndWait(const std::string& program, const std::string& folder) {
  const std::string previous = fs::current_path();
  fs::current_path(folder);
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) throw std::runtime_error("spawn");
  fs::current_path(previous);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A toolchain copy in a temporary folder that has built an image whose MAIN only halts.
std::string BuildHaltingImage() {
  const fs::path folder = fs::temp_directory_path() / ("zelta-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const char* program : {"build.exe", "Zelta.dat"})
    fs::copy_file(fs::path(ZELTA_TOOLCHAIN_DIR) / program, folder / program, fs::copy_options::overwrite_existing);
  std::ofstream(folder / "BUILD_", std::ios::binary) << "FUNCTION MAIN {}\r\nHALT\r\nENDFUNC\r\n";
  setenv("ZELTA_UI", "tty", 1);
  if (RunAndWait((folder / "build.exe").string(), folder.string()) != 0) throw std::runtime_error("build");
  fs::rename(folder / "BUILD_.EXE", folder / "halt.exe");
  return (folder / "halt.exe").string();
}

void StartUpToTheFirstStatement(benchmark::State& state) {
  const std::string image = BuildHaltingImage();
  const std::string folder = fs::path(image).parent_path();
  for (auto _ : state) {
    if (RunAndWait(image, folder) != 0) state.SkipWithError("the image did not halt");
  }
  fs::remove_all(folder);
}
BENCHMARK(StartUpToTheFirstStatement)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
