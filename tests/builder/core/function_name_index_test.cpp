// The function name index and the call replacement built on it, against plain reference rules:
// hand-picked cases, then many generated name tables and lines (prefixes of one another, both
// cases, Cyrillic letters, repeated and empty names).
#include "builder/core/function_name_index.h"

#include <gtest/gtest.h>

#include <random>

#include "builder/core/keyword_prefix.h"
#include "builder/core/linker.h"
#include "support/temp_folder.h"
#include "text/cp1251_case.h"
#include "text/trim.h"

namespace zelta {
namespace {

// The rule as written: the last name in order that the upper-cased text starts with.
std::optional<size_t> ReferenceLastName(const std::vector<std::string>& names, std::string_view text) {
  const std::string upper = ToUpper(text);
  std::optional<size_t> last;
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && upper.starts_with(names[i])) last = i;
  return last;
}

// The call replacement as written: the function name at the start of the line, or of the
// right-hand side of an "=" that comes before any double quote, becomes "$" and its code.
std::string ReferenceReplace(const std::vector<FunctionCodeRecord>& table, const std::string& entry) {
  const size_t equals = entry.find('=');
  const size_t quote = entry.find('"');
  const bool assignment = equals != std::string::npos && (quote == std::string::npos || equals < quote);
  const size_t headLength = assignment ? equals + 1 : 0;
  const std::string_view rhs = Trim(std::string_view(entry).substr(headLength));
  std::vector<std::string> names;
  for (const FunctionCodeRecord& record : table) names.push_back(record.name);
  const std::optional<size_t> winner = ReferenceLastName(names, rhs);
  if (!winner) return entry;
  return std::string(Trim(std::string_view(entry).substr(0, headLength))) + "$" + table[*winner].code +
         std::string(rhs.substr(table[*winner].name.size()));
}

FunctionNameIndex IndexOf(const std::vector<std::string>& names) {
  return FunctionNameIndex(std::vector<std::string_view>(names.begin(), names.end()));
}

TEST(FunctionNameIndex, FindsTheLastNameThatBeginsTheText) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::string text;
    std::optional<size_t> found;
  };
  const Case cases[] = {
      {"no names", {}, "PRINT", std::nullopt},
      {"the whole text", {"PRINT"}, "PRINT", 0},
      {"small letters", {"PRINT"}, "print 1", 0},
      {"a longer text than any name", {"P"}, "PRINTALL", 0},
      {"a shorter text than the name", {"PRINTALL"}, "PRINT", std::nullopt},
      {"the later of two prefixes", {"PRINT", "PRINTALL"}, "PrintAll 1", 1},
      {"the later even when shorter", {"PRINTALL", "PRINT"}, "PRINTALL 1", 1},
      {"a repeated name: its last header", {"SHOW", "OTHER", "SHOW"}, "show", 2},
      {"an empty name never matches", {""}, "x", std::nullopt},
      {"the empty text", {"A"}, "", std::nullopt},
      {"not at the start", {"ALL"}, "PRINTALL", std::nullopt},
      {"Cyrillic in both cases", {test::Cp("ПЕЧАТЬ")}, test::Cp("печать 1"), 0},
      {"Ё and ё", {test::Cp("ЁЖ")}, test::Cp("ёж"), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IndexOf(c.names).LastNameStarting(c.text), c.found) << c.what;
    EXPECT_EQ(ReferenceLastName(c.names, c.text), c.found) << c.what << " (reference)";
  }
}

