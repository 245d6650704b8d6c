/*
 * Sets up a tool folder holding Zelta.dat with kTestStub, and a current folder. It then runs a
 * build or a link there, recording each reported error number and turning function codes in the
 * linked text into readable ordinals. Build answers yes to the first `answers` errors; Link
 * answers yes to the first two.
 */
#include "support/build_fixture.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "image/function_code.h"

namespace zelta::test {

BuildFixture::BuildFixture() {
  temp.Write("tool/Zelta.dat", kTestStub);
  // The empty .keep file makes the cwd folder exist.
  temp.Write("cwd/.keep", "");
}

std::vector<std::string> BuildFixture::ToolFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "tool"))
    if (!entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

BuildRun BuildFixture::Build(char decimalSeparator, int answers) const {
  BuildRun run;
  BuildData data = HandOffBuildData(toolFolder());
  const BuildEnvironment env{toolFolder(), currentFolder(), decimalSeparator, {}};
  run.failure = RunBuild(data, env, [&](const NumberedError& error) {
    run.reported.push_back(error.number());
    // With answers 0 the first error is answered false. With answers 2 the first two are answered
    // true and the third false.
    return static_cast<int>(run.reported.size()) <= answers;
  });
  run.linked = ReadableCodes(data.text);
  run.entryCode = data.entryCode;
  return run;
}

BuildRun BuildFixture::Link(char decimalSeparator) const {
  BuildRun run;
  BuildData data = HandOffBuildData(toolFolder());
  const BuildEnvironment env{toolFolder(), currentFolder(), decimalSeparator, {}};
  StepRunner steps([&](const NumberedError& error) {
    run.reported.push_back(error.number());
    return run.reported.size() < 3;
  });
  // LinkProgram throws its failure rather than returning it, so the failure is caught into
  // run.failure.
  try {
    LinkProgram(data, env, steps);
  } catch (const NumberedError& error) {
    run.failure = error;
  }
  run.linked = ReadableCodes(data.text);
  run.entryCode = data.entryCode;
  return run;
}

std::string ReadableCodes(std::string_view text) {
  // Built once, mapping the code of each ordinal from 1 to 2000 back to that ordinal.
  static const std::map<std::string, int> ordinals = [] {
    std::map<std::string, int> m;
    for (int n = 1; n <= 2000; ++n) m[MakeFunctionCode(n)] = n;
    return m;
  }();
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '$' starts a code only when two more characters follow it. For example, '$' followed by
    // MakeFunctionCode(5) becomes "$<5>", and any other '$' is copied as it is.
    const bool codeFollows = text[i] == '$' && i + 2 < text.size();
    const auto it = codeFollows ? ordinals.find(std::string(text.substr(i + 1, 2))) : ordinals.end();
    if (it != ordinals.end()) {
      out += "$<" + std::to_string(it->second) + ">";
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Puts CR LF between the lines and none after the last, so {"a", "b"} gives "a\r\nb".
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (const auto line : lines) {
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

}  // namespace zelta::test
