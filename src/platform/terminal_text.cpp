#include "platform/terminal_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "text/cp1251_codec.h"

namespace zelta {
namespace {

// The terminal's charset, or nullptr for UTF-8 (the plain C locale's ASCII counts as UTF-8, as
// terminals today are). Asked of the C library at every crossing, as the locale may change
// between two; UTF-8, the usual answer, is compared first.
const char* OtherTerminalCharset() {
  const char* codeset = nl_langinfo(CODESET);
  for (const char* utf8 : {"UTF-8", "utf8", "ANSI_X3.4-1968", "ASCII", ""}) {
    if (std::strcmp(codeset, utf8) == 0) return nullptr;
  }
  return codeset;
}

std::string Convert(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  std::string input(text);
  char* in = input.data();
  size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      out += '?';  // a character the other side lacks
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string ToTerminalText(std::string_view cp1251) {
  const char* charset = OtherTerminalCharset();
  return charset ? Convert(cp1251, charset, "CP1251") : Cp1251ToUtf8(cp1251);
}

std::string FromTerminalText(std::string_view terminal) {
  const char* charset = OtherTerminalCharset();
  return charset ? Convert(terminal, "CP1251", charset) : Utf8ToCp1251(terminal);
}

}  // namespace zelta
