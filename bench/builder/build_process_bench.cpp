// build.exe as its starters run it, from the start of its process to its end: a build of the
// 30,000-character project in tty mode, the same project built and checked from the command
// line, and a start without a hand-off file.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_project.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using zelta::bench::BenchProject;

// The project with copies of build.exe and Zelta.dat beside it.
struct ToolchainProject : BenchProject {
  ToolchainProject() {
    for (const char* program : {"build.exe", "Zelta.dat"})
      fs::copy_file(fs::path(ZELTA_TOOLCHAIN_DIR) / program, folder() / program);
  }
  std::string builder() const { return (folder() / "build.exe").string(); }
};

struct BuilderRun {
  int exitStatus = -1;
  double cpuSeconds = 0;  // user and system time of the Builder's process
};

// Runs build.exe in tty mode with the given arguments.
BuilderRun RunBuilder(const std::string& builder, const std::vector<std::string>& arguments) {
  std::vector<std::string> settings = {"ZELTA_UI=tty"};
  for (char** variable = environ; *variable; ++variable) settings.emplace_back(*variable);
  std::vector<char*> env;
  for (std::string& setting : settings) env.push_back(setting.data());
  env.push_back(nullptr);
  std::vector<char*> argv = {const_cast<char*>(builder.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, builder.c_str(), nullptr, nullptr, argv.data(), env.data()) != 0) throw std::runtime_error("spawn");
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// Runs build.exe once per iteration; the Builder's own processor time per run as a counter, which
// a busy machine disturbs less than the elapsed time.
void RunEachIteration(benchmark::State& state, const std::string& builder, const std::vector<std::string>& arguments = {}) {
  double cpuSeconds = 0;
  for (auto _ : state) {
    const BuilderRun run = RunBuilder(builder, arguments);
    if (run.exitStatus != 0) state.SkipWithError("build.exe failed");
    cpuSeconds += run.cpuSeconds;
  }
  state.counters["builder_cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BuildProjectAsAProcess(benchmark::State& state) {
  const ToolchainProject project;
  RunEachIteration(state, project.builder());
  state.counters["source_chars"] = static_cast<double>(project.SourceLength());
  state.counters["image_bytes"] = static_cast<double>(fs::file_size(project.folder() / "BUILD_.EXE"));
}
BENCHMARK(BuildProjectAsAProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// «build.exe BUILD_ -o out.exe»: the checker's warnings, then the build with its source map.
void BuildFromTheCommandLine(benchmark::State& state) {
  const ToolchainProject project;
  const std::string output = (project.folder() / "out.exe").string();
  RunEachIteration(state, project.builder(), {(project.folder() / "BUILD_").string(), "-o", output});
  state.counters["image_bytes"] = static_cast<double>(fs::file_size(output));
}
BENCHMARK(BuildFromTheCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void CheckFromTheCommandLine(benchmark::State& state) {
  const ToolchainProject project;
  RunEachIteration(state, project.builder(), {"--check", (project.folder() / "BUILD_").string()});
}
BENCHMARK(CheckFromTheCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void StartWithoutHandOffFile(benchmark::State& state) {
  const ToolchainProject project;
  fs::remove(project.folder() / "BUILD_");
  RunEachIteration(state, project.builder());
}
BENCHMARK(StartWithoutHandOffFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
