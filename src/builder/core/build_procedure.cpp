#include "builder/core/build_procedure.h"

#include <cstdint>
#include <optional>

#include "builder/core/build_messages.h"
#include "builder/core/library_path.h"
#include "builder/core/linker.h"
#include "builder/core/source_reader.h"
#include "image/program_tail.h"
#include "image/scramble.h"
#include "limits/limits.h"
#include "platform/file_io.h"
#include "toolchain/toolchain_contract.h"

namespace zelta {
namespace {

void Yield(const BuildEnvironment& env) {
  if (env.yield) env.yield();
}

// A file by the reading rules, counted against the bytes that one build may read.
SourceFile ReadSource(std::string_view path, BuildData& data) {
  SourceFile file = ReadSourceFile(path);
  data.sourceBytes += file.fileBytes;
  if (data.sourceBytes > kMaxSourceBytes)
    throw NumberedError(kOverflow, std::string(path), build_messages::SourceTooLong());
  return file;
}

// The lines that linking keeps, each with the place it came from.
struct LinkedLines {
  std::vector<std::string> lines;
  std::vector<SourceMapLine> origins;

  void Add(std::string line, uint32_t file, size_t lineIndex) {
    origins.push_back({file, static_cast<uint32_t>(lineIndex + 1), line});
    lines.push_back(std::move(line));
  }
};

// Enters a file in the map's list of files; its index there.
uint32_t MapFile(const SourceFile& file, SourceMap& map) {
  map.files.push_back(file.path);
  return static_cast<uint32_t>(map.files.size() - 1);
}

// Adds the lines of a library that linking keeps: no comments, no blank lines.
void AddLibraryLines(SourceFile library, SourceMap& map, LinkedLines& linked) {
  const uint32_t file = MapFile(library, map);
  for (size_t i = 0; i < library.lines.size(); ++i)
    if (IsLinkedLine(library.lines[i])) linked.Add(std::move(library.lines[i]), file, i);
}

// A library's text; a failure says which library, and where it was looked for when it was missing.
SourceFile ReadLibrary(const std::string& name, BuildData& data, const BuildEnvironment& env) {
  const std::string path = ResolveLibraryPath(name, env.buildFolder, env.currentFolder);
  try {
    return ReadSource(path, data);
  } catch (const NumberedError& failure) {
    const bool missing = failure.number() == kFileNotFound || failure.number() == kPathNotFound;
    throw NumberedError(failure.number(), failure.file(),
                        missing ? build_messages::LibraryNotFound(
                                      name, LibraryPlaces(name, env.buildFolder, env.currentFolder))
                                : build_messages::LibraryFailure(name, failure.cause()));
  }
}

// The project's lines that linking keeps, each include line replaced by its library's.
LinkedLines LinkedProjectLines(SourceFile project, BuildData& data, const BuildEnvironment& env, StepRunner& steps) {
  LinkedLines linked;
  linked.lines.reserve(project.lines.size());
  linked.origins.reserve(project.lines.size());
  const uint32_t file = MapFile(project, data.sourceMap);
  for (size_t index = 0; index < project.lines.size(); ++index) {
    std::string& line = project.lines[index];
    if (const auto name = IncludedLibraryName(line)) {
      data.failurePlace = {data.sourcePath, index + 1};
      steps.Run([&] { AddLibraryLines(ReadLibrary(*name, data, env), data.sourceMap, linked); });
      data.failurePlace = {};
    } else if (IsLinkedLine(line)) {
      linked.Add(std::move(line), file, index);
    }
    Yield(env);
  }
  return linked;
}

// One origin per line of the program text: an entry that a pass made into several lines gives
// each of them the entry's origin.
std::vector<SourceMapLine> TextLineOrigins(const std::vector<std::string>& entries,
                                           std::vector<SourceMapLine> entryOrigins) {
  std::vector<SourceMapLine> lines;
  lines.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    size_t count = 1;
    for (size_t at = entries[i].find("\r\n"); at != std::string::npos; at = entries[i].find("\r\n", at + 2)) ++count;
    if (count > 1) lines.insert(lines.end(), count - 1, entryOrigins[i]);
    lines.push_back(std::move(entryOrigins[i]));
  }
  return lines;
}

void Optimise(BuildData& data, const BuildEnvironment& env, StepRunner& steps) {
  Yield(env);
  for (std::string& entry : data.lineTable) steps.Run([&] { NumberFunctionHeader(entry, data); });
  const CallReplacer calls(data.functionCodes);
  for (std::string& entry : data.lineTable) calls.Replace(entry);
  Yield(env);
  for (std::string& entry : data.lineTable) RewriteAssignment(entry, env.decimalSeparator);
}

// The scrambled text, at most kMaxProgramTextLength characters.
std::string ScrambledProgramText(const std::string& text) {
  if (text.size() > kMaxProgramTextLength)
    throw NumberedError(kOverflow, {}, build_messages::ProgramTooLong(text.size()));
  return ScrambleText(text);
}

// Refuses a stub after which the program tail could not be found again: the reader takes the
// first run of five 0x7C bytes as the marker.
void CheckStub(std::string_view stub, const std::string& path) {
  if (stub.find(MarkerBytes()) != std::string_view::npos)
    throw NumberedError(kInvalidArgument, path, std::string(build_messages::kStubHoldsMarker));
  if (!stub.empty() && stub.back() == MarkerBytes().front())
    throw NumberedError(kInvalidArgument, path, std::string(build_messages::kStubEndsWithMarkerByte));
}

// Writes the rest of the text from `written` on, in slices between which windows are served; a
// retry after a failed slice goes on from there.
void WriteScrambledText(ByteFileWriter& output, std::string_view scrambled, size_t& written,
                        const BuildEnvironment& env) {
  constexpr size_t kSlice = 512;
  while (written < scrambled.size()) {
    const std::string_view slice = scrambled.substr(written, kSlice);
    output.Write(slice);
    written += slice.size();
    Yield(env);
  }
}

}  // namespace

