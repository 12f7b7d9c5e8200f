# Layers: each folder is a library that sees only its own headers and those of the libraries
# it links. A library's include root holds one link, named after its folder, to the folder
# itself, so `#include "sim/TimeManager.h"` resolves only in a library that links sim; an
# include that runs up a layer (or across to a folder not linked) does not build.
#
# chartbound_layer(<target> <folder> [PUBLIC|PRIVATE deps...])
function(chartbound_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A subsystem or shell folder: every .cpp of the folder, its own include root, the listed
# libraries it uses, and the warnings.
function(chartbound_folder_library target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${target}/*.cpp)
  add_library(${target} STATIC ${sources})
  chartbound_layer(${target} ${target})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE chartbound_warnings)
endfunction()
