/* A component library whose DllRegisterServer runs until BlockingRelease is called, to show that
 * the host keeps it loaded while the entry runs past the wait. */
#include "zelta_component.h"

#include <stdatomic.h>
#include <time.h>

static atomic_int released;

ZELTA_COMPONENT_EXPORT void BlockingRelease(void) { atomic_store(&released, 1); }

ZELTA_COMPONENT_EXPORT int DllRegisterServer(void) {
  const struct timespec slice = {0, 1000000};
  while (!atomic_load(&released)) nanosleep(&slice, NULL);
  return 0;
}
