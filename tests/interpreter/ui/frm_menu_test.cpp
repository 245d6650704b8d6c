/*
 * Tests the menu window FrmMenu. It is built from a MenuRequest of text, title and items. The
 * items end at the first empty one, and each item gets a label below the text. highlight and
 * highlightFrame move onto the selected item's geometry. selected() gives the current 1-based
 * item, and chosen() gives the number chosen after the window hides, or nothing after a close.
 */
#include "interpreter/ui/frm_menu.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

class FrmMenuTest : public testing::Test {
 protected:
  // Each call replaces the previous form.
  void Open(std::string text, std::vector<std::string> items) {
    form = std::make_unique<FrmMenu>(MenuRequest{std::move(text), Cp("Меню выбора"), std::move(items)});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void Press(std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) QTest::keyClick(form.get(), key);
  }

  std::unique_ptr<FrmMenu> form;
};

TEST_F(FrmMenuTest, ItemsEndAtTheFirstEmptyOneAndStandBelowTheText) {
  // The empty third item ends the list, so "D" gets no label.
  Open("Pick", {"A", "B", "", "D"});
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Меню выбора"));
  ASSERT_EQ(form->itemLabels.size(), 2u);
  EXPECT_EQ(form->itemLabels[0]->text(), "A");
  EXPECT_EQ(form->itemLabels[1]->text(), "B");
  EXPECT_GT(form->itemLabels[0]->geometry().top(), form->textLabel->geometry().bottom());
  EXPECT_GT(form->itemLabels[1]->geometry().top(), form->itemLabels[0]->geometry().bottom());
  // 3775/15 = 251.67, which rounds to 252. The window is 3975/15 = 265 pixels wide.
  EXPECT_EQ(form->itemLabels[0]->width(), 252) << "3775 twips";
  EXPECT_EQ(form->width(), 3975 / 15);
  EXPECT_LT(form->itemLabels[1]->geometry().bottom(), form->height());
  // Until an item is selected, the highlight lies outside the window's rectangle.
  EXPECT_FALSE(form->rect().intersects(form->highlight->geometry())) << "the highlight starts off-screen";
}

TEST_F(FrmMenuTest, AnItemLongerThanItsRowIsCutAtItsEndAndShownWholeAsATooltip) {
  const std::string longItem = "Сохранить все изменения в проекте и закрыть окно редактора";
  Open("Pick", {Cp("Да"), Cp(longItem)});
  const QLabel* shortLabel = form->itemLabels[0];
  const QLabel* longLabel = form->itemLabels[1];
  EXPECT_EQ(shortLabel->text(), QString::fromUtf8("Да"));
  EXPECT_TRUE(shortLabel->toolTip().isEmpty());
  const QString whole = QString::fromUtf8(longItem);
  EXPECT_EQ(longLabel->toolTip(), whole);
  // The long item is cut to fit its label and ends in "…" (U+2026). The text before the ellipsis
  // is a start of the whole item. The whole item is kept in the tooltip.
  EXPECT_TRUE(longLabel->text().endsWith(QChar(0x2026))) << longLabel->text().toStdString();
  EXPECT_TRUE(whole.startsWith(longLabel->text().chopped(1))) << "cut at the end only";
  EXPECT_LE(longLabel->fontMetrics().horizontalAdvance(longLabel->text()), longLabel->contentsRect().width());
  EXPECT_EQ(longLabel->width(), shortLabel->width());
  EXPECT_EQ(form->width(), 3975 / 15) << "the window keeps its size";
}

TEST_F(FrmMenuTest, TheWindowGrowsWithTheLinesOfTheTextAndTheItems) {
  Open("a", {"A"});
  const int oneLine = form->textLabel->height();
  const int oneLineWindow = form->height();
  Open("a\r\nb\r\nc", {"A"});
  // Each CR LF adds one line's height to the text label, and the window grows by the same amount
  // within one pixel.
  EXPECT_EQ(form->textLabel->height(), 3 * oneLine);
  EXPECT_NEAR(form->height() - oneLineWindow, 2 * oneLine, 1);
  Open("a", {"A", "B", "C"});
  // Each extra item adds (50 + 240)/15 ≈ 19.3 pixels. In integer arithmetic two items give 580/15
  // = 38, hence the tolerance of 1.
  EXPECT_NEAR(form->height() - oneLineWindow, 2 * (50 + 240) / 15, 1);
}

TEST_F(FrmMenuTest, KeysMoveTheHighlightAndEnterOrSpaceChoose) {
  Open("Pick", {"A", "B", "C"});
  // Up with no selection goes to the last item, 3. Down and Right at the last item do not wrap,
  // and Left moves back to item 2.
  Press({Qt::Key_Up});
  EXPECT_EQ(form->selected(), 3);
  EXPECT_EQ(form->highlight->geometry(), form->itemLabels[2]->geometry());
  EXPECT_EQ(form->highlightFrame->geometry(), form->itemLabels[2]->geometry());
  Press({Qt::Key_Down, Qt::Key_Right});
  EXPECT_EQ(form->selected(), 3) << "the last item stays";
  Press({Qt::Key_Left});
  EXPECT_EQ(form->highlight->geometry(), form->itemLabels[1]->geometry());
  Press({Qt::Key_Escape, Qt::Key_A});
  EXPECT_TRUE(form->isVisible()) << "Escape and other keys do nothing";
  Press({Qt::Key_Space});
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->chosen(), 2);

  Open("Pick", {"A", "B", "C"});
  // Return does nothing until an item is selected. Down from no selection selects item 1.
  Press({Qt::Key_Return});
  EXPECT_TRUE(form->isVisible()) << "Enter without a selection does nothing";
  Press({Qt::Key_Down, Qt::Key_Return});
  EXPECT_EQ(form->chosen(), 1);
}

TEST_F(FrmMenuTest, TheMouseHighlightsAndChooses) {
  Open("Pick", {"A", "B", "C"});
  // Moving the mouse over an item selects it. A click chooses the clicked item.
  QTest::mouseMove(form->itemLabels[1], form->itemLabels[1]->rect().center());
  EXPECT_EQ(form->selected(), 2);
  EXPECT_EQ(form->highlight->geometry(), form->itemLabels[1]->geometry());
  QTest::mouseClick(form->itemLabels[0], Qt::LeftButton);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->chosen(), 1);
}

TEST_F(FrmMenuTest, AMenuWithoutItemsEndsWithTheNumberTheKeysGave) {
  // With no items, Down still gives 1. Up goes to the "last" item, which is 0 when the list is
  // empty, as with {"", "B"}.
  Open("Nothing", {});
  Press({Qt::Key_Down, Qt::Key_Return});
  EXPECT_EQ(form->chosen(), 1);
  Open("Nothing", {"", "B"});
  Press({Qt::Key_Up, Qt::Key_Return});
  EXPECT_EQ(form->chosen(), 0);
}

TEST_F(FrmMenuTest, ClosingTheWindowChoosesNothing) {
  Open("Pick", {"A"});
  // A close leaves chosen() empty, unlike a choice of 0.
  form->close();
  EXPECT_TRUE(form->isHidden());
  EXPECT_FALSE(form->chosen());
}

}  // namespace
}  // namespace zelta
