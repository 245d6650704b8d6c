#include "interpreter/core/control_line.h"

#include "text/cp1251_case.h"

namespace zelta {
namespace {

struct ControlWord {
  std::string_view word;  // with the blank that follows it, where one must
  Control control;
};

constexpr ControlWord kIf{"IF ", Control::kIf}, kEndIf{"ENDIF", Control::kEndIf}, kFor{"FOR ", Control::kFor},
    kNext{"NEXT ", Control::kNext};

}  // namespace

// Each control word begins with a letter of its own.
Control ControlOf(std::string_view line) {
  if (line.empty()) return Control::kNone;
  const ControlWord* candidate = nullptr;
  switch (UpperChar(line[0])) {
    case 'I': candidate = &kIf; break;
    case 'E': candidate = &kEndIf; break;
    case 'F': candidate = &kFor; break;
    case 'N': candidate = &kNext; break;
    default: return Control::kNone;
  }
  return StartsWithUpper(line, candidate->word) ? candidate->control : Control::kNone;
}

size_t ControlWordLength(Control control) {
  switch (control) {
    case Control::kIf: return kIf.word.size();
    case Control::kEndIf: return kEndIf.word.size();
    case Control::kFor: return kFor.word.size();
    case Control::kNext: return kNext.word.size();
    case Control::kNone: break;
  }
  return 0;
}

}  // namespace zelta
