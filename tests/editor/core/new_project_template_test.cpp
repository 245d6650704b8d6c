// The new project's text, its caret, and how a fresh template is told.
#include <gtest/gtest.h>

#include "editor/core/new_project_template.h"
#include "support/temp_folder.h"

namespace zelta {
namespace {

using test::Cp;

std::tm Moment() {
  std::tm moment{};
  moment.tm_year = 2026 - 1900;
  moment.tm_mon = 11;
  moment.tm_mday = 3;
  moment.tm_hour = 7;
  moment.tm_min = 5;
  moment.tm_sec = 9;
  return moment;
}

TEST(NewProjectTemplate, FiveLinesWithTheCreationMomentInTheUsersFormats) {
  struct Case {
    RegionalSettings settings;
    const char* comment;
  };
  const Case cases[] = {
      {{',', " ", "%d.%m.%Y", "%H:%M:%S"}, "/*** Проект создан 03.12.2026 в 07:05:09 ***/"},
      {{'.', ",", "%m/%d/%y", "%r"}, "/*** Проект создан 12/03/26 в 07:05:09 AM ***/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewProjectTemplate(c.settings, Moment()),
              Cp(c.comment) + "\nfunction main\n\n  halt\nendfunc");
  }
  EXPECT_EQ(kTemplateCaret, (CaretPlace{3, 3}));
}

TEST(NewProjectTemplate, FreshTemplateIsRecognisedWhateverTheMomentAndLineBreak) {
  const std::string fresh = NewProjectTemplate(RegionalSettings{}, Moment());
  std::string crlf;
  for (const char c : fresh) c == '\n' ? crlf += "\r\n" : crlf += c;
  EXPECT_TRUE(IsFreshTemplate(fresh));
  EXPECT_TRUE(IsFreshTemplate(crlf));
  EXPECT_TRUE(IsFreshTemplate(Cp("/*** Проект создан x в y ***/\r\nfunction main\r\n\r\n  halt\r\nendfunc")));
  EXPECT_FALSE(IsFreshTemplate(crlf + "\r\n"));
  EXPECT_FALSE(IsFreshTemplate(Cp("/*** Проект создан x в y ***/\nfunction main\n  msg \"hi\"\n  halt\nendfunc")));
  EXPECT_FALSE(IsFreshTemplate("function main\n\n  halt\nendfunc"));
  EXPECT_FALSE(IsFreshTemplate(""));
}

}  // namespace
}  // namespace zelta
