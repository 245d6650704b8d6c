#include "editor/ui/tabout.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelta {
namespace {

constexpr QSize kAboutSize(325, 215);

QLabel* Label(const QString& text, QWidget* parent, bool bold = false) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

}  // namespace

Tabout::Tabout(QWidget* mainWindow) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("Tabout"));
  setFixedSize(kAboutSize);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);

  auto* layout = new QVBoxLayout(panel);
  // Arial bold, 48 pixels: Liberation Sans has the same metrics.
  QLabel* title = Label(QStringLiteral("Zelta Editor"), panel);
  QFont titleFont(QStringLiteral("Liberation Sans"));
  titleFont.setPixelSize(48);
  titleFont.setBold(true);
  title->setFont(titleFont);
  layout->addWidget(title);
  auto* version = new QGridLayout;
  version->addWidget(Label(QStringLiteral("v 2.0"), panel), 0, 0);
  version->addWidget(Label(QStringLiteral("alpha version"), panel), 0, 1, Qt::AlignRight);
  layout->addLayout(version);

  auto* credits = new QGridLayout;
  const std::pair<const char*, const char*> roles[] = {
      {"Идея:", "Zelta team"}, {"Компилятор:", "Zelta team"}, {"Среда разработки:", "Zelta team"}};
  int row = 0;
  for (const auto& [role, credit] : roles) {
    credits->addWidget(Label(QString::fromUtf8(role), panel, true), row, 0);
    credits->addWidget(Label(QString::fromUtf8(credit), panel), row++, 1);
  }
  layout->addLayout(credits);
  layout->addWidget(Label(QStringLiteral("zelta.example.org"), panel));

  auto* close = new QPushButton(QString::fromUtf8("Закрыть"), panel);
  close->setObjectName(QStringLiteral("closeButton"));
  connect(close, &QPushButton::clicked, this, &Tabout::ReturnToMainWindow);
  layout->addWidget(close, 0, Qt::AlignRight);
}

void Tabout::ShowOver() {
  mainWindow_->setEnabled(false);
  if (const QScreen* screen = mainWindow_->screen()) move(screen->availableGeometry().center() - rect().center());
  show();
  raise();
}

void Tabout::ReturnToMainWindow() {
  hide();
  mainWindow_->setEnabled(true);
}

}  // namespace zelta
