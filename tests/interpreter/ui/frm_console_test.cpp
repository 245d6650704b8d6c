/*
 * Tests the console window FrmConsole. Open shows it under a title. Write appends code page 1251
 * text, where CR LF becomes one line break. ReadLine waits for a typed line ended by Return and
 * returns nothing when the window is closed. TypeWhenReading queues the typing so that it runs
 * while ReadLine waits.
 */
#include "interpreter/ui/frm_console.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

// Types into the console once it waits for a line.
void TypeWhenReading(FrmConsole& console, std::function<void()> typing) {
  // A zero-delay single shot fires only once the event loop runs, which here is inside ReadLine. A
  // failing ASSERT inside it returns only from the lambda.
  QTimer::singleShot(0, &console, [&console, typing] {
    ASSERT_TRUE(console.reading());
    typing();
  });
}

TEST(FrmConsole, ShowsWrittenTextAsItIsAndReadsATypedLine) {
  FrmConsole console;
  console.Open(Cp("Консоль"));
  EXPECT_TRUE(console.isVisible());
  EXPECT_EQ(console.windowTitle(), QString::fromUtf8("Консоль"));
  console.Write("a");
  console.Write(Cp("б\r\n"));
  console.Write("c");
  // "б\r\n" then "c" gives one line break, not two.
  EXPECT_EQ(console.toPlainText(), QString::fromUtf8("aб\nc"));

  TypeWhenReading(console, [&console] {
    QTest::keyClicks(&console, "xyz");
    QTest::keyClick(&console, Qt::Key_Backspace);
    QTest::keyClick(&console, Qt::Key_Return);
  });
  EXPECT_EQ(console.ReadLine(), "xy");
  // The typed text stays after the earlier output, minus the z removed by Backspace, and Return
  // adds a line break.
  EXPECT_EQ(console.toPlainText(), QString::fromUtf8("aб\ncxy\n"));
  EXPECT_TRUE(console.isReadOnly()) << "nothing is typed outside a read";

  console.Close();
  EXPECT_TRUE(console.isHidden());
}

TEST(FrmConsole, EarlierOutputCannotBeErasedAndAnEmptyLineReadsEmpty) {
  FrmConsole console;
  console.Open("T");
  console.Write("> ");
  TypeWhenReading(console, [&console] {
    // Backspace at the start of a read stops at "> ": only text typed in this read can be erased.
    QTest::keyClick(&console, Qt::Key_Backspace);
    QTest::keyClick(&console, Qt::Key_Return);
  });
  EXPECT_EQ(console.ReadLine(), "");
  EXPECT_EQ(console.toPlainText(), "> \n");
}

TEST(FrmConsole, ClosingTheWindowEndsAReadWithNothing) {
  FrmConsole console;
  console.Open("T");
  TypeWhenReading(console, [&console] {
    QTest::keyClicks(&console, "half");
    // Closing the window mid-read makes ReadLine return no value, not the half-typed "half".
    console.close();
  });
  EXPECT_FALSE(console.ReadLine());
}

}  // namespace
}  // namespace zelta
