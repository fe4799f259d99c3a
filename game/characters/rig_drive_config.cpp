/*
 * Registers the drive values for serialization and builds the two stock drive tables, whose
 * fallback drive answers for each bone that no entry names.
 */
#include "game/characters/rig_drive_config.h"

namespace Game::Scripts::Runtime::Characters {

void JointDriveConfig::Describe(::Engine::TypeBuilder<JointDriveConfig>& t) {
    t.Field("positionSpring", &JointDriveConfig::positionSpring).Public();
    t.Field("positionDamper", &JointDriveConfig::positionDamper).Public();
    t.Field("maximumForce", &JointDriveConfig::maximumForce).Public();
}

void RigDriveConfig::Describe(::Engine::TypeBuilder<RigDriveConfig>&) {}

// The single entry names no bones, so it matches none and lookups still reach the fallback.
RigDriveConfig RigDriveConfig::Default() {
    return RigDriveConfig(JointDriveConfig::Default(), {Override::Default(JointDriveConfig::Default())});
}

RigDriveConfig RigDriveConfig::Zero() {
    return RigDriveConfig(JointDriveConfig::Zero(), {});
}

}  // namespace Game::Scripts::Runtime::Characters
