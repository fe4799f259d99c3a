#pragma once
// Rigidbody: a simulated body made of the colliders on its object and on descendants without a
// body of their own. Dynamic bodies write their poses back to their transforms after each step
// (parents first); kinematic bodies follow their transforms. Writing the transform of a dynamic
// body teleports it at the next step. Forces and impulses accumulate until the next step.
// Every write wakes the body. NaN or infinite input is refused with an error naming the object.
//
// AddExplosionForce(force, position, radius, upwardsModifier, mode) pushes at the centre of mass
// p, with e = position: nothing when radius > 0 and |p - e| > radius; magnitude
// force * (1 - |p - e| / radius) when radius > 0, else force; direction p - (e - up * upwardsModifier)
// normalised, or up when that is zero.
#include <cstdint>
#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;
class btTransform;
class btVector3;

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/physics/physics_enums.h"

namespace Engine {

class Collider;
class PhysicsWorld;

class Rigidbody : public Component {
    ENGINE_TYPE(Rigidbody, Component, "Engine.Rigidbody", "Engine")

public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void set_mass(float value);
    float drag() const { return _drag; }
    void set_drag(float value);
    float angularDrag() const { return _angularDrag; }
    void set_angularDrag(float value);
    bool useGravity() const { return _useGravity; }
    void set_useGravity(bool value);
    bool isKinematic() const { return _isKinematic; }
    void set_isKinematic(bool value);
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void set_interpolation(RigidbodyInterpolation value) { _interpolation = value; }
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
    void set_collisionDetectionMode(CollisionDetectionMode value) { _collisionDetectionMode = value; }
    RigidbodyConstraints constraints() const { return _constraints; }
    void set_constraints(RigidbodyConstraints value);
    bool detectCollisions() const { return _detectCollisions; }
    void set_detectCollisions(bool value);

    Vector3 velocity() const;
    void set_velocity(Vector3 value);
    Vector3 angularVelocity() const;  // rad/s
    void set_angularVelocity(Vector3 value);
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void set_maxAngularVelocity(float value);
    int solverIterations() const { return _solverIterations; }
    void set_solverIterations(int value);
    int solverVelocityIterations() const { return _solverVelocityIterations; }
    void set_solverVelocityIterations(int value);
    float sleepThreshold() const { return _sleepThreshold; }
    void set_sleepThreshold(float value);

    // Pose of the body (its transform's pose as the simulation sees it).
    Vector3 position() const;
    void set_position(Vector3 value);
    Quaternion rotation() const;
    void set_rotation(Quaternion value);
    // Relative to the transform, in its rotated frame; computed from the colliders until set.
    Vector3 centerOfMass() const;
    void set_centerOfMass(Vector3 value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Diagonal of the inertia tensor about the centre of mass.
    Vector3 inertiaTensor() const;

    // Applied at the start of the next step (kinematic: the target; dynamic: the pose).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
        AddForce(Vector3(x, y, z), mode);
    }
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // --- engine internals ---
    btRigidBody* Body() const { return _rb.get(); }
    bool IsLive() const { return _live; }
    // Velocity of the centre of mass before the current step (for contact reports).
    const btVector3& PreStepVelocity() const;

protected:
    void LifecycleAwake() override;
    void LifecycleEnable() override;
    void LifecycleDisable() override;
    void LifecycleDestroyScheduled() override;
    void LifecycleDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    bool Refuse(const char* what, bool ok) const;
    void EnsureBody();
    // Rebuilds the compound and the mass properties from the attached colliders.
    void RebuildShape();
    void ApplyMassProperties();
    void ApplyFactors();
    void ApplyGravity();
    void ApplyDamping(float h);
    void ApplySleepThreshold();
    // World transform of the simulated body for a node pose.
    btTransform BodyPoseFor(const Vector3& position, const Quaternion& rotation) const;
    void NodePose(Vector3& position, Quaternion& rotation) const;
    void TeleportTo(const btTransform& pose);
    void LeaveWorld();
    void Wake();
    void AccumulateTorque(const btVector3& torque, ForceMode mode);

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _maxAngularVelocity = 7.0f;
    int _solverIterations = 6;
    int _solverVelocityIterations = 1;
    float _sleepThreshold = 0.005f;

    // World-side state.
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _rb;
    std::vector<Collider*> _colliders;  // attached, non-trigger (compound children)
    std::vector<Collider*> _triggers;   // attached triggers (objects of their own)
    bool _comSet = false;
    bool _live = false;
    bool _gone = false;
    bool _shapeDirty = true;
    bool _writeBack = false;    // the simulation moved a kinematic body: write its node
    float _dampingStep = 0.0f;  // step the damping factors were computed for
    std::uint64_t _seenVersion = ~std::uint64_t(0);
    int _depth = 0;
    bool _hasMovePosition = false, _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;
    // Centre of mass, inertia and the forces gathered for the next step (rigidbody_state.h).
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
