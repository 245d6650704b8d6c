// frmMenu: the choice window of MENU. Items are chosen by click, or selected with the arrow keys
// and chosen with Enter or Space; Escape does nothing. Closing the window chooses nothing.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "interpreter/core/dialogs/menu_request.h"
#include "interpreter/core/dialogs/menu_selection.h"

class QFrame;
class QLabel;

namespace zelta {

class FrmMenu : public QDialog {
 public:
  explicit FrmMenu(const MenuRequest& request);

  // The chosen item number (the form's tag); nothing until one was chosen.
  std::optional<int> chosen() const { return tag_; }
  std::optional<int> selected() const { return selection_.selected(); }

  QLabel* textLabel;                // Label1
  std::vector<QLabel*> itemLabels;  // lbl: itemLabels[k - 1] is item k
  QFrame* highlight;                // Shape3
  QFrame* highlightFrame;           // Shape4

 protected:
  // The pointer moving over an item, and a click on it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The keys that select and choose an item.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MoveHighlightTo(int item);  // Highlight
  void Choose(int item);

  MenuSelection selection_;
  std::optional<int> tag_;
};

// Shows frmMenu modally; the chosen item number, or nothing when the window was closed. Needs a
// QApplication.
std::optional<int> ShowMenuForm(const MenuRequest& request);

}  // namespace zelta
