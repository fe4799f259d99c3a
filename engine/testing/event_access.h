#pragma once
// For tests that stand in for an event's owner (a platform callback, a vendor SDK, a frame that
// would take many steps to reach): raises an EventSink as its owner would. Only test binaries link
// this folder, so game code cannot reach it.
#include <utility>

#include "engine/core/base/event.h"

namespace Engine::Testing {

struct EventAccess {
    template <class... Args, class... CallArgs>
    static void Raise(EventSink<Args...>& event, CallArgs&&... args) {
        event.Raise(std::forward<CallArgs>(args)...);
    }
};

template <class... Args, class... CallArgs>
void RaiseAsOwner(EventSink<Args...>& event, CallArgs&&... args) {
    EventAccess::Raise(event, std::forward<CallArgs>(args)...);
}

}  // namespace Engine::Testing
