// IO, READ, WRITE and the console statements.
#include <gtest/gtest.h>

#include "interpreter_fixture.h"
#include "support/temp_folder.h"
#include "text/cp1251_codec.h"

namespace zelta {
namespace {

using IoTest = test::InterpreterTest;

// IO takes an input stream name and then an output stream name, matching them in any case. A
// rejected input name leaves the input stream as it was, while a valid output name in the same
// statement still takes effect. The FILE, FILE line shows this. Each failure adds its own error,
// in statement order.
TEST_F(IoTest, StreamNamesAreUpperCasedAndUnknownOnesReported) {
  Execute("IO console, msg");
  EXPECT_EQ(interpreter.input, InputStream::Console);
  EXPECT_EQ(interpreter.output, OutputStream::Msg);
  Execute("IO FILE, FILE");
  EXPECT_EQ(interpreter.input, InputStream::Console);
  EXPECT_EQ(interpreter.output, OutputStream::File);
  // With no arguments both names are empty, so each stream reports an unknown empty name.
  Execute("IO");
  Execute("IO disk, printer");
  EXPECT_EQ(Errors(), (std::vector<std::string>{"IO: Передача потока ввода файлу невозможна.",
                                                "IO: Неизвестный поток ввода: .", "IO: Неизвестный поток вывода: .",
                                                "IO: Неизвестный поток ввода: DISK.",
                                                "IO: Неизвестный поток вывода: PRINTER."}));
}

// WRITE reaches the console only between INIT and TERMINATE, so "before" and "after" are dropped.
// Each text is trimmed ("  a  " becomes "a") and gets no line end, so the only CRLF is the one the
// program appends.
TEST_F(IoTest, ConsoleWritesTrimAddNoLineEndAndNeedAnOpenConsole) {
  Execute("IO CONSOLE, CONSOLE");
  Execute("WRITE \"before\"");
  Execute("INIT \"Title\"");
  Execute("WRITE \"  a  \"");
  Execute("WRITE \"b\" & CRLF");
  Execute("WRITE \"в\"");
  Execute("TERMINATE");
  Execute("WRITE \"after\"");
  // The expected Cyrillic letter is built by a round trip through code page 1251, the form the
  // console stream receives.
  EXPECT_EQ(consoleOut.str(), "ab\r\n" + Cp1251ToUtf8(Utf8ToCp1251("в")));
}

TEST_F(IoTest, ReadFromTheConsole) {
  // The lines are consumed in order by X, Y, Z, the bare READ, PAUSE and W.
  consoleIn.str("12,50\nabc\nab\n\nskipped\nlast\n");
  Execute("IO CONSOLE, CONSOLE");
  // Without an open console the read gives the empty result and consumes no line, because "12,50"
  // is still read by the next READ.
  Execute("READ X");
  EXPECT_EQ(Result(), "");  // no console yet
  Execute("INIT");
  // NUM turns the line into a number: "12,50" loses its trailing zero, and "abc" below gives 0.
  Execute("READ X, NUM");
  EXPECT_EQ(Result(), "12,5");
  Execute("READ Y, num");
  EXPECT_EQ(Result(), "0");
  Execute("READ Z");
  EXPECT_EQ(Result(), "ab");
  // A bare READ still consumes the empty line and sets the result, but creates no variable, so the
  // frame holds four.
  Execute("READ");
  EXPECT_EQ(Result(), "");
  // PAUSE consumes "skipped", so W gets "last".
  Execute("PAUSE");
  Execute("READ W");
  const VariableList& frame = interpreter.store.TopFrame();
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(frame[0].value(), "12,5");
  EXPECT_EQ(frame[1].value(), "0");
  EXPECT_EQ(frame[2].value(), "ab");
  EXPECT_EQ(frame[3].value(), "last");
  Execute("READ V");
  EXPECT_EQ(Result(), "");  // end of input
}

// Without IO the default streams send READ to the host's input dialog. The third argument is the
// prompt and the fourth the title. The second READ finds no scripted text, so the dialog counts as
// cancelled.
TEST_F(IoTest, ReadInMsgModeAsksTheInputDialog) {
  host.typed = {"typed"};
  Execute("READ X, , \"Prompt\", \"Title\"");
  Execute("READ Y");
  ASSERT_EQ(host.dialogs.size(), 2u);
  EXPECT_EQ(host.dialogs[0].title, "Title");
  EXPECT_EQ(host.dialogs[0].text, "Prompt");
  const VariableList& frame = interpreter.store.TopFrame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].value(), "typed");
  EXPECT_EQ(frame[1].value(), "");  // cancelled
}

// Each file WRITE appends the text plus CRLF. A write into a missing folder adds no error and
// leaves out.txt untouched.
TEST_F(IoTest, FileWritesAppendOneLineEach) {
  test::TempFolder temp;
  const std::string path = temp.slashed() + "out.txt";
  Execute("IO CONSOLE, FILE");
  for (int i = 0; i < 2; ++i) Execute("WRITE \"a\", \"" + path + "\"");
  Execute("WRITE \"x\", \"" + temp.slashed() + "missing/out.txt\"");
  EXPECT_EQ(test::ReadBytes(path), "a\r\na\r\n");
  EXPECT_TRUE(Errors().empty());
}

// A box's text is trimmed and gets no icon.
TEST_F(IoTest, MsgWritesShowABoxTitledByTheSecondArgument) {
  Execute("WRITE \" hi \", \"T\"");
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "hi");
  EXPECT_EQ(host.boxes[0].title, "T");
  EXPECT_EQ(host.boxes[0].icon, MessageIcon::None);
}

}  // namespace
}  // namespace zelta
