// Tabout: the About window, a borderless tool window centred on the screen. Its close button
// hides it and enables the main window again.
#pragma once

#include <QWidget>

namespace zelta {

class Tabout : public QWidget {
  Q_OBJECT
 public:
  explicit Tabout(QWidget* mainWindow);
  // Disables the main window and shows this one.
  void ShowOver();

 private:
  // Hides this window and enables the main window again.
  void ReturnToMainWindow();
  QWidget* mainWindow_;
};

}  // namespace zelta
