// Linking the 30,000-character project (1,000 functions over the project file and 5 libraries) in
// process, and writing its image.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "builder/core/builder_startup.h"

namespace {

using namespace zelta;
using bench::BenchProject;

// The project with a 1 MiB stub beside it.
struct StubbedProject : BenchProject {
  StubbedProject() { bench::WriteFile(folder() / "Zelta.dat", std::string(1 << 20, 'S')); }
};

// Fresh hand-off data is taken in each iteration, because LinkProgram works on data and leaves the
// linked text in data.text.
void BM_LinkProject(benchmark::State& state) {
  const StubbedProject project;
  const std::string tool = project.slashed();
  // The project folder fills both folder entries of the environment, so the link reads the files
  // the constructor wrote.
  const BuildEnvironment env{tool, tool, '.', {}};
  size_t linkedLength = 0;
  for (auto _ : state) {
    BuildData data = HandOffBuildData(tool);
    // The error callback answers false to every numbered error it receives.
    StepRunner steps([](const NumberedError&) { return false; });
    LinkProgram(data, env, steps);
    // Only the length from the last iteration is kept, since every iteration links the same files.
    linkedLength = data.text.size();
    // Keeps the linked text observable so the compiler cannot drop the link work.
    benchmark::DoNotOptimize(data.text.data());
  }
  state.counters["source_chars"] = static_cast<double>(project.SourceLength());
  state.counters["linked_chars"] = static_cast<double>(linkedLength);
  state.counters["functions"] = BenchProject::kFunctions;
}
BENCHMARK(BM_LinkProject)->Unit(benchmark::kMillisecond);

void BM_BuildImage(benchmark::State& state) {
  const StubbedProject project;
  const std::string tool = project.slashed();
  const BuildEnvironment env{tool, tool, '.', {}};
  for (auto _ : state) {
    BuildData data = HandOffBuildData(tool);
    // A true result from RunBuild counts as a failure and stops the benchmark with an error.
    if (RunBuild(data, env, [](const NumberedError&) { return false; })) state.SkipWithError("build failed");
  }
}
BENCHMARK(BM_BuildImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
