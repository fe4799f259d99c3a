/*
 * Keeps one shared reachability value, which the getter copies out and the setter overwrites
 * through the same reference.
 */
#include "engine/core/network_reachability.h"

#include "engine/core/base/tagged_static.h"

namespace Engine {

namespace {
struct CurrentTag;
// Assigns the same value the factory in Current starts with, so change both together.
void Connected(NetworkReachability& value) {
    value = NetworkReachability::ReachableViaLocalAreaNetwork;
}
NetworkReachability& Current() {
    return TaggedStatic<NetworkReachability, CurrentTag>(
        [] { return new NetworkReachability(NetworkReachability::ReachableViaLocalAreaNetwork); },
        &Connected);
}
}  // namespace

NetworkReachability Network::internetReachability() {
    return Current();
}
void Network::set_internetReachability(NetworkReachability value) {
    Current() = value;
}

}  // namespace Engine
