// The code generator: text lines become write statements.
#include <gtest/gtest.h>

#include "editor/core/code_generator.h"

namespace zelta {
namespace {

using Lines = std::vector<std::string>;

TEST(CodeGenerator, EveryLineBecomesAWriteStatement) {
  struct Case {
    Lines input;
    Lines output;
  };
  const Case cases[] = {
      {{}, {}},
      {{"word", ""}, {"  write \"word\" & CrLf", "  write \"\" & CrLf"}},
      // Quotes are copied as they are: the statement is no longer a well-formed string.
      {{"say \"hi\""}, {"  write \"say \"hi\"\" & CrLf"}},
      {{"  indented  ", "\xCF\xF0\xE8\xE2\xE5\xF2"}, {"  write \"  indented  \" & CrLf", "  write \"\xCF\xF0\xE8\xE2\xE5\xF2\" & CrLf"}},
  };
  for (const Case& c : cases) EXPECT_EQ(GenerateWriteStatements(c.input), c.output);
}

}  // namespace
}  // namespace zelta
