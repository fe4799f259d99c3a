#pragma once
// JointDriveConfig: a joint motor's spring and damper towards its target rotation, and the most
// force it may use. Converts to and from the physics joint drive (acceleration mode off).
#include <limits>

#include "engine/core/type.h"
#include "engine/physics/joint_settings.h"

namespace Game::Scripts::Runtime::Characters {

struct JointDriveConfig {
    ENGINE_RECORD(JointDriveConfig, void, "Game.Scripts.Runtime.Characters.JointDriveConfig", "Game.Scripts")

    JointDriveConfig() = default;
    JointDriveConfig(float spring, float damper, float maxForce)
        : positionSpring(spring), positionDamper(damper), maximumForce(maxForce) {}
    explicit JointDriveConfig(const ::Engine::JointDrive& drive)
        : positionSpring(drive.positionSpring),
          positionDamper(drive.positionDamper),
          maximumForce(drive.maximumForce) {}

    static JointDriveConfig Zero() { return {0.0f, 0.0f, 0.0f}; }
    static JointDriveConfig Default() { return {1500.0f, 10.0f, std::numeric_limits<float>::max()}; }

    ::Engine::JointDrive ToJointDrive() const {
        return {positionSpring, positionDamper, maximumForce, false};
    }

    // Every field times the multiplier (the largest force times 2 overflows to infinity).
    friend JointDriveConfig operator*(const JointDriveConfig& c, float m) {
        return {c.positionSpring * m, c.positionDamper * m, c.maximumForce * m};
    }
    friend bool operator==(const JointDriveConfig&, const JointDriveConfig&) = default;

    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = 0.0f;
};

}  // namespace Game::Scripts::Runtime::Characters
