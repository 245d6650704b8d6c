// Every input that once crashed, hung or exhausted the toolchain, fed again to the fuzz entry
// point that reads it: regressions/<fuzzer>/<input>. Each must come back, without a signal or a
// sanitizer report, within the suite's time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace zelta::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = ZELTA_FUZZ_REGRESSIONS;

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const FuzzTarget* TargetNamed(const std::string& name) {
  const auto found = std::ranges::find_if(kFuzzTargets, [&](const FuzzTarget& t) { return t.name == name; });
  return found == std::end(kFuzzTargets) ? nullptr : found;
}

struct RegressionInput {
  std::string fuzzer;
  fs::path path;
};

std::vector<RegressionInput> RegressionInputs() {
  std::vector<RegressionInput> inputs;
  for (const fs::directory_entry& folder : fs::directory_iterator(kRegressions))
    for (const fs::directory_entry& input : fs::directory_iterator(folder.path()))
      inputs.push_back({folder.path().filename().string(), input.path()});
  std::ranges::sort(inputs, {}, &RegressionInput::path);
  return inputs;
}

std::string TestName(const RegressionInput& input) {
  std::string name = input.fuzzer + "_" + input.path.filename().string();
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// Shown in test listings as the fuzzer and the input's file, not as the parameter's bytes.
void PrintTo(const RegressionInput& input, std::ostream* out) {
  *out << input.fuzzer << "/" << input.path.filename().string();
}

class FuzzRegressionTest : public ::testing::TestWithParam<RegressionInput> {};

TEST_P(FuzzRegressionTest, RunsWithoutAFault) {
  const FuzzTarget* target = TargetNamed(GetParam().fuzzer);
  ASSERT_NE(target, nullptr) << GetParam().fuzzer;
  const std::vector<uint8_t> bytes = FileBytes(GetParam().path);
  ASSERT_EQ(bytes.size(), fs::file_size(GetParam().path));
  EXPECT_EQ(target->entry(bytes.data(), bytes.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegressionTest, ::testing::ValuesIn(RegressionInputs()),
                         [](const ::testing::TestParamInfo<RegressionInput>& inputInfo) { return TestName(inputInfo.param); });

}  // namespace
}  // namespace zelta::fuzz
