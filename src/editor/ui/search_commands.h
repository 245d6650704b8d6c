// Find ("Найти...", Ctrl+F), find and replace ("Найти и заменить...") and find next ("Найти
// далее", F3) in the editing control: the settings the Editor remembers between searches, the
// dialogs that change them, and the runs of the search engine over the control's text, every
// replacement made in the control as well so that it can be undone in one step.
#pragma once

#include <QObject>
#include <memory>

#include "editor/core/search_settings.h"

namespace zelta {

class CodeEdit;
class TConfirmReplaceDialog;

class SearchCommands : public QObject {
  Q_OBJECT
 public:
  // `window` is the main window: the dialogs' owner, and where the confirmation is placed.
  SearchCommands(QWidget* window, CodeEdit* code);
  ~SearchCommands() override;

  const SearchSettings& settings() const { return settings_; }

  // The find dialog, or the replace dialog; a search runs when it closes with OK and a text.
  void ShowSearchDialog(bool replacing);
  // Forwards, without replacing, whatever direction the dialog chose.
  void FindNext();

 signals:
  // A search found nothing; the platform's beep sounds as well.
  void nothingFound();

 private:
  void RunSearch(bool replacing, bool backwards);
  bool AskToSearchWholeText();
  // The answer for one match of a prompted replace (codeReplaceText).
  ReplaceAnswer ConfirmReplacement(const SearchMatch& match);

  QWidget* window_;
  CodeEdit* code_;
  SearchSettings settings_;
  std::unique_ptr<TConfirmReplaceDialog> confirmation_;  // from the first question of a run to its end
};

}  // namespace zelta
