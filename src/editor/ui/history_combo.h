// The search and replace boxes: editable combo boxes whose lists are the remembered texts.
#pragma once

#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace zelta {

QComboBox* MakeHistoryCombo(QWidget* parent, const char* name);

// Fills the list with the remembered texts (code page 1251) and shows `text` in the box.
void LoadHistory(QComboBox& combo, const std::vector<std::string>& history, const std::string& text);
// The text in the box, and the remembered texts: the first ten of the list.
std::string ComboText(const QComboBox& combo);
std::vector<std::string> ReadHistory(const QComboBox& combo);
// When the dialog closes with OK: the box's text goes to the top of the list.
void MoveTextToTop(QComboBox& combo);

}  // namespace zelta
