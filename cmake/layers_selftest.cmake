# The layer check on a two-library fixture: "high" depends on "low"; low's upward include is
# reported, high's downward includes (source and test) are not.
# Usage: cmake -DROOT=<scratch dir> -P layers_selftest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
file(REMOVE_RECURSE "${ROOT}")
file(WRITE "${ROOT}/low/a.h" "#pragma once\n#include \"high/b.h\"\n#include <vector>\n")
file(WRITE "${ROOT}/low/a.cpp" "#include \"low/a.h\"\n")
file(WRITE "${ROOT}/high/b.h" "#pragma once\n#include \"low/a.h\"\n")
file(WRITE "${ROOT}/high/b_test.cpp" "#include \"high/b.h\"\n#include \"low/a.h\"\n")
tw_layer(low DIR "${ROOT}/low")
tw_layer(high DIR "${ROOT}/high" DEPS low)
tw_check_layers("${ROOT}")
