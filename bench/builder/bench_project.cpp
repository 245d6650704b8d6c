/*
 * Builds the benchmark project on disk and removes it again. The constructor makes a fresh
 * temporary folder, writes five library files under LIB/, and writes a project file BUILD_ that
 * includes those libraries and holds the remaining functions plus MAIN. The destructor deletes the
 * whole folder. Each generated function calls the next one modulo kFunctions, so MAIN enters one
 * ring of calls. SourceLength adds up the sizes of the files the constructor wrote, so it only
 * works while the object exists.
 */
#include "bench_project.h"

#include <unistd.h>

#include <fstream>

namespace zelta::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLibraries = 5;

// One function: a header, a call of the next function, the end.
std::string Function(int n) {
  // The call wraps around: for n = 999 with kFunctions 1000, the call goes to Fn0.
  return "FUNCTION Fn" + std::to_string(n) + "\r\n Fn" + std::to_string((n + 1) % BenchProject::kFunctions) +
         "\r\nENDFUNC\r\n";
}

}  // namespace

void WriteFile(const fs::path& path, const std::string& bytes) {
  // Makes LIB/ the first time a library is written there.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

BenchProject::BenchProject() {
  char pattern[] = "/tmp/zelta-bench-XXXXXX";
  folder_ = mkdtemp(pattern);
  // The functions are split into kLibraries + 1 shares of 1000 / 6 = 166 each, so the libraries
  // hold Fn0..Fn829 and BUILD_ keeps Fn830..Fn999, which is 170 functions including the remainder.
  const int perFile = kFunctions / (kLibraries + 1);
  std::string main;
  for (int lib = 0; lib < kLibraries; ++lib) {
    std::string text;
    for (int n = lib * perFile; n < (lib + 1) * perFile; ++n) text += Function(n);
    WriteFile(folder_ / "LIB" / ("lib" + std::to_string(lib) + ".zti"), text);
    main += "#INCLUDE lib" + std::to_string(lib) + ".zti\r\n";
  }
  for (int n = kLibraries * perFile; n < kFunctions; ++n) main += Function(n);
  main += "FUNCTION MAIN\r\nFn0 1\r\nHALT\r\nENDFUNC\r\n";
  WriteFile(folder_ / "BUILD_", main);
}

BenchProject::~BenchProject() { fs::remove_all(folder_); }

size_t BenchProject::SourceLength() const {
  size_t length = fs::file_size(folder_ / "BUILD_");
  for (const auto& library : fs::directory_iterator(folder_ / "LIB")) length += library.file_size();
  return length;
}

}  // namespace zelta::bench
