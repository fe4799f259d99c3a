# Precompiled headers: one for the standard library (every library) and one that adds GoogleTest
# (every test binary), each built once and reused by every target. Works with and without ccache
# (ccache needs sloppiness pch_defines,time_macros; CMake passes the header with -include).
option(TW_PCH "Precompiled headers for the standard library and GoogleTest" ON)

set(_tw_pch_std
    <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <exception> <functional>
    <limits> <map> <memory> <mutex> <optional> <set> <stdexcept> <string> <string_view> <type_traits>
    <unordered_map> <unordered_set> <utility> <vector>)

function(_tw_pch_targets)
  get_property(_done GLOBAL PROPERTY TW_PCH_READY)
  if(_done)
    return()
  endif()
  set_property(GLOBAL PROPERTY TW_PCH_READY ON)
  set(_stub "${PROJECT_BINARY_DIR}/tw_pch_stub.cpp")
  if(NOT EXISTS "${_stub}")
    file(WRITE "${_stub}" "// Translation unit that carries the shared precompiled headers.\n")
  endif()
  add_library(tw_pch_std OBJECT "${_stub}")
  target_precompile_headers(tw_pch_std PRIVATE ${_tw_pch_std})
  add_library(tw_pch_test OBJECT "${_stub}")
  target_link_libraries(tw_pch_test PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(tw_pch_test PRIVATE ${_tw_pch_std} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# tw_use_pch(<target> STD|TEST)
function(tw_use_pch target kind)
  if(NOT TW_PCH)
    return()
  endif()
  _tw_pch_targets()
  if(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM tw_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM tw_pch_std)
  endif()
endfunction()
