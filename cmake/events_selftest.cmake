# The event check on a fixture: a public raisable member and an accessor returning a raisable event
# are reported; owned events, sinks, private members and marked state fields are not.
# Usage: cmake -DROOT=<scratch dir> -P events_selftest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/events.cmake)
file(REMOVE_RECURSE "${ROOT}")
file(WRITE "${ROOT}/lib/a.h" "#pragma once
class A {
public:
    ::Engine::Event<int> Changed;
    ::Engine::Event<>& Opened() { return _opened; }
    ::Engine::OwnedEvent<A, int> Fine;
    ::Engine::EventSink<>& Closed() { return _closed; }
private:
    ::Engine::Event<> _opened, _closed;
    struct S {
        ::Engine::Event<> done;  // raised by the holder
    };
};
")
tw_layer(lib DIR "${ROOT}/lib")
tw_check_events("${ROOT}")
