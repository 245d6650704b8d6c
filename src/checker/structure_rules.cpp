/*
 * Reports structural errors in the linked lines: FUNCTION and ENDFUNC pairing over the whole
 * program, IF/ENDIF and FOR/NEXT pairing inside each body span from the outline, and odd double
 * quotes on any line. CheckStructure emits the function-end findings first, then each function's
 * IF and loop findings in header order, then the quote findings. Lines outside every span are
 * checked only for function ends and quotes.
 */
#include <algorithm>
#include <map>

#include "checker/checker_messages.h"
#include "checker/rules.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

using checker_messages::Join;

// Pairs headers and ENDFUNCs over the whole program rather than per span: a header met while
// another is open reports the open one as Z002 and names the new header's place, a stray ENDFUNC
// is Z003, and a header still open at the end gets a plain Z002.
void CheckFunctionEnds(const std::vector<ProgramLine>& lines, std::vector<Diagnostic>& out) {
  const ProgramLine* open = nullptr;
  for (const ProgramLine& line : lines) {
    if (IsFunctionHeader(line.text)) {
      if (open)
        out.push_back(FindingAt(*open, 0, Severity::Error, "Z002",
                                Join("функция не закрыта ENDFUNC: строка FUNCTION "_cp1251, *line.file, ":"_cp1251,
                                     std::to_string(line.line),
                                     " будет пропущена, а строки после неё достанутся этой функции"_cp1251)));
      open = &line;
    } else if (IsFunctionEnd(line.text)) {
      if (!open)
        out.push_back(FindingAt(line, 0, Severity::Error, "Z003",
                                std::string("ENDFUNC без FUNCTION: строки после него выполняет предыдущая функция"_cp1251)));
      open = nullptr;
    }
  }
  if (open)
    out.push_back(FindingAt(*open, 0, Severity::Error, "Z002", std::string("функция не закрыта ENDFUNC"_cp1251)));
}

// An ENDIF with no open IF is reported at once; the IFs left on the stack are reported afterwards
// in the order they opened, so IF, IF, ENDIF reports the first IF.
void CheckIfBalance(const std::vector<ProgramLine>& lines, const FunctionSpan& f, std::vector<Diagnostic>& out) {
  std::vector<size_t> open;
  for (size_t i = f.header + 1; i < f.end; ++i) {
    if (IsIfLine(lines[i].text)) {
      open.push_back(i);
    } else if (IsEndIfLine(lines[i].text)) {
      if (open.empty())
        out.push_back(FindingAt(lines[i], 0, Severity::Error, "Z004",
                                std::string("ENDIF без IF: при выполнении будет сообщение об ошибке"_cp1251)));
      else
        open.pop_back();
    }
  }
  for (const size_t i : open)
    out.push_back(FindingAt(lines[i], 0, Severity::Error, "Z005",
                            std::string("IF без ENDIF: все строки до конца функции зависят от условия"_cp1251)));
}

void CheckLoopBalance(const std::vector<ProgramLine>& lines, const FunctionSpan& f, std::vector<Diagnostic>& out) {
  std::map<std::string, std::vector<size_t>> open;  // loop variable -> its FOR lines not yet closed
  for (size_t i = f.header + 1; i < f.end; ++i) {
    const std::string_view text = lines[i].text;
    if (IsForLine(text)) {
      // Without '=', find gives npos and the length stays huge, so the name runs to the line's
      // end.
      const std::string_view name = Trim(text.substr(4, text.find('=') - std::min(text.find('='), size_t{4})));
      open[ToUpper(name)].push_back(i);
    } else if (const auto variable = NextLineVariable(text)) {
      auto loops = open.find(*variable);
      if (loops == open.end() || loops->second.empty())
        out.push_back(FindingAt(lines[i], 0, Severity::Error, "Z007",
                                Join("NEXT без FOR "_cp1251, *variable, ": строка ничего не делает"_cp1251)));
      else
        loops->second.pop_back();
    }
  }
  // Sorted so the Z006 findings follow line order rather than the map's order of variables.
  std::vector<size_t> unclosed;
  for (const auto& [name, fors] : open) unclosed.insert(unclosed.end(), fors.begin(), fors.end());
  std::ranges::sort(unclosed);
  for (const size_t i : unclosed)
    out.push_back(FindingAt(lines[i], 0, Severity::Error, "Z006",
                            std::string("FOR без NEXT: тело цикла выполнится один раз"_cp1251)));
}

void CheckQuotes(const std::vector<ProgramLine>& lines, std::vector<Diagnostic>& out) {
  for (const ProgramLine& line : lines)
    if (std::ranges::count(line.text, '"') % 2 == 1)
      out.push_back(FindingAt(line, line.text.rfind('"'), Severity::Error, "Z016",
                              std::string("нечётное число кавычек: текст не закрыт"_cp1251)));
}

}  // namespace

void CheckStructure(const std::vector<ProgramLine>& lines, const ProgramOutline& outline, std::vector<Diagnostic>& out) {
  CheckFunctionEnds(lines, out);
  for (const FunctionSpan& f : outline.functions) {
    CheckIfBalance(lines, f, out);
    CheckLoopBalance(lines, f, out);
  }
  CheckQuotes(lines, out);
}

}  // namespace zelta
