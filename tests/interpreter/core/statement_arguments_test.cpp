// The two families of argument values: the skip-on-failure ones give the empty text or 0 where
// the throwing ones throw.
#include "interpreter/core/statement_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "interpreter_fixture.h"
#include "limits/limits.h"
#include "platform/error_numbers.h"

namespace zelta {
namespace {

using StatementArgumentTest = test::InterpreterTest;

// Argument 2 of this text fails: its separator stands beyond the largest position.
std::string OverflowingArguments() { return std::string(kLargestSeparatorPosition, 'x') + ", 7 "; }

// The text of a throwing helper, or nothing when it threw an overflow.
template <typename Helper>
std::optional<std::string> Thrown(Helper helper) {
  try {
    return helper();
  } catch (const NumberedError& error) {
    EXPECT_EQ(error.number(), kOverflow);
    return std::nullopt;
  }
}

TEST_F(StatementArgumentTest, TextValuesThrowOrGiveTheEmptyText) {
  struct Case {
    std::string arguments;
    int n;
    std::optional<std::string> value;  // nothing: the throwing helpers throw
    std::string trimmed;
  };
  const Case cases[] = {
      {"\" a \" & \"b \", 2", 1, " a b ", "a b"},
      {"x, 1 + 2 ", 2, "3", "3"},
      {"x", 2, "", ""},
      {"x,   , y", 2, "", ""},
      {"  ", 1, "", ""},
      {"\"   \"", 1, "   ", ""},
      {"\"  a b\" & \" \", 1", 1, "  a b ", "a b"},
      {OverflowingArguments(), 2, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto value = [&] { return ArgumentValue(interpreter, c.arguments, c.n); };
    const auto trimmed = [&] { return TrimmedArgumentValue(interpreter, c.arguments, c.n); };
    EXPECT_EQ(Thrown(value), c.value) << c.arguments.substr(0, 20);
    EXPECT_EQ(Thrown(trimmed), c.value ? std::optional(c.trimmed) : std::nullopt) << c.arguments.substr(0, 20);
    EXPECT_EQ(ArgumentValueOrEmpty(interpreter, c.arguments, c.n), c.value.value_or("")) << c.arguments.substr(0, 20);
    EXPECT_EQ(TrimmedArgumentValueOrEmpty(interpreter, c.arguments, c.n), c.trimmed) << c.arguments.substr(0, 20);
  }
}

TEST_F(StatementArgumentTest, NumberValuesAreZeroWhenTheValueOrItsConversionFails) {
  struct Case {
    std::string arguments;
    int16_t integer;
    int32_t whole;
  };
  const Case cases[] = {
      {"x, 3 + 4", 7, 7},
      {"x, 40000", 0, 40000},  // beyond the 16-bit range
      {"x, abc", 0, 0},
      {"x", 0, 0},
      {OverflowingArguments(), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntegerArgumentOrZero(interpreter, c.arguments, 2), c.integer) << c.arguments.substr(0, 20);
    EXPECT_EQ(LongArgumentOrZero(interpreter, c.arguments, 2), c.whole) << c.arguments.substr(0, 20);
  }
}

}  // namespace
}  // namespace zelta
