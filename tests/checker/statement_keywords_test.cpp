// The checker's keyword table is the Interpreter's, so an unknown keyword is one the dispatcher
// cannot run.
#include "checker/statement_keywords.h"

#include <gtest/gtest.h>

#include "interpreter/core/statement_dispatch.h"

namespace zelta {
namespace {

TEST(CheckerKeywords, AreTheDispatchersKeywords) {
  const std::vector<std::string_view> checker(kStatementKeywords.begin(), kStatementKeywords.end());
  EXPECT_EQ(checker, StatementKeywords());
}

}  // namespace
}  // namespace zelta
