// Opens a 100,000-line source (code page 1251 bytes, CR LF) in the editing control and colours
// all of it: the line breaks are read, the text converted for display, and every line scanned.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "editor/core/document_text.h"
#include "editor/ui/code_edit.h"
#include "editor/ui/zelta_lexer.h"
#include "text/cp1251_codec.h"

namespace {

using namespace zelta;

constexpr int kLines = 100000;

std::string LargeSource() {
  // Non-ASCII text is written as escaped single bytes, so the source is already code page 1251,
  // the input Cp1251ToUtf8 expects.
  const std::string block[] = {
      "function step_" , "  ' \xCA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9 \xEA \xF4\xF3\xED\xEA\xF6\xE8\xE8",
      "  set count = count + 1", "  if count ~like \"*9\"", "    msg \"\xC3\xEE\xF2\xEE\xE2\xEE: \" & count, \"Zelta\"",
      "  endif", "  write \"line \" & count, \"out.txt\"", "endfunc",
  };
  std::string source;
  for (int line = 0; line < kLines; ++line) {
    source += block[line % 8];
    if (line % 8 == 0) source += std::to_string(line);
    // Every line ends with CR LF, so ReadDocumentText has line breaks of that kind to read.
    source += "\r\n";
  }
  return source;
}

void BM_OpenAndColour100kLines(benchmark::State& state) {
  // The source is built once, outside the timing loop, so each iteration times only the reading,
  // converting, loading and colouring.
  const std::string file = LargeSource();
  CodeEdit code(nullptr);
  code.setLexer(new ZeltaLexer(&code));
  for (auto _ : state) {
    const DocumentText text = ReadDocumentText(file);
    code.SetUtf8Text(QByteArray::fromStdString(Cp1251ToUtf8(text.text)));
    // An end position of -1 asks Scintilla to colour up to the end of the document.
    code.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    // If the styled end stops short of the document length, the lexer gave up early, so the run is
    // rejected rather than reported as fast.
    if (code.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) != code.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)) {
      state.SkipWithError("the text was not coloured to its end");
      break;
    }
  }
  state.counters["lines"] = kLines;
}
BENCHMARK(BM_OpenAndColour100kLines)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  // Setting the offscreen platform before QApplication is constructed lets the benchmark run
  // without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
