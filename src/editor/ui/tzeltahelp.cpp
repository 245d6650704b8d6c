/*
 * Lists the caption of each help topic in HelpTopics() order, so a list row is also the topic
 * index, and shows the selected topic's text in a read-only pane. Changing the current row refills
 * the pane. The constructor selects row 0 after connecting, so the pane is filled from the start.
 */
#include "editor/ui/tzeltahelp.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/core/language_help.h"
#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

constexpr QSize kHelpSize(775, 497);
constexpr QSize kTopicListSize(217, 449);
constexpr QSize kHelpTextSize(537, 433);
const QColor kTitleColour(0x3B, 0x5A, 0x82);

}  // namespace

Tzeltahelp::Tzeltahelp(QWidget* mainWindow)
    : ToolWindow(mainWindow, QStringLiteral("Tzeltahelp"), kHelpSize),
      topicList_(new QListWidget(panel())),
      helpText_(new QPlainTextEdit(panel())) {
  topicList_->setObjectName(QStringLiteral("topicList"));  // list
  topicList_->setFixedWidth(kTopicListSize.width());
  topicList_->setMaximumHeight(kTopicListSize.height());
  for (const HelpTopic& topic : HelpTopics()) topicList_->addItem(ToQString(topic.caption));
  helpText_->setObjectName(QStringLiteral("helpText"));  // help
  helpText_->setReadOnly(true);
  helpText_->setMinimumSize(kHelpTextSize.width(), 0);
  helpText_->setMaximumHeight(kHelpTextSize.height());
  connect(topicList_, &QListWidget::currentRowChanged, this, &Tzeltahelp::ShowSelectedTopic);

  auto* layout = new QGridLayout(panel());
  layout->addWidget(MakeTitle(QString::fromUtf8("Справка по языку Zelta"), 32, kTitleColour), 0, 0, 1, 2);
  layout->addWidget(topicList_, 1, 0, 2, 1);
  layout->addWidget(helpText_, 1, 1);
  layout->addWidget(MakeCloseButton(QStringLiteral("closeButton")), 2, 1, Qt::AlignRight);  // closehelp
  topicList_->setCurrentRow(0);
}

// The window is shown first and then moved to the topic; with no topic the list keeps the row from
// the last opening.
void Tzeltahelp::ShowAtTopic(std::optional<int> topic) {
  ShowOver();
  if (topic) topicList_->setCurrentRow(*topic);
}

void Tzeltahelp::ShowSelectedTopic() {
  const int row = topicList_->currentRow();
  // A row outside the topics, such as -1 when the list has no current row, leaves the pane as it
  // was.
  if (row < 0 || row >= static_cast<int>(HelpTopics().size())) return;
  QString text = ToQString(HelpTopics()[static_cast<size_t>(row)].text);
  // Windows line breaks become a single '\n', so "a\r\nb" becomes "a\nb".
  helpText_->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace zelta
