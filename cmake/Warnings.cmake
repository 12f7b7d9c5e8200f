# One place for the warning flags every target of ours uses.
add_library(chartbound_warnings INTERFACE)
target_compile_options(chartbound_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion -Wno-sign-conversion)
if(CHARTBOUND_WERROR)
  target_compile_options(chartbound_warnings INTERFACE -Werror)
endif()

# GCC 12 in the optimised build reports a false -Wrestrict inside <string>'s copy when a
# literal is put before a std::string (a known false positive of that compiler). It is
# silenced in the files where it arises, and only for GCC 12; every other warning stays.
# Called once every folder has been added.
function(chartbound_quiet_gcc12_restrict)
  if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
          AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13))
    return()
  endif()
  # The folders this configuration added (the desktop's tools are not there without it).
  set(added "")
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND added ${subdirs})
    list(APPEND pending ${subdirs})
  endwhile()
  foreach(file ${ARGN})
    get_filename_component(dir ${file} DIRECTORY)
    if(${CMAKE_SOURCE_DIR}/${dir} IN_LIST added AND EXISTS ${CMAKE_SOURCE_DIR}/${file})
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}
        PROPERTIES COMPILE_OPTIONS -Wno-restrict)
    endif()
  endforeach()
endfunction()
