/*
 * Replaces, in list order, each public name and then each name of the running call in the piece,
 * tracking whether the piece may still be computed as a number.
 */
#include "interpreter/core/variables/substitution.h"

namespace zelta {
namespace {

bool SubstituteScope(const VariableList& variables, Piece& piece, const RegionalSettings& settings, bool numeric) {
  for (const VariableRecord& variable : variables) {
    if (variable.name.empty() || !piece.MayHold(variable.name[0])) continue;
    const bool changed = piece.Replace(variable);
    // Once false it stays false; only a variable that changed the piece is asked whether it holds
    // a number.
    if (changed && numeric) numeric = variable.HoldsNumber(settings);
  }
  return numeric;
}

}  // namespace

bool SubstituteVariables(const VariableList& publics, const VariableList& frame, Piece& piece,
                         const RegionalSettings& settings) {
  const bool numeric = SubstituteScope(publics, piece, settings, true);
  return SubstituteScope(frame, piece, settings, numeric);
}

}  // namespace zelta
