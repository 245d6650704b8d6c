// The local time of day, as the random numbers mix it in.
#pragma once

namespace zelta {

// Seconds since local midnight with their fraction, as a single-precision number.
float SecondsSinceMidnight();

}  // namespace zelta
