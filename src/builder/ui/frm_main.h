// frmMain: the Builder's only window, a border-less picture without a taskbar button, 2805 x 1365
// twips, hidden and disabled while the build runs and shown the instant before the Builder ends.
#pragma once

#include <QWidget>

namespace zelta {

class frmMain : public QWidget {
  Q_OBJECT

 public:
  frmMain();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelta
