#pragma once
// Awaitables for routines. All are plain values: a cached wait can be awaited again and again.
#include <functional>
#include <utility>

#include "engine/core/routine.h"

namespace Engine {

// The next frame's routine pass.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const {
        detail::RoutineWait w;
        w.kind = detail::RoutineWait::Kind::NextFrame;
        return {w};
    }
};

// n frames' routine passes later; none for n <= 0.
struct WaitForFrames {
    int frames = 1;
    struct Awaiter : detail::WaitAwaiter {
        bool await_ready() const noexcept { return wait.count <= 0; }
    };
    Awaiter operator co_await() const {
        Awaiter a;
        a.wait.kind = detail::RoutineWait::Kind::Frames;
        a.wait.count = frames;
        return a;
    }
};

// The first routine pass where the scaled time since the call reaches seconds; frozen at time
// scale 0; seconds <= 0 waits one frame.
struct WaitForSeconds {
    float seconds = 0;
    detail::WaitAwaiter operator co_await() const {
        detail::RoutineWait w;
        w.kind = detail::RoutineWait::Kind::Seconds;
        w.seconds = seconds;
        return {w};
    }
};

// The same on the real clock.
struct WaitForSecondsRealtime {
    float seconds = 0;
    detail::WaitAwaiter operator co_await() const {
        detail::RoutineWait w;
        w.kind = detail::RoutineWait::Kind::SecondsRealtime;
        w.seconds = seconds;
        return {w};
    }
};

// Tested once per routine pass, first at the next frame.
struct WaitUntil {
    std::function<bool()> predicate;
    detail::ConditionAwaiter operator co_await() const { return {predicate, true}; }
};

struct WaitWhile {
    std::function<bool()> predicate;
    detail::ConditionAwaiter operator co_await() const { return {predicate, false}; }
};

// This frame's end-of-frame step.
struct WaitForEndOfFrame {
    detail::WaitAwaiter operator co_await() const {
        detail::RoutineWait w;
        w.kind = detail::RoutineWait::Kind::EndOfFrame;
        return {w};
    }
};

// After the physics callbacks of the next fixed step.
struct WaitForFixedUpdate {
    detail::WaitAwaiter operator co_await() const {
        detail::RoutineWait w;
        w.kind = detail::RoutineWait::Kind::FixedUpdate;
        return {w};
    }
};

}  // namespace Engine
