/*
 * Tests the input window FrmInput. It is built from a prompt, a title and a default text, all in
 * code page 1251, and a MessageBoxes sink for warnings. OK and Enter accept the text with its
 * blanks, and accepted() then holds it. Escape and Cancel leave accepted() empty. Text made only
 * of blanks disables OK, and Enter on it warns through the sink.
 */
#include "interpreter/ui/frm_input.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "recording_boxes.h"
#include "platform/ui/qt_text.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// warnings is declared before form, so it is destroyed after the form.
class FrmInputTest : public testing::Test {
 protected:
  // Each call replaces the previous form, so one test can open the window twice.
  void Open(std::string_view defaultText) {
    form = std::make_unique<FrmInput>(Cp("Имя?"), Cp("Анкета"), defaultText, warnings);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void Type(const QString& text) {
    // setText changes the text the way typing would, so OK's enabled state is recomputed.
    form->entryEdit->setText(text);
  }

  test::RecordingBoxes warnings;
  std::unique_ptr<FrmInput> form;
};

TEST_F(FrmInputTest, OpensWithTheDefaultSelectedUnderTheTitleAndPrompt) {
  Open("Bob");
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Анкета"));
  EXPECT_EQ(form->promptLabel->text(), QString::fromUtf8("Имя?"));
  EXPECT_EQ(form->entryEdit->selectedText(), "Bob");
  EXPECT_TRUE(form->okButton->isEnabled());
  // 4005/15 = 267 and 1755/15 = 117 pixels.
  EXPECT_EQ(form->size(), QSize(4005 / 15, 1755 / 15));
  EXPECT_EQ(form->entryEdit->geometry(), QRect(7, 49, 253, 24));
  QTest::mouseClick(form->okButton, Qt::LeftButton);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->accepted(), "Bob");
}

TEST_F(FrmInputTest, OkIsEnabledOnlyWhenTheTextHasMoreThanBlanks) {
  Open("");
  EXPECT_FALSE(form->okButton->isEnabled());
  Type("   ");
  EXPECT_FALSE(form->okButton->isEnabled());
  // One character that is not a blank enables OK, even with blanks around it.
  Type("  x ");
  EXPECT_TRUE(form->okButton->isEnabled());
  Type("");
  EXPECT_FALSE(form->okButton->isEnabled());
}

TEST_F(FrmInputTest, EnterOnBlanksWarnsAndStays) {
  Open("");
  Type("  ");
  // Return on blanks shows one exclamation warning under the window's title. The window stays open
  // and nothing is accepted.
  QTest::keyClick(form->entryEdit, Qt::Key_Return);
  ASSERT_EQ(warnings.shown.size(), 1u);
  EXPECT_EQ(warnings.shown[0].text, Cp("Введите значение!"));
  EXPECT_EQ(warnings.shown[0].title, Cp("Анкета"));
  EXPECT_EQ(warnings.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->accepted());
}

TEST_F(FrmInputTest, EnterAcceptsTheTextWithItsBlanks) {
  Open("");
  Type(QString::fromUtf8("  жёлтый  "));
  // The keypad Enter acts as Return, and the leading and trailing blanks are kept.
  QTest::keyClick(form->entryEdit, Qt::Key_Enter);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->accepted(), Cp("  жёлтый  "));
  EXPECT_TRUE(warnings.shown.empty());
}

TEST_F(FrmInputTest, EscapeAndCancelGiveNothing) {
  Open("Bob");
  QTest::keyClick(form->entryEdit, Qt::Key_Escape);
  EXPECT_TRUE(form->isHidden());
  EXPECT_FALSE(form->accepted());

  // Reopening gives a fresh form before Cancel is tried.
  Open("Bob");
  QTest::mouseClick(form->cancelButton, Qt::LeftButton);
  EXPECT_TRUE(form->isHidden());
  EXPECT_FALSE(form->accepted());
}

}  // namespace
}  // namespace zelta
