# ZELTA_FUZZ builds the libFuzzer programs of tests/fuzz. It needs clang 16 or later (the fuzz
# preset names clang++-16: clang 14 crashes on the code page 1251 literals of some sources).
# Every target is then compiled with the fuzzer's coverage and the address and
# undefined-behaviour sanitizers, so that a fault in the toolchain's code stops the fuzzer. The
# sources silence some GCC warnings by name; clang does not know every one of those names.
option(ZELTA_FUZZ "Build the libFuzzer programs of tests/fuzz (clang)" OFF)

if(ZELTA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZELTA_FUZZ needs clang: cmake --preset fuzz")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -Wno-unknown-warning-option)
  add_link_options(-fsanitize=address,undefined)
endif()
