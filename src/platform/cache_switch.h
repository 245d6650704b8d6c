// ZELTA_NO_CACHE=1 turns off every cache of the Interpreter (files kept open, remembered
// look-ups), so that a run without them can be compared with a run with them.
#pragma once

namespace zelta {

bool CachesEnabled();

}  // namespace zelta
