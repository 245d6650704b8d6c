// What the source map and the trace switch cost when the trace is off: the 1,000,000-pass loop
// built by the hand-off (an image without a map) and by the command line (an image with one),
// each run as a process with ZELTA_TRACE unset. The two should not differ measurably.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopProgram =
    "FUNCTION MAIN {}\r\nPUBLIC S, 0\r\nFOR I = 1 TO 1000000\r\nSET S, S + I * 2\r\nNEXT I\r\nHALT\r\nENDFUNC\r\n";

int RunAndWait(std::vector<std::string> arguments, const fs::path& folder) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  fs::current_path(previous);
  if (spawned != 0) throw std::runtime_error("spawn");
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A toolchain copy in a temporary folder with the loop built both ways.
class LoopImages {
 public:
  LoopImages() : folder_(fs::temp_directory_path() / ("zelta-trace-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
    for (const char* program : {"build.exe", "Zelta.dat"})
      fs::copy_file(fs::path(ZELTA_TOOLCHAIN_DIR) / program, folder_ / program, fs::copy_options::overwrite_existing);
    setenv("ZELTA_UI", "tty", 1);
    unsetenv("ZELTA_TRACE");
    std::ofstream(folder_ / "BUILD_", std::ios::binary) << kLoopProgram;
    if (RunAndWait({(folder_ / "build.exe").string()}, folder_) != 0) throw std::runtime_error("hand-off build");
    fs::rename(folder_ / "BUILD_.EXE", withoutMap());
    std::ofstream(folder_ / "loop.ztc", std::ios::binary) << kLoopProgram;
    if (RunAndWait({(folder_ / "build.exe").string(), "loop.ztc", "-o", withMap().string()}, folder_) != 0)
      throw std::runtime_error("command-line build");
  }
  ~LoopImages() { fs::remove_all(folder_); }

  fs::path withoutMap() const { return folder_ / "plain.exe"; }
  fs::path withMap() const { return folder_ / "mapped.exe"; }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

void RunImage(benchmark::State& state, fs::path (LoopImages::*image)() const) {
  const LoopImages images;
  for (auto _ : state) {
    if (RunAndWait({(images.*image)().string()}, images.folder()) != 0) state.SkipWithError("the loop did not halt");
  }
}

void MillionPassLoopWithoutMap(benchmark::State& state) { RunImage(state, &LoopImages::withoutMap); }
void MillionPassLoopWithMapTraceOff(benchmark::State& state) { RunImage(state, &LoopImages::withMap); }

BENCHMARK(MillionPassLoopWithoutMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(MillionPassLoopWithMapTraceOff)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
