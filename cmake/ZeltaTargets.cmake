# Helpers shared by every target of the toolchain.

option(ZELTA_WARNINGS_AS_ERRORS "Fail the build on a warning in our own code" OFF)

# Warnings for our own code; errors with ZELTA_WARNINGS_AS_ERRORS (as in continuous integration).
# GCC 12 at -O3 reports false positives inside the standard library's strings wherever they are
# inlined: copies of one-character texts taken for overlapping ones (-Wrestrict) and strings of
# tables of aggregates taken for uninitialised (-Wmaybe-uninitialized). Release builds with that
# compiler leave both warnings to the default build, which still turns them into errors.
function(zelta_warnings target)
  set(gcc12_release "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter
    "$<${gcc12_release}:-Wno-restrict;-Wno-maybe-uninitialized>")
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${ZELTA_WARNINGS_AS_ERRORS})
endfunction()

# A library or program of src/: its folder is its module. The layering check (below) allows its
# sources to include the headers of its own folder and of the modules it links, nothing else. A
# module of headers only is an INTERFACE library; its headers are compiled with their users.
function(zelta_module target)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    zelta_warnings(${target})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZELTA_MODULES ${target})
endfunction()

# A program of the toolchain folder, written there under its system name (build.exe, zte.exe, ...).
function(zelta_toolchain_program target file_name)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${file_name}
    SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${ZELTA_TOOLCHAIN_DIR})
  zelta_module(${target})
endfunction()

# The modules that `target` links, directly or through others, as a list in `out`.
function(zelta_linked_modules target out)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      foreach(link IN LISTS links)
        if(TARGET ${link} AND NOT link IN_LIST seen)
          list(APPEND seen ${link})
          list(APPEND pending ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes one line per module, "folder|allowed folder;allowed folder;...", and checks at every
# build that each source of src/ includes only headers of its own module and of the modules it
# links, and that Qt and ui/ headers are included only from ui/ and app/ folders.
function(zelta_check_layering)
  get_property(modules GLOBAL PROPERTY ZELTA_MODULES)
  set(table "")
  foreach(module IN LISTS modules)
    get_target_property(folder ${module} SOURCE_DIR)
    zelta_linked_modules(${module} linked)
    set(allowed ${folder})
    foreach(link IN LISTS linked)
      if(link IN_LIST modules)
        get_target_property(link_folder ${link} SOURCE_DIR)
        list(APPEND allowed ${link_folder})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    string(APPEND table "${folder}|${allowed}\n")
  endforeach()
  set(table_file ${CMAKE_BINARY_DIR}/zelta_layering.txt)
  file(WRITE ${table_file} "${table}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/zelta_layering.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTABLE=${table_file} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake
    DEPENDS ${sources} ${table_file} ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake
    COMMENT "Checking the includes against the module layering"
    VERBATIM)
  add_custom_target(zelta_layering ALL DEPENDS ${stamp})
endfunction()
