// Who made this Interpreter and its version, as the build configures them, for the about window
// and its terminal form.
#pragma once

#include <string>

namespace zelta {

// UTF-8 texts.
struct AboutDetails {
  std::string version;  // "major.minor.revision"
  std::string makerName;
  std::string makerSite;
  std::string makerMail;
};

// The details this build was configured with.
AboutDetails BuiltAboutDetails();

// The about window's caption: "Zelta" and the version.
std::string AboutCaption(const AboutDetails& details);

// The about window as lines of text, for the terminal (code page 1251).
std::string AboutText(const AboutDetails& details);

}  // namespace zelta
