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

// A file's text by the reading rules, counted against the bytes that one build may read.
std::string ReadSource(std::string_view path, BuildData& data) {
  const SourceFile file = ReadSourceFile(path);
  data.sourceBytes += file.fileBytes;
  if (data.sourceBytes > kMaxSourceBytes)
    throw NumberedError(kOverflow, std::string(path), build_messages::SourceTooLong());
  return JoinWithCrLf(file.lines);
}

// A library's text; a failure says which library, and where it was looked for when it was missing.
std::string ReadLibrary(const std::string& name, BuildData& data, const BuildEnvironment& env) {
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

// Each entry is still line (index + 1) of the project file.
void InsertLibraries(BuildData& data, const BuildEnvironment& env, StepRunner& steps) {
  for (size_t index = 0; index < data.lineTable.size(); ++index) {
    std::string& entry = data.lineTable[index];
    if (const auto name = IncludedLibraryName(entry)) {
      data.failurePlace = {data.sourcePath, index + 1};
      steps.Run([&] { entry = ReadLibrary(*name, data, env); });
      data.failurePlace = {};
    }
    Yield(env);
  }
}

std::vector<std::string> LinkedLines(std::string_view merged, const BuildEnvironment& env) {
  std::vector<std::string> lines;
  for (std::string& line : SplitAtCrLf(merged)) {
    if (IsLinkedLine(line)) lines.push_back(std::move(line));
    Yield(env);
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
  std::string mainText;
  steps.Run([&] { mainText = ReadSource(data.sourcePath, data); });
  data.lineTable = SplitAtCrLf(mainText);
  Yield(env);
  InsertLibraries(data, env, steps);
  const std::string merged = JoinWithCrLf(data.lineTable);
  Yield(env);
  data.lineTable = LinkedLines(merged, env);
  Optimise(data, env, steps);
  data.text = JoinWithCrLf(data.lineTable);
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
  steps.Run([&] { output->Close(); });
}

}  // namespace zelta
