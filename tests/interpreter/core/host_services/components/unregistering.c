/* A component library whose self-registration registers nothing: creating its object always
 * fails with 429. */
#include "zelta_component.h"

ZELTA_COMPONENT_EXPORT void* ZeltaCreateObject(const char* progId) { return NULL; }
ZELTA_COMPONENT_EXPORT int ZeltaCallMethod(void* object, const char* method, ZeltaText* arguments, int count,
                                           ZeltaText* result) {
  return ZELTA_NO_SUCH_METHOD;
}
ZELTA_COMPONENT_EXPORT void ZeltaReleaseObject(void* object) {}
ZELTA_COMPONENT_EXPORT int DllRegisterServer(void) { return 0; }
ZELTA_COMPONENT_EXPORT int DllUnregisterServer(void) { return 0; }
