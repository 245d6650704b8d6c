// A command line cut into the program and its arguments by the rules that programs of the system
// use: blanks and tabs separate, double quotes group, backslashes escape only before a quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelta {

// The program name first (quotes group it; backslashes in it are kept as written), then the
// arguments. An empty or blank command line gives no words.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace zelta
