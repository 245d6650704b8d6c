// Linking a project of about 32,767 characters with 1,000 functions spread over the project file
// and 5 libraries, and writing its image.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "builder/core/builder_startup.h"

namespace {

namespace fs = std::filesystem;
using namespace zelta;

constexpr int kFunctions = 1000;
constexpr int kLibraries = 5;

// One function: a header, a call of the next function, the end.
std::string Function(int n) {
  return "FUNCTION Fn" + std::to_string(n) + "\r\n Fn" + std::to_string((n + 1) % kFunctions) + "\r\nENDFUNC\r\n";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

struct Project {
  Project() {
    char pattern[] = "/tmp/zelta-bench-XXXXXX";
    folder = mkdtemp(pattern);
    const int perFile = kFunctions / (kLibraries + 1);
    std::string main;
    for (int lib = 0; lib < kLibraries; ++lib) {
      std::string text;
      for (int n = lib * perFile; n < (lib + 1) * perFile; ++n) text += Function(n);
      WriteFile(folder / "LIB" / ("lib" + std::to_string(lib) + ".zti"), text);
      main += "#INCLUDE lib" + std::to_string(lib) + ".zti\r\n";
    }
    for (int n = kLibraries * perFile; n < kFunctions; ++n) main += Function(n);
    main += "FUNCTION MAIN\r\nFn0 1\r\nHALT\r\nENDFUNC\r\n";
    WriteFile(folder / "BUILD_", main);
    WriteFile(folder / "Zelta.dat", std::string(1 << 20, 'S'));
  }
  ~Project() { fs::remove_all(folder); }
  fs::path folder;
};

void BM_LinkProject(benchmark::State& state) {
  const Project project;
  const std::string tool = project.folder.string() + "/";
  const BuildEnvironment env{tool, tool, '.', {}};
  size_t linkedLength = 0;
  size_t sourceLength = fs::file_size(project.folder / "BUILD_");
  for (const auto& library : fs::directory_iterator(project.folder / "LIB")) sourceLength += library.file_size();
  for (auto _ : state) {
    BuildData data = HandOffBuildData(tool);
    StepRunner steps([](const NumberedError&) { return false; });
    LinkProgram(data, env, steps);
    linkedLength = data.text.size();
    benchmark::DoNotOptimize(data.text.data());
  }
  state.counters["source_chars"] = static_cast<double>(sourceLength);
  state.counters["linked_chars"] = static_cast<double>(linkedLength);
  state.counters["functions"] = kFunctions;
}
BENCHMARK(BM_LinkProject)->Unit(benchmark::kMillisecond);

void BM_BuildImage(benchmark::State& state) {
  const Project project;
  const std::string tool = project.folder.string() + "/";
  const BuildEnvironment env{tool, tool, '.', {}};
  for (auto _ : state) {
    BuildData data = HandOffBuildData(tool);
    if (RunBuild(data, env, [](const NumberedError&) { return false; })) state.SkipWithError("build failed");
  }
}
BENCHMARK(BM_BuildImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
