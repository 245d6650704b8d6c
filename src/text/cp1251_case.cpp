/*
 * Case operations over whole texts, each byte mapped on its own through UpperChar or LowerChar, so
 * a result always has the length of its input.
 */
#include "text/cp1251_case.h"

namespace zelta {

// A byte is lower case exactly when upper-casing changes it: 'a' and ё are, digits and capitals
// are not.
bool IsLowerLetter(char c) { return UpperChar(c) != c; }

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerChar(c);
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

// upperPrefix is compared as given, so it must already be upper case: "main" starts with "MA" but
// not with "ma".
bool StartsWithUpper(std::string_view text, std::string_view upperPrefix) {
  if (text.size() < upperPrefix.size()) return false;
  for (size_t i = 0; i < upperPrefix.size(); ++i)
    if (UpperChar(text[i]) != upperPrefix[i]) return false;
  return true;
}

}  // namespace zelta
