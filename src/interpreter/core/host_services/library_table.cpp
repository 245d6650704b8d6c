/*
 * Attaches libraries for USE and sends them commands for RUN. UseLibrary finds "<name>.dll" in the
 * program folder and adds the table entry before creating the object. It then runs the object's
 * creation and its Load call through one UseStepRunner. RunLibraryCommand finds the first entry of
 * the name and calls its Command method with the command and the five parameters.
 */
#include "interpreter/core/host_services/library_table.h"

#include "interpreter/core/host_services/register_library.h"
#include "interpreter/core/messages/interpreter_messages.h"
#include "limits/limits.h"
#include "platform/error_numbers.h"
#include "platform/paths.h"
#include "platform/retry_step.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// Runs the steps of one USE: a 429 registers the library again and repeats the step (at most
// kRegistrationRounds times in one USE); any other failure asks Retry or Cancel, as often as the
// user retries. False: cancelled.
class UseStepRunner {
 public:
  UseStepRunner(const LibraryContext& context, std::string libraryPath)
      : context_(context), libraryPath_(std::move(libraryPath)) {}

  template <typename Step>
  bool Run(Step&& step) {
    // Every NumberedError from the step goes to Recover; true asks for the step to be repeated.
    const auto answer = [this](const NumberedError& failure) { return Recover(failure.number()); };
    return !RetryStep(step, answer, std::nullopt);
  }

 private:
  bool Recover(int number) {
    // One runner serves both the create and the Load step, so the registration rounds are shared
    // between them.
    if (number == kCannotCreateComponent && registrations_ < kRegistrationRounds) {
      ++registrations_;
      // Unregisters and then registers again; neither outcome is checked before the step repeats.
      RegisterLibrary(libraryPath_, false);
      RegisterLibrary(libraryPath_, true);
      return true;
    }
    // Reached for any other error number, or once the registration rounds are used up.
    const MessageBoxRequest request{std::string(messages::kAttentionTitle), messages::ProgramFailure(number),
                                    MessageIcon::Exclamation, MessageButtons::RetryCancel};
    // Any answer other than Retry gives the step up.
    return context_.boxes.Show(request) == kAnswerRetry;
  }

  const LibraryContext& context_;
  std::string libraryPath_;
  int registrations_ = 0;
};

}  // namespace

std::optional<std::string> UseLibrary(LibraryTable& table, const LibraryContext& context, std::string_view name) {
  const std::string trimmed(Trim(name));
  // The path is a plain concatenation, relying on programFolder ending with a separator.
  const std::optional<std::string> libraryPath = FindOrdinaryFile(context.programFolder + trimmed + ".dll");
  if (!libraryPath) {
    context.report(messages::kLibraryFileMissing);
    return std::nullopt;
  }
  // The entry is added before creation, so a cancelled USE leaves a named entry with no object,
  // and a RUN of that name then throws.
  LibraryEntry& entry = table.emplace_back(LibraryEntry{ToUpper(trimmed), nullptr});
  UseStepRunner steps(context, *libraryPath);
  // The programmatic identifier is the trimmed name followed by ".Data", e.g. "Tools.Data".
  if (!steps.Run([&] { entry.object = ComponentObject::Create(trimmed + ".Data"); })) return std::nullopt;
  std::string loaded;
  std::vector<std::string> noArguments;
  if (!steps.Run([&] { loaded = entry.object->Call("Load", noArguments); })) return std::nullopt;
  return loaded;
}

std::optional<std::string> RunLibraryCommand(const LibraryTable& table, const LibraryContext& context,
                                             std::string_view name, std::string_view command,
                                             const CommandParameters& parameters) {
  const std::string wanted = ToUpper(Trim(name));
  for (const LibraryEntry& entry : table) {
    if (entry.name != wanted) continue;
    // Only the first entry of the name is used, even when a later one holds an object.
    if (!entry.object) throw NumberedError(kCannotCreateComponent, {});
    // Command always receives six texts: the upper-cased command, then p1 to p5.
    std::vector<std::string> arguments{ToUpper(Trim(command))};
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    return entry.object->Call("Command", arguments);
  }
  context.report(messages::LibraryNotLoaded(wanted));
  return std::nullopt;
}

}  // namespace zelta
