/* Calc: the sample component library. Built as Calc.dll; its class is "Calc.Data".
 *
 *   USE Calc                       -> "Calc 1.0"
 *   RUN Calc, ADD, 1, 2            -> "3"     (whole numbers, up to five; empty ones left out)
 *   RUN Calc, SUB, 7, 2, 1         -> "4"     (the first, less each further one)
 *   RUN Calc, MUL, 2, 3, 4         -> "24"
 *   RUN Calc, DIV, 7, 2            -> "3"     (division by 0 fails: error 5)
 *   RUN Calc, JOIN, a, b, c        -> "abc"   (texts joined as they are)
 *   RUN Calc, COUNT                -> how many commands this object has run before, "0" at first
 *
 * Every command also writes "done" into its first parameter, which the host drops. An unknown
 * command fails with error 5.
 */
#include "zelta_component.h"

#include <ctype.h>
#include <stdint.h>

typedef struct CalcObject {
  long long commands;
} CalcObject;

static const char kClassName[] = "Calc.Data";

static int EqualsIgnoringCase(const char* a, const char* b, size_t length) {
  size_t i;
  if (strlen(b) != length) return 0;
  for (i = 0; i < length; ++i)
    if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i])) return 0;
  return 1;
}

/* A whole number of a parameter. Returns 0 on success. */
static int ReadNumber(const ZeltaText* text, long long* number) {
  char digits[32];
  char* end;
  if (text->length >= sizeof digits) return -1;
  memcpy(digits, text->data, text->length);
  digits[text->length] = '\0';
  errno = 0;
  *number = strtoll(digits, &end, 10);
  return errno == 0 && *end == '\0' ? 0 : -1;
}

static void SetNumber(ZeltaText* result, long long number) {
  char digits[32];
  snprintf(digits, sizeof digits, "%lld", number);
  zelta_text_assign_string(result, digits);
}

/* One step of a command's fold over its numbers; fails with an error number. */
typedef int (*Arithmetic)(long long* total, long long number);

static int Add(long long* total, long long number) {
  *total += number;
  return ZELTA_OK;
}

static int Subtract(long long* total, long long number) {
  *total -= number;
  return ZELTA_OK;
}

static int Multiply(long long* total, long long number) {
  *total *= number;
  return ZELTA_OK;
}

static int Divide(long long* total, long long number) {
  if (number == 0) return ZELTA_INVALID_ARGUMENT;
  *total /= number;
  return ZELTA_OK;
}

static const struct {
  const char* name;
  Arithmetic run;
} kArithmetic[] = {{"ADD", Add}, {"SUB", Subtract}, {"MUL", Multiply}, {"DIV", Divide}};

/* The first given number, then each further one applied in turn; empty parameters are left out. */
static int RunArithmetic(Arithmetic run, ZeltaText* parameters, ZeltaText* result) {
  long long total = 0, number;
  int i, given = 0, status = ZELTA_OK;
  for (i = 0; i < 5 && status == ZELTA_OK; ++i) {
    if (parameters[i].length == 0) continue;
    if (ReadNumber(&parameters[i], &number) != 0) return ZELTA_INVALID_ARGUMENT;
    if (given++ == 0)
      total = number;
    else
      status = run(&total, number);
  }
  if (status == ZELTA_OK) SetNumber(result, total);
  return status;
}

static int Join(ZeltaText* parameters, ZeltaText* result) {
  char joined[4096];
  size_t length = 0;
  int i;
  for (i = 0; i < 5; ++i) {
    if (length + parameters[i].length > sizeof joined) return ZELTA_INVALID_ARGUMENT;
    memcpy(joined + length, parameters[i].data, parameters[i].length);
    length += parameters[i].length;
  }
  zelta_text_assign(result, joined, length);
  return ZELTA_OK;
}

static int Command(CalcObject* calc, ZeltaText* arguments, int count, ZeltaText* result) {
  ZeltaText* parameters = arguments + 1;
  size_t i;
  int status = ZELTA_INVALID_ARGUMENT;
  if (count != 6) return ZELTA_INVALID_ARGUMENT;
  for (i = 0; i < sizeof kArithmetic / sizeof kArithmetic[0]; ++i)
    if (EqualsIgnoringCase(arguments[0].data, kArithmetic[i].name, arguments[0].length))
      status = RunArithmetic(kArithmetic[i].run, parameters, result);
  if (EqualsIgnoringCase(arguments[0].data, "JOIN", arguments[0].length)) status = Join(parameters, result);
  if (EqualsIgnoringCase(arguments[0].data, "COUNT", arguments[0].length)) {
    SetNumber(result, calc->commands);
    status = ZELTA_OK;
  }
  if (status == ZELTA_OK) {
    ++calc->commands;
    zelta_text_assign_string(&parameters[0], "done");
  }
  return status;
}

ZELTA_COMPONENT_EXPORT void* ZeltaCreateObject(const char* progId) {
  if (!EqualsIgnoringCase(progId, kClassName, strlen(progId))) return NULL;
  return calloc(1, sizeof(CalcObject));
}

ZELTA_COMPONENT_EXPORT int ZeltaCallMethod(void* object, const char* method, ZeltaText* arguments, int count,
                                           ZeltaText* result) {
  if (EqualsIgnoringCase(method, "Load", strlen(method))) {
    zelta_text_assign_string(result, "Calc 1.0");
    return ZELTA_OK;
  }
  if (EqualsIgnoringCase(method, "Command", strlen(method))) return Command((CalcObject*)object, arguments, count, result);
  return ZELTA_NO_SUCH_METHOD;
}

ZELTA_COMPONENT_EXPORT void ZeltaReleaseObject(void* object) { free(object); }

ZELTA_COMPONENT_EXPORT int DllRegisterServer(void) {
  return zelta_register_class(kClassName, (const void*)&ZeltaCreateObject) == 0 ? 0 : 1;
}

ZELTA_COMPONENT_EXPORT int DllUnregisterServer(void) { return zelta_unregister_class(kClassName) == 0 ? 0 : 1; }
