# One place for the warning flags every target of ours uses.
add_library(chartbound_warnings INTERFACE)
target_compile_options(chartbound_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion -Wno-sign-conversion)
if(CHARTBOUND_WERROR)
  target_compile_options(chartbound_warnings INTERFACE -Werror)
endif()
