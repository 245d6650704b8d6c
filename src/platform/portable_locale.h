// The C library's portable locale ("C", "POSIX", "C.UTF-8", ...): the one without regional
// formats of its own, where the programs keep their own defaults.
#pragma once

namespace zelta {

// True for the name of the portable locale, as setlocale reports it; also for no name at all.
bool IsPortableLocale(const char* name);

}  // namespace zelta
