#pragma once
// SpringJoint: no force while the anchors' distance lies in [minDistance − tolerance,
// maxDistance + tolerance]; outside it, spring × excess (from that band) minus damper × the
// relative speed along the line. Without a connected body the far end is the world point
// connectedAnchor.
#include "engine/physics/joint.h"

namespace Engine {

class SpringJoint : public Joint {
    ENGINE_TYPE(SpringJoint, Joint, "Engine.SpringJoint", "Engine")

public:
    // Non-finite values are ignored.
    float spring() const { return _spring; }
    void set_spring(float v) { SetDriveValue(_spring, v); }
    float damper() const { return _damper; }
    void set_damper(float v) { SetDriveValue(_damper, v); }
    float minDistance() const { return _minDistance; }
    void set_minDistance(float v) { SetDriveValue(_minDistance, v); }
    float maxDistance() const { return _maxDistance; }
    void set_maxDistance(float v) { SetDriveValue(_maxDistance, v); }
    float tolerance() const { return _tolerance; }
    void set_tolerance(float v) { SetDriveValue(_tolerance, v); }

protected:
    void Configure(BulletJoint& joint, const BuildContext& context) override;
    void UpdateDrive() override;

private:
    // Stores a finite value and applies the drive at once.
    void SetDriveValue(float& field, float v);

    float _spring = 10.0f;
    float _damper = 0.2f;
    float _minDistance = 0.0f;
    float _maxDistance = 0.0f;
    float _tolerance = 0.025f;
};

}  // namespace Engine
