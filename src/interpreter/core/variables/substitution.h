// The variables of a value substituted into a piece: the public variables in the order they were
// declared, then those of the running call. Each name replaces its occurrences in the text as the
// names before it have left it, so a value inserted by one name may hold the next name.
#pragma once

#include "interpreter/core/variables/piece.h"
#include "interpreter/core/variables/variable_store.h"
#include "text/regional_settings.h"

namespace zelta {

// Substitutes both scopes into the piece; true while every value that changed it holds a number
// (a piece that stays numeric is then computed).
bool SubstituteVariables(const VariableList& publics, const VariableList& frame, Piece& piece,
                         const RegionalSettings& settings);

}  // namespace zelta
