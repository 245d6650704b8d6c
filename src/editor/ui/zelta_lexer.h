// Colours the editing control with TSynZeltaSyn: one style per token kind, each drawn with the
// kind's attribute. The control's text is UTF-8; each line is scanned as code page 1251 and the
// tokens are mapped back onto the UTF-8 bytes.
#pragma once

#include <Qsci/qscilexercustom.h>

#include "editor/core/zelta_highlighter.h"

namespace zelta {

class ZeltaLexer : public QsciLexerCustom {
  Q_OBJECT
 public:
  explicit ZeltaLexer(QObject* parent);

  const char* language() const override { return TSynZeltaSyn::kLanguageName; }
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QFont defaultFont(int style) const override;
  QColor defaultPaper(int style) const override;
  void styleText(int start, int end) override;

  // The styles of one line of the control (UTF-8, no line break): the line is scanned as code
  // page 1251 and each token's style is given to every UTF-8 byte of its characters.
  static QByteArray LineStyles(const QByteArray& utf8);
};

}  // namespace zelta
