/*
 * Records haptic requests in one HapticsState held by Statics, so callers share the switch and
 * both lists, and Statics::ResetAll() puts them back to their defaults.
 */
#include "engine/haptics/haptics.h"

#include "engine/core/base/statics.h"
#include "engine/core/type_of.h"

namespace Engine {

namespace {
struct HapticsState {
    bool active = true;
    std::vector<HapticTypes> requested;
    std::vector<HapticTypes> played;
};
HapticsState& State() {
    return Statics::Instance<HapticsState>();
}
}  // namespace

void Haptics::Play(HapticTypes preset) {
    HapticsState& state = State();
    state.requested.push_back(preset);
    // None counts as a request but never as played. The switch is read at the time of the call, so
    // turning it on later does not replay earlier requests.
    if (state.active && preset != HapticTypes::None) state.played.push_back(preset);
}

bool Haptics::HapticsActive() {
    return State().active;
}
void Haptics::SetHapticsActive(bool active) {
    State().active = active;
}
const std::vector<HapticTypes>& Haptics::Requested() {
    return State().requested;
}
const std::vector<HapticTypes>& Haptics::Played() {
    return State().played;
}

// Empties the lists but leaves the switch as it is.
void Haptics::ClearRecord() {
    State().requested.clear();
    State().played.clear();
}

void RegisterHapticsTypes() {
    RegisterTypesOf<HapticTypes>();
}

}  // namespace Engine
