#include "editor/ui/ttodolist.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <iterator>

#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

constexpr QSize kTodoListSize(612, 222);

struct Column {
  const char* caption;  // of the hidden header
  const char* label;    // stands above the column in place of the header
  int width;
  Qt::Alignment alignment;
};
// The width and alignment serve both the table column and its label, so the two line up. The last
// column stretches to the table's width whatever its set width.
constexpr Column kColumns[] = {
    {"!", "!", 20, Qt::AlignLeft | Qt::AlignVCenter},
    {"Линия", "Линия", 75, Qt::AlignCenter},
    {"Текст", "Описание", 508, Qt::AlignLeft | Qt::AlignVCenter},
};
// Index into kColumns and into the texts in ShowRows, which put the line number second.
constexpr int kLineColumn = 1;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

Ttodolist::Ttodolist(QWidget* mainWindow)
    : ToolWindow(mainWindow, QStringLiteral("Ttodolist"), kTodoListSize), table_(new QTableWidget(panel())) {
  table_->setObjectName(QStringLiteral("todoTable"));  // tdlist
  table_->setColumnCount(static_cast<int>(std::size(kColumns)));
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setShowGrid(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &Ttodolist::RowSelected);
  // The click before a double-click selects the row, which emits lineChosen when the selection
  // changes; the double-click itself only closes the window.
  connect(table_, &QTableWidget::cellDoubleClicked, this, &Ttodolist::ReturnToMainWindow);  // tdlistDblClick

  auto* layout = new QGridLayout(panel());
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(MakeTitle(QStringLiteral("TODO List"), 19), 0, 0, 1, 2);
  auto* labels = new QHBoxLayout;
  labels->setSpacing(0);
  for (int column = 0; column < table_->columnCount(); ++column) {
    table_->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(kColumns[column].caption)));
    table_->setColumnWidth(column, kColumns[column].width);
    auto* label = new QLabel(QString::fromUtf8(kColumns[column].label), panel());
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setFixedWidth(kColumns[column].width);
    label->setAlignment(kColumns[column].alignment);
    labels->addWidget(label);
  }
  labels->addStretch();
  layout->addLayout(labels, 1, 0, 1, 2);
  layout->addWidget(table_, 2, 0, 1, 2);
  layout->addWidget(MakeCloseButton(QStringLiteral("closeButton")), 3, 1, Qt::AlignRight);  // closetodolist
}

void Ttodolist::ShowRows(const std::vector<TodoRow>& rows) {
  // Refilling and clearing the selection emit itemSelectionChanged. They are blocked here so that
  // RowSelected does not report a line from rows being replaced. The blocker lasts to the end of
  // the method, ShowOver included.
  const QSignalBlocker quiet(table_);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const TodoRow& todo = rows[static_cast<size_t>(row)];
    const QString texts[] = {QString::number(todo.importance), QString::number(todo.line), ToQString(todo.text)};
    for (int column = 0; column < table_->columnCount(); ++column)
      table_->setItem(row, column, Cell(texts[column], kColumns[column].alignment));
  }
  table_->clearSelection();
  // Nothing is selected or current when the window opens, so the first click on any row is a
  // selection change.
  table_->setCurrentItem(nullptr);
  ShowOver();
}

void Ttodolist::RowSelected() {
  const QList<QTableWidgetItem*> selected = table_->selectedItems();
  if (selected.isEmpty()) return;
  // With single row selection every selected item is in one row. The line number is read back from
  // that row's text, so "42" emits 42 and text that does not parse emits nothing.
  const QTableWidgetItem* line = table_->item(selected.first()->row(), kLineColumn);
  bool isNumber = false;
  const int number = line->text().toInt(&isNumber);
  if (isNumber) emit lineChosen(number);
}

}  // namespace zelta
