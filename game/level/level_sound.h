#pragma once
// RaiseIfEnabled: raises an optional sound event when it is enabled and bound.
#include "game/weapons/audio_simulator.h"
#include "studio/core/optional.h"

namespace Game::Scripts::Runtime::Level {

inline void RaiseIfEnabled(::Tarnwick::Core::Runtime::Optional<AudioEventReference>& sound) {
    if (sound.Enabled && sound.Value.HasReference()) sound.Value.Invoke();
}

}  // namespace Game::Scripts::Runtime::Level
