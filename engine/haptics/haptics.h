#pragma once
// Haptics: the phone's vibration presets. Play asks for a preset; it vibrates only while the global
// switch is on and the preset is not None. Nothing vibrates headless: the recorder keeps every
// request and every preset that would have vibrated, for tests and the runner's summary.
#include <vector>

#include "engine/core/enum_type.h"

namespace Engine {

enum class HapticTypes {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};
ENGINE_ENUM(HapticTypes, "Engine.HapticTypes", "Engine", None, Selection, Success, Warning, Failure,
            LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact)

class Haptics {
public:
    static void Play(HapticTypes preset);
    // The global switch (on at start).
    static bool HapticsActive();
    static void SetHapticsActive(bool active);

    // Every preset asked for, in order, switch on or off.
    static const std::vector<HapticTypes>& Requested();
    // The presets that vibrated.
    static const std::vector<HapticTypes>& Played();
    static void ClearRecord();
};

void RegisterHapticsTypes();

}  // namespace Engine
