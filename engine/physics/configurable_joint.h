#pragma once
// ConfigurableJoint: six locked, limited or free motions in the joint frame, and a rotation drive
// towards targetRotation.
//   Frame J = LookRotation(axis × secondaryAxis, (axis × secondaryAxis) × axis): X is the axis, Y the
//   orthogonalised secondary axis. J is in the body's local space, or in world space when
//   configuredInWorldSpace.
//   Goal, R = targetRotation (zeros read as the identity), S = the start pose captured when the joint
//   is made: local joints drive the body's rotation relative to the connected body to S·J·R⁻¹·J⁻¹;
//   world-space joints drive its world rotation to J·R⁻¹·J⁻¹·S_world.
//   Angular X limits bound the same angle a target about X names; Y and Z limits are symmetric.
//   The linear limit applies per axis of J.
#include "engine/physics/joint.h"
#include "engine/physics/joint_settings.h"
#include "engine/physics/physics_enums.h"

namespace Engine {

class DriveConstraint;

class ConfigurableJoint : public Joint {
    ENGINE_TYPE(ConfigurableJoint, Joint, "Engine.ConfigurableJoint", "Engine")

public:
    Vector3 secondaryAxis() const { return _secondaryAxis; }
    void set_secondaryAxis(Vector3 v);
    ConfigurableJointMotion xMotion() const { return _xMotion; }
    void set_xMotion(ConfigurableJointMotion m) {
        _xMotion = m;
        Changed();
    }
    ConfigurableJointMotion yMotion() const { return _yMotion; }
    void set_yMotion(ConfigurableJointMotion m) {
        _yMotion = m;
        Changed();
    }
    ConfigurableJointMotion zMotion() const { return _zMotion; }
    void set_zMotion(ConfigurableJointMotion m) {
        _zMotion = m;
        Changed();
    }
    ConfigurableJointMotion angularXMotion() const { return _angularXMotion; }
    void set_angularXMotion(ConfigurableJointMotion m) {
        _angularXMotion = m;
        Changed();
    }
    ConfigurableJointMotion angularYMotion() const { return _angularYMotion; }
    void set_angularYMotion(ConfigurableJointMotion m) {
        _angularYMotion = m;
        Changed();
    }
    ConfigurableJointMotion angularZMotion() const { return _angularZMotion; }
    void set_angularZMotion(ConfigurableJointMotion m) {
        _angularZMotion = m;
        Changed();
    }

    SoftJointLimit linearLimit() const { return _linearLimit; }
    void set_linearLimit(SoftJointLimit v) {
        _linearLimit = v;
        Changed();
    }
    SoftJointLimit lowAngularXLimit() const { return _lowAngularXLimit; }
    void set_lowAngularXLimit(SoftJointLimit v) {
        _lowAngularXLimit = v;
        Changed();
    }
    SoftJointLimit highAngularXLimit() const { return _highAngularXLimit; }
    void set_highAngularXLimit(SoftJointLimit v) {
        _highAngularXLimit = v;
        Changed();
    }
    SoftJointLimit angularYLimit() const { return _angularYLimit; }
    void set_angularYLimit(SoftJointLimit v) {
        _angularYLimit = v;
        Changed();
    }
    SoftJointLimit angularZLimit() const { return _angularZLimit; }
    void set_angularZLimit(SoftJointLimit v) {
        _angularZLimit = v;
        Changed();
    }
    SoftJointLimitSpring linearLimitSpring() const { return _linearLimitSpring; }
    void set_linearLimitSpring(SoftJointLimitSpring v) { _linearLimitSpring = v; }
    SoftJointLimitSpring angularXLimitSpring() const { return _angularXLimitSpring; }
    void set_angularXLimitSpring(SoftJointLimitSpring v) { _angularXLimitSpring = v; }
    SoftJointLimitSpring angularYZLimitSpring() const { return _angularYZLimitSpring; }
    void set_angularYZLimitSpring(SoftJointLimitSpring v) { _angularYZLimitSpring = v; }

    Quaternion targetRotation() const { return _targetRotation; }
    void set_targetRotation(Quaternion q);
    RotationDriveMode rotationDriveMode() const { return _rotationDriveMode; }
    void set_rotationDriveMode(RotationDriveMode m) {
        _rotationDriveMode = m;
        UpdateDrive();
    }
    JointDrive angularXDrive() const { return _angularXDrive; }
    void set_angularXDrive(JointDrive d) {
        _angularXDrive = d;
        UpdateDrive();
    }
    JointDrive angularYZDrive() const { return _angularYZDrive; }
    void set_angularYZDrive(JointDrive d) {
        _angularYZDrive = d;
        UpdateDrive();
    }
    JointDrive slerpDrive() const { return _slerpDrive; }
    void set_slerpDrive(JointDrive d) {
        _slerpDrive = d;
        UpdateDrive();
    }
    bool configuredInWorldSpace() const { return _configuredInWorldSpace; }
    void set_configuredInWorldSpace(bool v) {
        _configuredInWorldSpace = v;
        Changed();
    }
    JointProjectionMode projectionMode() const { return _projectionMode; }
    void set_projectionMode(JointProjectionMode m) { _projectionMode = m; }
    float projectionDistance() const { return _projectionDistance; }
    void set_projectionDistance(float v) { _projectionDistance = v; }
    float projectionAngle() const { return _projectionAngle; }
    void set_projectionAngle(float v) { _projectionAngle = v; }

    // The joint frame J (see above) for the current axes.
    Quaternion JointFrame() const;

protected:
    void Configure(BulletJoint& joint, const BuildContext& context) override;
    void UpdateDrive() override;

private:
    void ApplyDrive(DriveConstraint& drive) const;

    Vector3 _secondaryAxis = Vector3::up();
    ConfigurableJointMotion _xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit _linearLimit;
    SoftJointLimit _lowAngularXLimit;
    SoftJointLimit _highAngularXLimit;
    SoftJointLimit _angularYLimit;
    SoftJointLimit _angularZLimit;
    SoftJointLimitSpring _linearLimitSpring, _angularXLimitSpring, _angularYZLimitSpring;
    Quaternion _targetRotation;  // zeros: the identity
    RotationDriveMode _rotationDriveMode = RotationDriveMode::XYAndZ;
    JointDrive _angularXDrive, _angularYZDrive, _slerpDrive;
    bool _configuredInWorldSpace = false;
    JointProjectionMode _projectionMode = JointProjectionMode::None;
    float _projectionDistance = 0.1f;
    float _projectionAngle = 180.0f;
};

}  // namespace Engine
