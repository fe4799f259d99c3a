#pragma once
// Joint: ties the body on its object to a connected body, or to the world when there is none.
// Joints whose break force or torque is exceeded after a step lose their solver rows at once, call
// OnJointBreak(magnitude) on every script of their object and are destroyed. A joint needs a body
// on its object: when it is missing one is added (with an error).
//
// Its state, changed by the physics world only (which keeps the list of joints in it):
//   Created   -> InWorld    enabled
//   InWorld   -> Created    disabled
//   InWorld   -> Broken     a break after a step; it stays in the world, without rows, until destroyed
//   any       -> Destroyed  destroyed (scheduled or immediate); out of the world for good
// An InWorld joint has its solver rows while both bodies are in the world; changing a field
// rebuilds them before the next step.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace Engine {

class BulletJoint;

class Rigidbody;
class PhysicsWorld;

enum class JointState : std::uint8_t { Created, InWorld, Broken, Destroyed };

class Joint : public Component {
    ENGINE_TYPE(Joint, Component, "Engine.Joint", "Engine")

public:
    Joint();
    ~Joint() override;

    Ref<Rigidbody> connectedBody() const { return _connectedBody; }
    void set_connectedBody(Ref<Rigidbody> body);
    // Body-local anchor (the node's scaled space).
    Vector3 anchor() const { return _anchor; }
    void set_anchor(Vector3 value);
    // Local to the connected body's node, or a world point without a connected body.
    Vector3 connectedAnchor() const { return _connectedAnchor; }
    void set_connectedAnchor(Vector3 value);
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void set_autoConfigureConnectedAnchor(bool value);
    Vector3 axis() const { return _axis; }
    void set_axis(Vector3 value);
    float breakForce() const { return _breakForce; }
    void set_breakForce(float value);
    float breakTorque() const { return _breakTorque; }
    void set_breakTorque(float value);
    bool enableCollision() const { return _enableCollision; }
    void set_enableCollision(bool value);
    // Reaction on the body over the last step (world space; torque about the anchor).
    Vector3 currentForce() const { return _currentForce; }
    Vector3 currentTorque() const { return _currentTorque; }

    // --- engine internals ---
    BulletJoint* Bullet() const { return _joint.get(); }
    JointState State() const { return _state; }
    bool IsBroken() const { return _state == JointState::Broken; }

protected:
    // Solver rows, drive and spring of the joint between the two bodies; the frames are in the
    // bodies' simulation frames. `connected` is null for the world.
    // (defined in bullet_joint.h)
    struct BuildContext;
    virtual void Configure(BulletJoint& joint, const BuildContext& context) = 0;
    // A field changed: the joint is rebuilt before the next step.
    void Changed();
    // Drive-only changes, applied at once when the joint exists.
    virtual void UpdateDrive() {}
    const BuildContext& Context() const;

    void LifecycleAwake() override;
    void LifecycleEnable() override;
    void LifecycleDisable() override;
    void LifecycleDestroyScheduled() override;
    void LifecycleDestroy() override;

private:
    friend class PhysicsWorld;

    Rigidbody* OwnBody() const;
    // Captures the start pose (and the automatic connected anchor) from the current poses.
    void Capture();
    // Makes and adds the Bullet joint when it is in the world and both bodies are; true when it exists.
    bool Build();
    // Removes and frees the Bullet joint, if any.
    void TearDown();

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor = Vector3::zero();
    Vector3 _connectedAnchor = Vector3::zero();
    bool _autoConfigureConnectedAnchor = true;
    Vector3 _axis = Vector3::right();
    float _breakForce = std::numeric_limits<float>::infinity();
    float _breakTorque = std::numeric_limits<float>::infinity();
    bool _enableCollision = false;
    Vector3 _currentForce, _currentTorque;

    std::unique_ptr<BulletJoint> _joint;  // the solver rows, while built
    std::unique_ptr<BuildContext> _context;
    bool _captured = false;  // the start pose is taken (again after anchor or body changes)
    JointState _state = JointState::Created;
};

}  // namespace Engine
