#include "editor/ui/taddtodof.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/core/todo_markers.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

constexpr QSize kAddTodoSize(486, 138);

}  // namespace

Taddtodof::Taddtodof(QWidget* mainWindow)
    : ToolWindow(mainWindow, QStringLiteral("Taddtodof"), kAddTodoSize),
      importanceBox_(new QSpinBox(panel())),
      descriptionEdit_(new QLineEdit(panel())),
      lineEdit_(new QLineEdit(panel())) {
  importanceBox_->setObjectName(QStringLiteral("importanceBox"));  // vazhn
  // Importance is limited to single digits, 0 to 9.
  importanceBox_->setRange(0, 9);
  descriptionEdit_->setObjectName(QStringLiteral("descriptionEdit"));  // opis
  lineEdit_->setObjectName(QStringLiteral("lineEdit"));  // line
  lineEdit_->setReadOnly(true);
  // The line number is shown, not typed: read-only, and reachable by a click but not by Tab.
  lineEdit_->setFocusPolicy(Qt::ClickFocus);
  QFont bold = lineEdit_->font();
  bold.setBold(true);
  lineEdit_->setFont(bold);
  QPalette grey = lineEdit_->palette();
  grey.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  grey.setColor(QPalette::Text, Qt::gray);
  // Bold grey text on a light grey base marks the field as display only.
  lineEdit_->setPalette(grey);

  // Labels sit in row 0 above their fields in row 1; column 1 stretches, so the description takes
  // any extra width.
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QString::fromUtf8("Важность:"), panel()), 0, 0);
  fields->addWidget(importanceBox_, 1, 0);
  fields->addWidget(new QLabel(QString::fromUtf8("Описание:"), panel()), 0, 1);
  fields->addWidget(descriptionEdit_, 1, 1);
  fields->addWidget(new QLabel(QString::fromUtf8("Линия:"), panel()), 0, 2);
  fields->addWidget(lineEdit_, 1, 2);
  fields->setColumnStretch(1, 1);

  auto* add = new QPushButton(QString::fromUtf8("Добавить"), panel());
  add->setObjectName(QStringLiteral("addButton"));  // addtodo
  connect(add, &QPushButton::clicked, this, &Taddtodof::AddMarker);
  auto* cancel = new QPushButton(QString::fromUtf8("Отменить"), panel());
  cancel->setObjectName(QStringLiteral("cancelButton"));  // canceltodo
  connect(cancel, &QPushButton::clicked, this, &Taddtodof::ReturnToMainWindow);
  connect(descriptionEdit_, &QLineEdit::returnPressed, this, &Taddtodof::AddMarker);  // opisKeyDown
  connect(lineEdit_, &QLineEdit::returnPressed, this, &Taddtodof::AddMarker);         // lineKeyDown

  auto* buttons = new QHBoxLayout;
  // The stretch pushes both buttons to the right edge.
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(panel());
  layout->addWidget(MakeTitle(QString::fromUtf8("Добавление в TODO List"), 21));
  layout->addLayout(fields);
  layout->addLayout(buttons);
}

void Taddtodof::ShowForLine(int lineNumber) {
  // Every showing starts from a clean form, whatever was typed the last time.
  lineEdit_->setText(QString::number(lineNumber));
  importanceBox_->setValue(0);
  descriptionEdit_->clear();
  ShowOver();
  // Focus goes to the importance box, the first field to fill.
  importanceBox_->setFocus();
}

void Taddtodof::AddMarker() {
  emit markerAdded(TodoMarker(importanceBox_->value(), FromQString(descriptionEdit_->text())));
  ReturnToMainWindow();
}

}  // namespace zelta
