// The libFuzzer entry of one fuzzer: ZELTA_FUZZ_ENTRY names its entry point of fuzz_targets.h.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return zelta::fuzz::ZELTA_FUZZ_ENTRY(data, size);
}
