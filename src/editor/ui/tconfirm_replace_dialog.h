// TConfirmReplaceDialog ("Подтверждение замены"): the question asked before each replacement of a
// prompted replace, placed near the match it asks about.
#pragma once

#include <QDialog>

#include "editor/core/text_search.h"

namespace zelta {

class TConfirmReplaceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TConfirmReplaceDialog(QWidget* parent);

  // The main window's client rectangle and the match (its left x, its top y1 and y1 plus a line
  // height y2), all in screen coordinates.
  void PlaceNearMatch(const QRect& client, int x, int y1, int y2);
  // Shows the question modally: "Да" replace, "Нет" skip, "Да для всех" replace all, anything else
  // (the cancel button, Escape, closing the window) cancel.
  ReplaceAnswer Ask();
};

}  // namespace zelta
