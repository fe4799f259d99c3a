#pragma once
// FixedJoint: welds the body to the connected body (or the world) in their poses when the joint
// is made.
#include "engine/physics/joint.h"

namespace Engine {

class FixedJoint : public Joint {
    ENGINE_TYPE_PLAIN(FixedJoint, Joint, "Engine.FixedJoint", "Engine")

protected:
    void Configure(BulletJoint& joint, const BuildContext& context) override;
};

}  // namespace Engine
