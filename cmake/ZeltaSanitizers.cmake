# ZELTA_SANITIZE builds every target, the programs of the toolchain folder included, with the
# address sanitizer (leak detection included) and the undefined-behaviour sanitizer. A finding of
# either ends the program with a report on standard error. GCC's instrumentation makes its
# -Wmaybe-uninitialized report false positives inside the standard library (<regex>, <functional>),
# so that warning is left to the plain builds, which still turn it into an error.
option(ZELTA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

if(ZELTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
