/* Zelta component libraries: the C interface between a Zelta program and a library attached with
 * USE and called with RUN.
 *
 * A component library is a shared object named "<Name>.dll" that lies beside the program. It
 * exports the five entries below. `USE Name` creates the object whose programmatic identifier is
 * "Name.Data" and calls its method `Load`; `RUN Name, command, p1, ..., p5` calls its method
 * `Command` with six texts. Texts are code page 1251 bytes (0x00 included), passed by reference.
 *
 * Registration: DllRegisterServer writes "programmatic identifier -> library path" into the
 * component registry, a folder of small files under $XDG_DATA_HOME/zelta/components/ (by default
 * ~/.local/share/zelta/components/); DllUnregisterServer removes it. The helpers at the end of
 * this header do both. Include this header before any system header, or define _GNU_SOURCE.
 */
#ifndef ZELTA_COMPONENT_H
#define ZELTA_COMPONENT_H

#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif

#include <dlfcn.h>
#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZELTA_COMPONENT_EXPORT __attribute__((visibility("default")))

/* Error numbers a method returns. */
#define ZELTA_OK 0
#define ZELTA_INVALID_ARGUMENT 5
#define ZELTA_NO_SUCH_METHOD 438

/* A text passed by reference. The host owns the bytes; a library reads `data` and `length` and
 * replaces the text only through zelta_text_assign. */
typedef struct ZeltaText ZeltaText;
struct ZeltaText {
  const char* data;
  size_t length;
  void (*assign)(ZeltaText* self, const char* data, size_t length);
  void* host;
};

/* The object for a programmatic identifier such as "Calc.Data" (ASCII case ignored); NULL when the
 * library has no class of that name. */
typedef void* (*ZeltaCreateObjectEntry)(const char* progId);
/* Calls a method by name (ASCII case ignored) with `count` texts; the method's result goes into
 * `result`. Returns ZELTA_OK or an error number. */
typedef int (*ZeltaCallMethodEntry)(void* object, const char* method, ZeltaText* arguments, int count,
                                    ZeltaText* result);
/* Frees an object made by ZeltaCreateObject. */
typedef void (*ZeltaReleaseObjectEntry)(void* object);

#define ZELTA_CREATE_OBJECT "ZeltaCreateObject"
#define ZELTA_CALL_METHOD "ZeltaCallMethod"
#define ZELTA_RELEASE_OBJECT "ZeltaReleaseObject"

static inline void zelta_text_assign(ZeltaText* text, const char* data, size_t length) {
  text->assign(text, data, length);
}

static inline void zelta_text_assign_string(ZeltaText* text, const char* zeroTerminated) {
  text->assign(text, zeroTerminated, strlen(zeroTerminated));
}

/* ---- The component registry ---- */

/* The registry folder, without a trailing "/". Returns 0, or -1 when it does not fit. */
static inline int zelta_registry_folder(char* buffer, size_t size) {
  const char* data = getenv("XDG_DATA_HOME");
  int written;
  if (data && data[0] == '/')
    written = snprintf(buffer, size, "%s/zelta/components", data);
  else
    written = snprintf(buffer, size, "%s/.local/share/zelta/components", getenv("HOME") ? getenv("HOME") : "");
  return written < 0 || (size_t)written >= size ? -1 : 0;
}

/* The registry file of a programmatic identifier: ASCII letters lower-cased, letters, digits, ".",
 * "-" and "_" kept, every other byte written as "%XX". Returns 0, or -1 when it does not fit. */
static inline int zelta_registry_entry(const char* progId, char* buffer, size_t size) {
  static const char hex[] = "0123456789ABCDEF";
  size_t at;
  if (zelta_registry_folder(buffer, size) != 0) return -1;
  at = strlen(buffer);
  if (at + 1 >= size) return -1;
  buffer[at++] = '/';
  for (; *progId; ++progId) {
    const unsigned char c = (unsigned char)*progId;
    if (at + 4 >= size) return -1;
    if (c >= 'A' && c <= 'Z') {
      buffer[at++] = (char)(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_') {
      buffer[at++] = (char)c;
    } else {
      buffer[at++] = '%';
      buffer[at++] = hex[c >> 4];
      buffer[at++] = hex[c & 15];
    }
  }
  buffer[at] = '\0';
  return 0;
}

/* Creates every missing folder of the path up to its last "/". */
static inline int zelta_make_folders(const char* file) {
  char path[4096];
  char* slash;
  if (strlen(file) >= sizeof path) return -1;
  strcpy(path, file);
  for (slash = strchr(path + 1, '/'); slash; slash = strchr(slash + 1, '/')) {
    *slash = '\0';
    if (mkdir(path, 0755) != 0 && errno != EEXIST) return -1;
    *slash = '/';
  }
  return 0;
}

/* Records that the library holding `anySymbol` (a function or variable of that library) serves
 * `progId`. Returns 0 on success. */
static inline int zelta_register_class(const char* progId, const void* anySymbol) {
  Dl_info info;
  char entry[4096];
  FILE* file;
  if (!dladdr(anySymbol, &info) || !info.dli_fname) return -1;
  if (zelta_registry_entry(progId, entry, sizeof entry) != 0 || zelta_make_folders(entry) != 0) return -1;
  file = fopen(entry, "w");
  if (!file) return -1;
  fprintf(file, "%s\n", info.dli_fname);
  return fclose(file) == 0 ? 0 : -1;
}

/* Removes the registration of `progId`. Returns 0 when none is left. */
static inline int zelta_unregister_class(const char* progId) {
  char entry[4096];
  if (zelta_registry_entry(progId, entry, sizeof entry) != 0) return -1;
  return remove(entry) == 0 || errno == ENOENT ? 0 : -1;
}

#ifdef __cplusplus
}
#endif

#endif
