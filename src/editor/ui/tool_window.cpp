/*
 * Base of the Editor's tool windows: a borderless top-level window whose controls sit on one
 * framed panel. ShowOver disables the main window and shows this one centred on the main window's
 * screen. The close button, the Escape action and a window-manager close all end in
 * ReturnToMainWindow. Subclasses lay out their controls on panel() and get the shared title and
 * button from MakeTitle and MakeCloseButton.
 */
#include "editor/ui/tool_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelta {

QFont TitleFont(int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

ToolWindow::ToolWindow(QWidget* mainWindow, const QString& objectName, QSize size)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow), panel_(new QFrame(this)) {
  setObjectName(objectName);
  setFixedSize(size);
  panel_->setFrameShape(QFrame::StyledPanel);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel_);

  auto* escape = new QAction(this);
  escape->setShortcut(QKeySequence(Qt::Key_Escape));
  // Escape works only while this window is the active one.
  escape->setShortcutContext(Qt::WindowShortcut);
  connect(escape, &QAction::triggered, this, &ToolWindow::ReturnToMainWindow);
  addAction(escape);
}

void ToolWindow::ShowOver() {
  mainWindow_->setEnabled(false);
  // Centres on the available area of the main window's screen; with no screen the window keeps its
  // last position.
  if (const QScreen* screen = mainWindow_->screen()) move(screen->availableGeometry().center() - rect().center());
  show();
  raise();
  activateWindow();
}

void ToolWindow::ReturnToMainWindow() {
  hide();
  mainWindow_->setEnabled(true);
}

QLabel* ToolWindow::MakeTitle(const QString& text, int pixels, QColor colour) {
  auto* title = new QLabel(text, panel_);
  title->setObjectName(QStringLiteral("titleLabel"));
  title->setFont(TitleFont(pixels));
  if (colour.isValid()) {
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, colour);
    title->setPalette(palette);
  }
  setWindowTitle(text);
  return title;
}

QPushButton* ToolWindow::MakeCloseButton(const QString& objectName) {
  auto* close = new QPushButton(QString::fromUtf8("Закрыть"), panel_);
  close->setObjectName(objectName);
  connect(close, &QPushButton::clicked, this, &ToolWindow::ReturnToMainWindow);
  return close;
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  ReturnToMainWindow();
  event->accept();
}

}  // namespace zelta