// Random names that are often prefixes of one another, and lines that start with them.
class NameGenerator {
 public:
  explicit NameGenerator(unsigned seed) : random_(seed) {}

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    const size_t count = Below(40);
    for (size_t i = 0; i < count; ++i) {
      if (!names.empty() && Below(2) == 0)
        names.push_back(ToUpper(Pick(names) + Word(Below(3))));  // a longer or the same name
      else
        names.push_back(ToUpper(Word(Below(6))));  // possibly empty
    }
    return names;
  }

  // A line starting with a name (case changed at random), or with anything.
  std::string Line(const std::vector<std::string>& names) {
    std::string start = !names.empty() && Below(4) != 0 ? Pick(names) : Word(1 + Below(5));
    for (char& c : start)
      if (Below(2) == 0) c = LowerChar(c);
    if (Below(3) == 0 && !start.empty()) start.resize(Below(start.size()));
    const char* const tails[] = {"", " 1", "X", "_2 a, b", "=", " = \"t\"", "\"=\"", " , "};
    const std::string tail = tails[Below(std::size(tails))];
    const char* const heads[] = {"", "", "X = ", "IF A = ", "MSG \"a=b\" ", "  Y=  "};
    return heads[Below(std::size(heads))] + start + tail;
  }

 private:
  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  const std::string& Pick(const std::vector<std::string>& from) { return from[Below(from.size())]; }

  std::string Word(size_t length) {
    static const std::string letters = "ABab_1" + test::Cp("ЖжЁё");
    std::string word;
    for (size_t i = 0; i < length; ++i) word += letters[Below(letters.size())];
    return word;
  }

  std::mt19937 random_;
};

TEST(FunctionNameIndex, AgreesWithTheRuleOnGeneratedNamesAndLines) {
  for (unsigned seed = 1; seed <= 500; ++seed) {
    NameGenerator generate(seed);
    const std::vector<std::string> names = generate.Names();
    const FunctionNameIndex index = IndexOf(names);
    for (int line = 0; line < 40; ++line) {
      const std::string text = generate.Line(names);
      ASSERT_EQ(index.LastNameStarting(text), ReferenceLastName(names, text)) << "seed " << seed << ": " << text;
    }
  }
}

TEST(CallReplacer, AgreesWithTheRuleOnGeneratedNamesAndLines) {
  for (unsigned seed = 1; seed <= 500; ++seed) {
    NameGenerator generate(seed);
    std::vector<FunctionCodeRecord> table;
    for (const std::string& name : generate.Names())
      table.push_back({name, "<" + std::to_string(table.size() + 1) + ">"});
    std::vector<std::string> names;
    for (const FunctionCodeRecord& record : table) names.push_back(record.name);
    const CallReplacer calls(table);
    for (int line = 0; line < 40; ++line) {
      std::string entry = generate.Line(names);
      const std::string expected = ReferenceReplace(table, entry);
      calls.Replace(entry);
      ASSERT_EQ(entry, expected) << "seed " << seed;
    }
  }
}

// Every byte against every kind of keyword character: the byte test agrees with upper-casing.
TEST(KeywordPrefix, AgreesWithUpperCasingForEveryByte) {
  for (const char keywordChar : std::string("AZaz #$=1")) {
    if (keywordChar >= 'a' && keywordChar <= 'z') continue;  // keywords are written in capitals
    for (int byte = 0; byte < 256; ++byte) {
      const std::string text(1, static_cast<char>(byte));
      const std::string keyword(1, keywordChar);
      EXPECT_EQ(StartsWithKeyword(text, keyword), StartsWithUpper(text, keyword)) << byte << " " << keywordChar;
    }
  }
}

TEST(KeywordPrefix, WholeKeywordsAndWords) {
  struct Case {
    std::string text;
    std::string keyword;
    bool starts;
    bool is;
  };
  const Case cases[] = {
      {"function Main", "FUNCTION", true, false},
      {"FuNcTiOn", "FUNCTION", true, true},
      {"FUNCTIO", "FUNCTION", false, false},
      {"if x", "IF ", true, false},
      {"ifx", "IF ", false, false},
      {"#include a", "#INCLUDE", true, false},
      {"", "SET", false, false},
      {"set", "SET", true, true},
      {"sets", "SET", true, false},
      {test::Cp("сет"), "SET", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartsWithKeyword(c.text, c.keyword), c.starts) << c.text;
    EXPECT_EQ(IsKeyword(c.text, c.keyword), c.is) << c.text;
  }
}

}  // namespace
}  // namespace zelta
