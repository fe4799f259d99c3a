#pragma once
// RigDriveConfig: the joint motors a physics rig follows its animation with, per bone; each value
// comes out multiplied by `multiplier`.
#include "engine/core/type.h"
#include "game/characters/joint_drive_config.h"
#include "game/characters/rig_config.h"

namespace Game::Scripts::Runtime::Characters {

class RigDriveConfig : public RigConfig<JointDriveConfig> {
    ENGINE_RECORD_POLY(RigDriveConfig, RigConfig<JointDriveConfig>,
                       "Game.Scripts.Runtime.Characters.RigDriveConfig", "Game.Scripts")

    RigDriveConfig() = default;
    RigDriveConfig(JointDriveConfig defaultConfig, std::vector<Override> overrides)
        : Super(defaultConfig, std::move(overrides)) {}

    // Default drive, with one entry for no bones.
    static RigDriveConfig Default();
    // Zero drive, no entries.
    static RigDriveConfig Zero();

    JointDriveConfig ProcessConfig(JointDriveConfig value, ::Engine::HumanoidBone) const override {
        return value * multiplier;
    }
};

}  // namespace Game::Scripts::Runtime::Characters
