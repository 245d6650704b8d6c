/*
 * Reads the realtime clock, breaks its whole seconds into local time, and sums hours, minutes,
 * seconds and the nanosecond fraction into seconds since local midnight.
 */
#include "interpreter/core/time_of_day.h"

#include <ctime>

namespace zelta {

float SecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // Example: 01:02:03.5 gives 3723.5. The sum is made in double and narrowed at the end; near
  // 86400 a float steps by about 0.0078 s.
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return static_cast<float>(seconds + now.tv_nsec / 1e9);
}

}  // namespace zelta
