// One key typed in the main window holding a 100,000-line source, at its first line and at its
// last: the cost of a key (restyling, status bar, painting) must not grow with the line it is
// typed at. Each iteration types a letter and takes it back, painting after each key.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <filesystem>

#include "editor/ui/code_edit.h"
#include "editor/ui/editor_dialogs.h"
#include "editor/ui/teditor.h"

namespace {

using namespace zelta;

constexpr int kLines = 100000;

QByteArray LargeSource() {
  const char* const block[] = {
      "function step", "  ' комментарий к функции", "  set count = count + 1", "  if count ~like \"*9\"",
      "    msg \"Готово: \" & count, \"Zelta\"", "  endif", "  write \"line \" & count, \"out.txt\"", "endfunc",
  };
  QByteArray source;
  for (int line = 0; line < kLines; ++line) (source += block[line % 8]) += '\n';
  return source;
}

void Press(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
  target->repaint();
}

void BM_KeyAtLine(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zelta-typing-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  EditorSetup setup;
  setup.editorFolder = folder.string() + "/";
  Teditor editor(std::move(setup), std::make_unique<QtEditorDialogs>());
  editor.show();
  CodeEdit& code = *editor.codeEdit();
  code.SetUtf8Text(LargeSource());
  const int line = static_cast<int>(state.range(0));
  code.SetCaret({line, 3});
  QApplication::processEvents();
  code.viewport()->repaint();
  for (auto _ : state) {
    Press(code.viewport(), Qt::Key_X, QStringLiteral("x"));
    Press(code.viewport(), Qt::Key_Backspace, QString());
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["line"] = line;
  code.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
  editor.hide();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeyAtLine)->Arg(1)->Arg(kLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
