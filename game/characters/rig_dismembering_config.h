#pragma once
// BoneBreakConfig: the force and torque above which the physics engine breaks a joint.
// RigDismemberingConfig: those limits per bone; each value goes through ProcessConfigAction, which
// by default multiplies both limits by `multiplier`.
#include <functional>

#include "engine/core/type.h"
#include "engine/physics/joint.h"
#include "game/characters/rig_config.h"

namespace Game::Scripts::Runtime::Characters {

struct BoneBreakConfig {
    ENGINE_RECORD(BoneBreakConfig, void, "Game.Scripts.Runtime.Characters.BoneBreakConfig", "Game.Scripts")

    float breakForce = 0.0f;
    float breakTorque = 0.0f;

    static BoneBreakConfig Default() { return {500.0f, 250.0f}; }
    static BoneBreakConfig Infinity();
    void Apply(::Engine::Joint& joint) const;
    // a for t <= 0, b for t >= 1, interpolated only between (so an infinite limit never gives NaN).
    static BoneBreakConfig Lerp(const BoneBreakConfig& a, const BoneBreakConfig& b, float t);

    bool operator==(const BoneBreakConfig&) const = default;
};

class RigDismemberingConfig : public RigConfig<BoneBreakConfig> {
    ENGINE_RECORD_POLY(RigDismemberingConfig, RigConfig<BoneBreakConfig>,
                       "Game.Scripts.Runtime.Characters.RigDismemberingConfig", "Game.Scripts")

    using ProcessConfigActionCallback =
        std::function<BoneBreakConfig(const RigDismemberingConfig&, BoneBreakConfig, ::Engine::HumanoidBone)>;

    RigDismemberingConfig() = default;
    RigDismemberingConfig(BoneBreakConfig defaultConfig, std::vector<Override> overrides)
        : Super(defaultConfig, std::move(overrides)) {}

    // Default limits, with one entry for no bones.
    static RigDismemberingConfig Default();
    // Infinite limits, no entries.
    static RigDismemberingConfig Infinity();
    static BoneBreakConfig ProcessConfigActionDefualt(const RigDismemberingConfig& config,
                                                      BoneBreakConfig value, ::Engine::HumanoidBone bone);

    BoneBreakConfig ProcessConfig(BoneBreakConfig value, ::Engine::HumanoidBone bone) const override {
        return ProcessConfigAction ? ProcessConfigAction(*this, value, bone)
                                   : ProcessConfigActionDefualt(*this, value, bone);
    }

    ProcessConfigActionCallback ProcessConfigAction = &RigDismemberingConfig::ProcessConfigActionDefualt;
};

}  // namespace Game::Scripts::Runtime::Characters
