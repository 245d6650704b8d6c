/*
 * Tests the about window FrmAbout. It is built from a version, a maker name, a site and a mail
 * address, plus a callback that opens an address. The fixture records every address handed to that
 * callback. The tests check the caption and size, the red title shadow, the link positions, what
 * clicks open, and that closing only hides the window. The last test checks the details that
 * BuiltAboutDetails gives.
 */
#include "interpreter/ui/frm_about.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace zelta {
namespace {

class FrmAboutTest : public testing::Test {
 protected:
  // opened is declared before form, so it already exists when the lambda is handed to form's
  // constructor.
  FrmAboutTest() : form({"1.2.3", "Maker", "https://maker.example", "me@maker.example"}, [this](const std::string& a) {
          opened.push_back(a);
        }) {}

  std::vector<std::string> opened;
  FrmAbout form;
};

TEST_F(FrmAboutTest, ShowsTheCaptionWithTheVersionAndTheMakersRows) {
  EXPECT_EQ(form.windowTitle(), "Zelta 1.2.3");
  // Twips divided by 15 give pixels: 4110/15 = 274 and 1905/15 = 127.
  EXPECT_EQ(form.size(), QSize(4110 / 15, 1905 / 15));
  EXPECT_EQ(form.titleLabel->text(), "Zelta Interpreter");
  // The shadow label lies one pixel right of and below the black title.
  EXPECT_EQ(form.titleLabel->pos() + QPoint(1, 1), form.titleShadow->pos()) << "the red title shows below and right";
  EXPECT_EQ(form.siteLink->text(), "https://maker.example");
  EXPECT_EQ(form.mailLink->pos(), QPoint(1365 / 15, 1575 / 15));
}

TEST_F(FrmAboutTest, LinksOpenTheSiteAndAMailToTheMaker) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.siteLink, Qt::LeftButton);
  QTest::mouseClick(form.mailLink, Qt::LeftButton);
  // The mail link opens its address with "mailto:" put in front of it.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://maker.example", "mailto:me@maker.example"}));
}

TEST_F(FrmAboutTest, ClosingOnlyHidesTheWindow) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // close() returns false because the close event is refused, yet the window is hidden and can be
  // shown again.
  EXPECT_TRUE(form.close() == false) << "the close request is refused";
  EXPECT_TRUE(form.isHidden());
  form.show();
  EXPECT_TRUE(form.isVisible());
}

TEST(FrmAboutDetails, TheBuildGivesAVersionAndNeutralMakerDetails) {
  const AboutDetails details = BuiltAboutDetails();
  // The version must be exactly three dot-separated numbers, such as 1.2.3.
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(QString::fromStdString(details.version)).hasMatch())
      << details.version;
  EXPECT_FALSE(details.makerName.empty());
  EXPECT_EQ(details.makerSite.rfind("https://", 0), 0u);
  EXPECT_NE(details.makerMail.find('@'), std::string::npos);
}

}  // namespace
}  // namespace zelta
