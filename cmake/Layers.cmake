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

# A folder above the platform: every .cpp of the folder, its own include root, the listed
# libraries it uses, and the warnings. Links are PRIVATE: a library sees the headers of what
# it names here and nothing of what those link in turn, so every folder names all it uses
# (docs/ARCHITECTURE.md lists the sideways pairs that are allowed).
function(chartbound_folder_library target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${target}/*.cpp)
  add_library(${target} STATIC ${sources})
  chartbound_layer(${target} ${target})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} chartbound_warnings)
endfunction()
