// The services of a fuzzed program that would reach outside the process, replaced at link time:
// an input must not start programs, load libraries, write files or sleep. Each keeps the
// contract of the service it replaces for a run in which nothing outside can be reached.
#include "interpreter/core/host_services/library_table.h"
#include "interpreter/core/host_services/program_start.h"
#include "interpreter/core/text_file.h"
#include "interpreter/core/wait_seconds.h"

namespace zelta {

std::optional<std::string> UseLibrary(LibraryTable&, const LibraryContext&, std::string_view) { return std::nullopt; }

std::optional<std::string> RunLibraryCommand(const LibraryTable&, const LibraryContext&, std::string_view,
                                             std::string_view, const CommandParameters&) {
  return std::nullopt;
}

WindowStyle WindowStyleOfMode(int32_t) { return WindowStyle::NormalFocus; }

std::string_view WindowStyleName(WindowStyle) { return {}; }

std::optional<pid_t> ExecuteCommandLine(std::string_view, WindowStyle) { return std::nullopt; }

std::optional<pid_t> ShellOpen(std::string_view, std::string_view, int32_t) { return std::nullopt; }

void AppendTextLine(std::string_view, std::string_view) {}

// The host's events are served once, as the real wait does before it first sleeps.
void WaitSeconds(float seconds, const std::function<void()>& processEvents) {
  if (seconds > 0 && processEvents) processEvents();
}

}  // namespace zelta
