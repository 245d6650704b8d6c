#include "platform/locale_text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <vector>

namespace zelta {
namespace {

// The character set of a named locale; empty when the C library does not know the locale.
std::string CharsetOf(const char* localeName) {
  const locale_t locale = newlocale(LC_CTYPE_MASK, localeName ? localeName : "C", nullptr);
  if (locale == nullptr) return {};
  const std::string charset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return charset;
}

bool IsUtf8(const std::string& charset) { return charset == "UTF-8" || charset == "utf8"; }

// The whole text through iconv, or nothing when a byte does not convert.
bool Convert(iconv_t converter, std::string_view text, std::string& out) {
  std::vector<char> input(text.begin(), text.end());
  std::vector<char> output(text.size() * 4 + 4);
  char* in = input.data();
  size_t inLeft = input.size();
  char* to = output.data();
  size_t toLeft = output.size();
  if (iconv(converter, &in, &inLeft, &to, &toLeft) == static_cast<size_t>(-1)) return false;
  out.assign(output.data(), output.size() - toLeft);
  return true;
}

}  // namespace

std::string LocaleTextToUtf8(std::string_view text, const char* localeName) {
  const std::string charset = CharsetOf(localeName);
  if (charset.empty() || IsUtf8(charset)) return std::string(text);
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string converted;
  const bool whole = Convert(converter, text, converted);
  iconv_close(converter);
  return whole ? converted : std::string(text);
}

}  // namespace zelta
