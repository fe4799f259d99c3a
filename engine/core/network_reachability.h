#pragma once
// The device's internet reachability, as the platform reports it. Headless it is what the run or a
// test sets (local network by default). Main thread.
#include <cstdint>

#include "engine/core/enum_type.h"

namespace Engine {

enum class NetworkReachability : std::int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};
ENGINE_ENUM(NetworkReachability, "Engine.NetworkReachability", "Engine", NotReachable,
            ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

struct Network {
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability value);
    static bool IsReachable() { return internetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace Engine
