# Helpers shared by every target of the toolchain.

# Warnings for our own code.
function(zelta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
endfunction()

# A program of the toolchain folder, written there under its system name (build.exe, zte.exe, ...).
function(zelta_toolchain_program target file_name)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${file_name}
    SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${ZELTA_TOOLCHAIN_DIR})
  zelta_warnings(${target})
endfunction()
