// One include, named on the command line: the layer tests compile this with a library's
// include roots to show which headers that library can and cannot reach.
#include PROBE_HEADER
