/*
 * Builds the About window's contents inside the tool window's panel: a title, a version row, a
 * grid of credits, the web address line and a right-aligned close button, stacked top to bottom in
 * one vertical layout.
 */
#include "editor/ui/tabout.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta {
namespace {

constexpr QSize kAboutSize(325, 215);

// Every text label of the window goes through here; `bold` is set explicitly either way, so
// boldness is never taken over from the starting font.
QLabel* Label(const QString& text, QWidget* parent, bool bold = false) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

}  // namespace

Tabout::Tabout(QWidget* mainWindow) : ToolWindow(mainWindow, QStringLiteral("Tabout"), kAboutSize) {
  auto* layout = new QVBoxLayout(panel());
  layout->addWidget(MakeTitle(QStringLiteral("Zelta Editor"), 48));
  auto* version = new QGridLayout;
  version->addWidget(Label(QStringLiteral("v 2.0"), panel()), 0, 0);
  // Right-aligned in column 1, so the two texts sit at opposite ends of the row.
  version->addWidget(Label(QStringLiteral("alpha version"), panel()), 0, 1, Qt::AlignRight);
  layout->addLayout(version);

  auto* credits = new QGridLayout;
  const std::pair<const char*, const char*> roles[] = {
      {"Идея:", "Zelta team"}, {"Компилятор:", "Zelta team"}, {"Среда разработки:", "Zelta team"}};
  int row = 0;
  // Each role is one grid row: the bold role in column 0 and its credit in column 1; row advances
  // only after the second widget.
  for (const auto& [role, credit] : roles) {
    credits->addWidget(Label(QString::fromUtf8(role), panel(), true), row, 0);
    credits->addWidget(Label(QString::fromUtf8(credit), panel()), row++, 1);
  }
  layout->addLayout(credits);
  layout->addWidget(Label(QStringLiteral("zelta.example.org"), panel()));
  layout->addWidget(MakeCloseButton(QStringLiteral("closeButton")), 0, Qt::AlignRight);
}

}  // namespace zelta
