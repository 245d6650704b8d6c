/*
 * Builds byte sets: UpperOf folds each character through UpperChar first; Of takes the bytes as
 * they are, for texts already upper-cased.
 */
#include "interpreter/core/variables/character_set.h"

#include "text/cp1251_case.h"

namespace zelta {

CharacterSet CharacterSet::UpperOf(std::string_view text) {
  CharacterSet set;
  for (const char c : text) set.Add(static_cast<unsigned char>(UpperChar(c)));
  return set;
}

CharacterSet CharacterSet::Of(std::string_view text) {
  CharacterSet set;
  for (const char c : text) set.Add(static_cast<unsigned char>(c));
  return set;
}

}  // namespace zelta
