/*
 * Runs find, replace and find next over the editing control's text and keeps the settings between
 * runs. A dialog edits settings_. RunSearch converts the control's text to code page 1251 lines,
 * lets the search engine work on them, and has the observer apply each reported replacement to the
 * control inside one undo action. One confirmation dialog is kept only for the length of a run.
 */
#include "editor/ui/search_commands.h"

#include <QApplication>
#include <QMessageBox>

#include "editor/ui/code_edit.h"
#include "editor/ui/code_edit_places.h"
#include "editor/ui/tconfirm_replace_dialog.h"
#include "editor/ui/text_search_dialog.h"
#include "text/cp1251_codec.h"

namespace zelta {

SearchCommands::SearchCommands(QWidget* window, CodeEdit* code) : QObject(window), window_(window), code_(code) {
  setObjectName(QStringLiteral("searchCommands"));
}

SearchCommands::~SearchCommands() = default;

void SearchCommands::ShowSearchDialog(bool replacing) {
  const std::unique_ptr<TTextSearchDialog> dialog =
      replacing ? std::make_unique<TTextReplaceDialog>(window_) : std::make_unique<TTextSearchDialog>(window_);
  dialog->LoadSettings(settings_);
  if (dialog->exec() != QDialog::Accepted) return;
  dialog->StoreSettings(settings_);
  // The dialog's from-cursor choice applies to this first run only; afterwards searchFromCaret is
  // set, so later finds go on from the caret.
  settings_.searchFromCaret = settings_.fromCursor;
  // An empty search text still keeps the dialog's settings but runs nothing.
  if (settings_.searchText.empty()) return;
  RunSearch(replacing, settings_.backwards);
  settings_.searchFromCaret = true;
}

void SearchCommands::FindNext() { RunSearch(false, false); }

bool SearchCommands::AskToSearchWholeText() {
  return QMessageBox::warning(window_, QStringLiteral("Zelta Editor"),
                              QStringLiteral("There is no selection available, search whole text?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void SearchCommands::RunSearch(bool replacing, bool backwards) {
  // The engine works on code page 1251 lines; the selection text is cut from the same lines, so
  // positions agree.
  std::vector<std::string> lines = SplitLines(Utf8ToCp1251(code_->Utf8Text().toStdString()));
  const TextSelection selection = SelectionOf(*code_);
  std::optional<std::string> selected;
  if (!selection.Empty()) selected = TextBetween(lines, selection.Start(), selection.End());
  const SearchRun run = PlanSearchRun(settings_, replacing, backwards, selected);
  if (run.askWholeText) {
    if (!AskToSearchWholeText()) return;
    // Cleared in the stored settings, so later runs search the whole text as well.
    settings_.selectedOnly = false;
  }
  const SearchRequest request{settings_.searchText, settings_.replaceText, run.options, selection};
  const ReplacePrompt prompt = [this](const SearchMatch& match) {
    // ConfirmReplacement is passed as a callable, so the question dialog appears only when
    // AnswerReplacement invokes it.
    return AnswerReplacement(settings_.searchText, settings_.replaceText, [&] { return ConfirmReplacement(match); });
  };
  const ReplaceObserver mirror = [this](const SearchMatch& match, std::string_view text) {
    ReplaceMatch(*code_, match, text);
  };
  // Every change the mirror makes in the control falls between these two calls, so one undo takes
  // back the whole run.
  code_->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
  const SearchOutcome outcome = SearchAndReplace(lines, request, prompt, mirror);
  code_->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
  if (outcome.found == 0) {
    emit nothingFound();
    QApplication::beep();
    Select(*code_, SelectionAfterNothingFound(request.selection, backwards));
  } else {
    Select(*code_, outcome.selection);
  }
  // The confirmation dialog lives only until here, so each run starts with a new one.
  confirmation_.reset();
}

ReplaceAnswer SearchCommands::ConfirmReplacement(const SearchMatch& match) {
  // Selects the match on its own line: start column plus length, e.g. column 5 with length 3 gives
  // end column 8.
  Select(*code_, {match.start, {match.start.line, match.start.column + match.length}});
  const QPoint at = ScreenPointOf(*code_, match.start);
  // The window's rectangle in screen coordinates, the same system as the match point.
  const QRect client(window_->mapToGlobal(QPoint(0, 0)), window_->size());
  if (!confirmation_) confirmation_ = std::make_unique<TConfirmReplaceDialog>(window_);
  confirmation_->PlaceNearMatch(client, at.x(), at.y(), at.y() + LineHeight(*code_, match.start));
  return confirmation_->Ask();
}

}  // namespace zelta
