// The detail of a message box (an error report's source location) is the window's detailed text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/qt_message_box.h"

namespace zelta {
namespace {

// The detailed text of the box that Show opens, read once it is up, then closed with OK.
QString DetailShown(const MessageBoxRequest& request) {
  QString seen = "no box";
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = box->detailedText();
    box->buttons().front()->click();
  });
  poll.start(10);
  QtMessageBoxes().Show(request);
  return seen;
}

TEST(QtMessageBoxDetail, TheDetailIsShownOnRequestAndNoneWithoutIt) {
  MessageBoxRequest request;
  request.title = "Error";
  request.text = "INC";
  request.icon = MessageIcon::Stop;
  request.detail = "/src/lib.zti:7";
  EXPECT_EQ(DetailShown(request), "/src/lib.zti:7");
  request.detail.clear();
  EXPECT_EQ(DetailShown(request), "");
}

}  // namespace
}  // namespace zelta
