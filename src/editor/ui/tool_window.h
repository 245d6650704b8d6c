// ToolWindow: what the Editor's tool windows share. Each is a borderless window centred on the
// screen on a panel of its own, created once and hidden. While one is shown the main window is
// disabled; the tool window's close command hides it and enables the main window again. The
// window's title is the text of its title label, so window lists and accessibility tools can name
// it; Escape closes it like its close button.
#pragma once

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace zelta {

// "Arial" bold of the given pixel height: Liberation Sans has the same metrics.
QFont TitleFont(int pixels);

class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  // The main window that this one is shown over, the window's object name and its fixed size.
  ToolWindow(QWidget* mainWindow, const QString& objectName, QSize size);

  // Disables the main window, then centres and shows this one.
  void ShowOver();
  // The close command: hides this window and enables the main window again.
  void ReturnToMainWindow();

 protected:
  // The panel that holds the window's controls.
  QFrame* panel() const { return panel_; }
  // The title label in Arial bold of the given height; its text is also the window's title.
  QLabel* MakeTitle(const QString& text, int pixels, QColor colour = QColor());
  // A button on the panel that runs the close command.
  QPushButton* MakeCloseButton(const QString& objectName);

  // Closed by other means than its close button (the window manager): the same as that button.
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* mainWindow_;
  QFrame* panel_;
};

}  // namespace zelta
