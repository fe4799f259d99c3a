#include "engine/core/network_reachability.h"

#include "engine/core/base/statics.h"

namespace Engine {

namespace {
NetworkReachability& Current() {
    static auto* value = [] {
        auto* created = new NetworkReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        Statics::Register([created] { *created = NetworkReachability::ReachableViaLocalAreaNetwork; });
        return created;
    }();
    return *value;
}
}  // namespace

NetworkReachability Network::internetReachability() {
    return Current();
}
void Network::set_internetReachability(NetworkReachability value) {
    Current() = value;
}

}  // namespace Engine
