// A project as one file per function and back. The split writes every FUNCTION ... ENDFUNC stretch
// of a document into "<name>.ztf" and the function list "<list>.ztfs" that names those files in
// order; the assembly joins the files that a list names into the project source beside the list.
// Functions are found by the words FUNCTION and ENDFUNC alone, in any letter case. Files are code
// page 1251 text, read with CR LF or LF and written with CR LF; paths are code page 1251.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/failure.h"

namespace zelta {

// Entries of one function list: the assembly's table has room for this many.
inline constexpr std::size_t kMaxFunctionListEntries = 1000;

// The name that a FUNCTION line declares: after the first FUNCTION (any case of a to z) and the
// blanks that follow it, up to a "(" or a blank or the end; the first character is taken even
// when it is "(". A line without FUNCTION is read from its eighth character on.
std::string FunctionNameOfLine(std::string_view line);

// The project that the assembly of a list writes: "prog.ztfs" gives "prog.ztc"; a name that does
// not end with ".ztfs" (in any case) gets ".ztc" appended.
std::string AssembledProjectName(std::string_view listName);

// Writes the function list `listName` and one function file per function into `folder` (empty, or
// ending with a separator). Stops at the first failure; the files written before it stay. A
// function name that is no file name (empty, or holding "/", "\" or a NUL) is a failure naming
// its line, so nothing is ever written outside the folder. A document with more functions than a
// list holds is refused before anything is written.
Result<> SplitIntoFunctions(const std::vector<std::string>& lines, std::string_view folder, std::string_view listName);

// Joins the files that the list `folder` + `listName` names, in order, into the project beside it
// and gives that project's path. An entry without a folder is read from the list's folder; empty
// and blank lines name no file and are skipped. A list of more than kMaxFunctionListEntries
// entries is refused before the project is written. Stops at the first failure; the project then
// holds the functions copied before it.
Result<std::string> AssembleFromFunctions(std::string_view folder, std::string_view listName);

}  // namespace zelta
