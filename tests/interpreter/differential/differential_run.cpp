#include "differential_run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "builder/core/build_procedure.h"
#include "builder/core/builder_startup.h"
#include "interpreter/core/console.h"
#include "interpreter/core/engine.h"
#include "interpreter/core/function_table.h"
#include "interpreter/core/interpreter.h"
#include "support/regional_settings_fixtures.h"
#include "text/cp1251_codec.h"
#include "transcript_host.h"

namespace zelta::differential {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCacheSwitch = "ZELTA_NO_CACHE";
constexpr size_t kContext = 60;

// A new file each time: a file cut short and written again is flushed to the disk when closed.
void WriteNewFile(const fs::path& file, std::string_view bytes) {
  fs::remove(file);
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The environment variable set (or removed) for as long as the object lives, then as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The process's current folder for as long as the object lives: relative file names of WRITE
// land in the run's own folder.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
  ~ScopedCurrentFolder() {
    std::error_code ignored;
    fs::current_path(old_, ignored);
  }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  fs::path old_;
};

// The folder made, or emptied of what an earlier run left; it stays, as removing a folder waits
// for the disk.
void EmptyFolder(const fs::path& folder) {
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

RegionalSettings SettingsOf(const GeneratedProgram& program) {
  return program.decimalComma ? test::CommaSettings() : test::PointSettings();
}

std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
  return files;
}

// Runs MAIN and says how the run ended.
std::string RunMain(Interpreter& interpreter, const LinkedProgram& linked) {
  try {
    CallFunction(interpreter, "$" + linked.entryCode, {}, {});
    return "MAIN returned";
  } catch (const ProgramHalted&) {
    return "halted";
  } catch (const NumberedError& error) {
    return "failed: error " + std::to_string(error.number()) + " " + error.file() + " " + error.cause();
  } catch (const std::exception& error) {
    return std::string("failed: ") + error.what();
  }
}

// The budget counts down; the line that finds it spent leaves it wrapped round.
std::string Ending(const Interpreter& interpreter, const std::string& end) {
  if (interpreter.lineBudget > kRunLineBudget) return std::string(kBudgetRanOut);
  return end + " after " + std::to_string(kRunLineBudget - interpreter.lineBudget) + " lines";
}

// Control characters shown as escapes, LF kept as the line end; a program's CR LF becomes LF, as
// the lines are shown to be pasted.
enum class CrLf { Escaped, LineEnd };

std::string Printable(std::string_view utf8, CrLf crLf = CrLf::Escaped) {
  std::string text;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (crLf == CrLf::LineEnd && c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    if (c >= 0x20 || c == '\n') {
      text += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      text += escape;
    }
  }
  return text;
}

// Where two texts part: the offset and a little of each around it.
std::string Parting(std::string_view what, std::string_view with, std::string_view without, bool cp1251) {
  size_t at = 0;
  while (at < with.size() && at < without.size() && with[at] == without[at]) ++at;
  const size_t from = at > kContext ? at - kContext : 0;
  const auto around = [&](std::string_view text) {
    const std::string_view part = text.substr(std::min(from, text.size()), 2 * kContext);
    return Printable(cp1251 ? Cp1251ToUtf8(part) : std::string(part));
  };
  std::ostringstream out;
  out << what << " differs from byte " << at << " (" << with.size() << " bytes with caches, " << without.size()
      << " without)\n  with caches:    ..." << around(with) << "...\n  without caches: ..." << around(without) << "...";
  return out.str();
}

}  // namespace

LinkedProgram DifferentialRunner::Link(const GeneratedProgram& program) const {
  const fs::path tool = scratch_ / "tool";
  fs::create_directories(tool);
  BuildData data = HandOffBuildData(tool.string() + "/");
  WriteNewFile(data.sourcePath, program.source);
  const BuildEnvironment environment{tool.string() + "/", tool.string() + "/", SettingsOf(program).decimalSeparator, {}};
  StepRunner steps([](const NumberedError&) { return false; });
  try {
    LinkProgram(data, environment, steps);
  } catch (const NumberedError& error) {
    throw std::runtime_error("build.exe: " + ErrorDescription(error.number()) + " " + error.cause());
  }
  return {data.text, data.entryCode};
}

