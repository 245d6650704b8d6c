/*
 * Builds the about details from values the build defines, and the caption and terminal text from
 * them.
 */
#include "interpreter/core/dialogs/about_details.h"

#include "text/cp1251_codec.h"

namespace zelta {

AboutDetails BuiltAboutDetails() { return {ZELTA_VERSION_TEXT, ZELTA_MAKER_NAME, ZELTA_MAKER_SITE, ZELTA_MAKER_MAIL}; }

std::string AboutCaption(const AboutDetails& details) { return "Zelta " + details.version; }

std::string AboutText(const AboutDetails& details) {
  // The parts are UTF-8, so the joined text is converted as a whole. Its lines end with CR LF.
  return Utf8ToCp1251("Zelta Interpreter\r\nАвтор: " + details.makerName + "\r\nСайт: " + details.makerSite +
                      "\r\nE-mail: " + details.makerMail);
}

}  // namespace zelta