void LinkProgram(BuildData& data, const BuildEnvironment& env, StepRunner& steps) {
  SourceFile project;
  steps.Run([&] { project = ReadSource(data.sourcePath, data); });
  data.sourceMap = {};
  Yield(env);
  LinkedLines linked = LinkedProjectLines(std::move(project), data, env, steps);
  data.lineTable = std::move(linked.lines);
  Optimise(data, env, steps);
  data.text = JoinWithCrLf(data.lineTable);
  data.sourceMap.lines = TextLineOrigins(data.lineTable, std::move(linked.origins));
  Yield(env);
}

void WriteProgramImage(const BuildData& data, const BuildEnvironment& env, StepRunner& steps) {
  std::string scrambled;
  steps.Run([&] { scrambled = ScrambledProgramText(data.text); });
  steps.Run([&] { DeleteFileIfExists(data.outputPath); });
  std::optional<MappedFile> stub;
  // Written under a temporary name and given the output's name only when complete.
  std::optional<ByteFileWriter> output;
  steps.Run([&] {
    const std::string stubPath = env.buildFolder + kStubName;
    stub.emplace(stubPath);
    CheckStub(stub->bytes(), stubPath);
    output.emplace(data.outputPath, FileKind::Program, Placement::Replacing);
  });
  steps.Run([&] { output->Write(stub->bytes()); });
  steps.Run([&] { output->Write(MarkerBytes()); });
  steps.Run([&] {
    if (data.entryCode.size() != 2)
      throw NumberedError(kInvalidArgument, {}, std::string(build_messages::kNoMainFunction));
    output->Write(data.entryCode);
  });
  steps.Run([&] { output->Write(LengthBytes(static_cast<int32_t>(scrambled.size()))); });
  size_t written = 0;
  steps.Run([&] { WriteScrambledText(*output, scrambled, written, env); });
  if (data.writeSourceMap && !data.sourceMap.lines.empty())
    steps.Run([&] { output->Write(SourceMapBytes(data.sourceMap)); });
  steps.Run([&] { output->Close(); });
}

}  // namespace zelta