RunOutcome DifferentialRunner::Run(const GeneratedProgram& program, const LinkedProgram& linked, bool caches) const {
  const fs::path folder = scratch_ / (caches ? "with-caches" : "without-caches");
  EmptyFolder(folder);
  RunOutcome outcome;
  {
    const ScopedCurrentFolder current(folder);
    std::istringstream input(program.consoleInput);
    std::ostringstream transcript;
    TranscriptHost host(transcript, program.seed);
    Console console(input, transcript, false);
    std::optional<Interpreter> interpreter;
    {
      // The switch is read when the Interpreter is made, as at a program's start.
      const ScopedVariable cacheSwitch(kCacheSwitch, caches ? nullptr : "1");
      interpreter.emplace(SettingsOf(program), host, console);
    }
    if (interpreter->caches != caches) throw std::logic_error("the Interpreter did not take ZELTA_NO_CACHE");
    interpreter->appPath = kRunAppPath;
    interpreter->lineBudget = kRunLineBudget;
    interpreter->callDepthLimit = kRunCallDepthLimit;
    interpreter->valueLengthLimit = kRunValueLengthLimit;
    interpreter->functions = FillFunctionTable(linked.text, [] {});
    const std::string end = RunMain(*interpreter, linked);
    outcome.ending = Ending(*interpreter, end);
    // The Interpreter goes, closing the file it kept open, before the files are read.
    interpreter.reset();
    outcome.transcript = transcript.str();
  }
  outcome.files = FilesUnder(folder);
  return outcome;
}

bool EndedCleanly(const RunOutcome& outcome) { return outcome.ending.rfind("failed", 0) != 0; }

std::optional<std::string> FirstDifference(const RunOutcome& withCaches, const RunOutcome& withoutCaches) {
  // The transcript first: where it parts shows where the runs went apart.
  if (withCaches.transcript != withoutCaches.transcript)
    return Parting("the transcript", withCaches.transcript, withoutCaches.transcript, false);
  for (const auto& [name, bytes] : withCaches.files) {
    const auto other = withoutCaches.files.find(name);
    if (other == withoutCaches.files.end()) return "the file " + name + " is left with caches only";
    if (bytes != other->second) return Parting("the file " + name, bytes, other->second, true);
  }
  for (const auto& [name, bytes] : withoutCaches.files)
    if (!withCaches.files.contains(name)) return "the file " + name + " is left without caches only";
  if (withCaches.ending != withoutCaches.ending)
    return "the ending differs: \"" + withCaches.ending + "\" with caches, \"" + withoutCaches.ending + "\" without";
  return std::nullopt;
}

std::string ProgramReport(const GeneratedProgram& program) {
  std::ostringstream out;
  out << "seed " << program.seed << ", run alone with: ZELTA_DIFF_SEED=" << program.seed
      << " ctest --test-dir build -R CachesDifferential -V\n"
      << "regional format: decimal " << (program.decimalComma ? "comma (ru_RU)" : "point (C)") << "\n"
      << "console input:\n" << Printable(program.consoleInput)
      << "program (code page 1251 with CR LF when built; shown in UTF-8):\n"
      << "---8<---\n" << Printable(Cp1251ToUtf8(program.source), CrLf::LineEnd) << "---8<---\n";
  return out.str();
}

std::string OutcomeReport(const RunOutcome& outcome) {
  std::ostringstream out;
  out << "ending: " << outcome.ending << "\ntranscript:\n" << Printable(outcome.transcript) << "\n";
  for (const auto& [name, bytes] : outcome.files)
    out << "file " << name << ":\n" << Printable(Cp1251ToUtf8(bytes)) << "\n";
  return out.str();
}

}  // namespace zelta::differential
