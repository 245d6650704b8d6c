// TTextSearchDialog ("Поиск текста") and TTextReplaceDialog ("Поиск и замена"): the search text
// with its remembered texts, the options and the direction; the replace dialog adds the
// replacement text. The Editor copies its settings in before showing one and takes them back when
// it closes with OK; closing with OK moves each box's text to the top of its list.
#pragma once

#include <QDialog>

#include "editor/core/search_settings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QRadioButton;

namespace zelta {

class TTextSearchDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TTextSearchDialog(QWidget* parent);

  // Backwards, case, from cursor, selected only, whole words, the search text and its history.
  virtual void LoadSettings(const SearchSettings& settings);
  virtual void StoreSettings(SearchSettings& settings) const;
  QComboBox* cbSearchText() const { return cbSearchText_; }

  void accept() override;

 protected:
  TTextSearchDialog(QWidget* parent, const QString& caption, QSize clientSize);
  // The close check: each box's text to the top of its list.
  virtual void RememberTexts();
  // The rows of the text boxes: "Искать:" is row 0.
  QGridLayout* textRows() const { return textRows_; }

 private:
  QGridLayout* textRows_ = nullptr;
  QComboBox* cbSearchText_ = nullptr;
  QCheckBox* caseSensitive_ = nullptr;
  QCheckBox* wholeWords_ = nullptr;
  QCheckBox* fromCursor_ = nullptr;
  QCheckBox* selectedOnly_ = nullptr;
  QRadioButton* forwards_ = nullptr;
  QRadioButton* backwards_ = nullptr;
};

class TTextReplaceDialog : public TTextSearchDialog {
  Q_OBJECT
 public:
  explicit TTextReplaceDialog(QWidget* parent);

  // The search dialog's settings and the replacement text and its history.
  void LoadSettings(const SearchSettings& settings) override;
  void StoreSettings(SearchSettings& settings) const override;
  QComboBox* cbReplaceText() const { return cbReplaceText_; }

 protected:
  void RememberTexts() override;

 private:
  QComboBox* cbReplaceText_ = nullptr;
};

}  // namespace zelta
