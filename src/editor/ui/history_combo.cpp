/*
 * Builds and fills the editable combo boxes of the search dialogs and moves texts between them and
 * the remembered history lists. LoadHistory fills a box, ComboText and ReadHistory read it back,
 * and MoveTextToTop chains the three to put the box's text first.
 */
#include "editor/ui/history_combo.h"

#include <QComboBox>

#include "editor/core/search_settings.h"
#include "platform/ui/qt_text.h"

namespace zelta {

QComboBox* MakeHistoryCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);  // the list changes only when the dialog closes with OK
  combo->setMaxVisibleItems(static_cast<int>(kSearchHistoryLimit));
  return combo;
}

void LoadHistory(QComboBox& combo, const std::vector<std::string>& history, const std::string& text) {
  combo.clear();
  for (const std::string& entry : history) combo.addItem(ToQString(entry));
  // Set after the items: adding the first item to an empty box makes it current and puts its text
  // in the edit field, which would otherwise hide `text`.
  combo.setEditText(ToQString(text));
}

std::string ComboText(const QComboBox& combo) { return FromQString(combo.currentText()); }

std::vector<std::string> ReadHistory(const QComboBox& combo) {
  std::vector<std::string> history;
  // Stops at kSearchHistoryLimit items, so a longer list is cut to its first entries.
  for (int i = 0; i < combo.count() && history.size() < kSearchHistoryLimit; ++i)
    history.push_back(FromQString(combo.itemText(i)));
  return history;
}

void MoveTextToTop(QComboBox& combo) {
  // Read before LoadHistory clears the box, which would otherwise lose the edit text.
  const std::string text = ComboText(combo);
  LoadHistory(combo, RememberText(ReadHistory(combo), text), text);
}

}  // namespace zelta
