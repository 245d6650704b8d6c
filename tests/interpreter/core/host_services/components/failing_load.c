/* A component library that registers and creates its object "FailingLoad.Data", whose Load
 * fails with error 5. */
#include "zelta_component.h"

static int object;

ZELTA_COMPONENT_EXPORT void* ZeltaCreateObject(const char* progId) { return &object; }
ZELTA_COMPONENT_EXPORT int ZeltaCallMethod(void* object, const char* method, ZeltaText* arguments, int count,
                                           ZeltaText* result) {
  return ZELTA_INVALID_ARGUMENT;
}
ZELTA_COMPONENT_EXPORT void ZeltaReleaseObject(void* object) {}
ZELTA_COMPONENT_EXPORT int DllRegisterServer(void) {
  return zelta_register_class("FailingLoad.Data", (const void*)&ZeltaCreateObject);
}
ZELTA_COMPONENT_EXPORT int DllUnregisterServer(void) { return zelta_unregister_class("FailingLoad.Data"); }
