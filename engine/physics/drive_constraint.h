#pragma once
// Joint drive: a capped spring-damper on the quaternion error towards a goal rotation.
// Applied by the world before each solve as an implicit (backward Euler) angular impulse,
// which stays stable at any stiffness for the step size used.
#include <limits>

#include <btBulletDynamicsCommon.h>

namespace Engine {

enum class DriveSplit { XYAndZ, Slerp };

struct DriveGains {
    btScalar spring = 0;
    btScalar damper = 0;
    btScalar maximumForce = std::numeric_limits<btScalar>::infinity();  // N·m; +inf is unlimited
    bool Active() const { return (spring > 0 || damper > 0) && maximumForce > 0; }
};

class DriveConstraint {
public:
    // `connected` may be null: the goal is then relative to the world.
    DriveConstraint(btRigidBody* body, btRigidBody* connected);

    btRigidBody* Body() const { return _body; }
    btRigidBody* Connected() const { return _connected; }

    // Joint frame J: in the body's local space, or in world space when worldSpace.
    void SetFrame(const btQuaternion& frame, bool worldSpace);
    // Goal: the body's rotation relative to the connected body (local frames), or its world
    // rotation (world-space frames).
    void SetGoal(const btQuaternion& goal) { _goal = goal.normalized(); }
    const btQuaternion& Goal() const { return _goal; }
    void SetSplit(DriveSplit split) { _split = split; }
    void SetSlerp(const DriveGains& g) { _slerp = g; }
    void SetTwist(const DriveGains& g) { _twist = g; }  // about the frame's X axis
    void SetSwing(const DriveGains& g) { _swing = g; }  // about Y and Z
    // Anchors (body-local) of a joint whose linear motion is locked: the response uses the
    // inertia about the pivot rather than the centre of mass.
    void SetPivot(const btVector3& anchorOnBody, const btVector3& anchorOnConnected, bool locked);

    bool Active() const;
    // How many active drives act on the body and on the connected body this step. Each drive
    // takes its share of the body's response, so drives along a chain never overshoot together.
    void SetShares(int body, int connected) {
        _shareBody = body < 1 ? 1 : body;
        _shareConnected = connected < 1 ? 1 : connected;
    }
    // Applies this step's impulse; returns the angular impulse given to the body (world).
    btVector3 Apply(btScalar h);
    const btVector3& LastImpulse() const { return _lastImpulse; }

    // World rotation the body is driven towards, given the current connected pose.
    btQuaternion GoalWorld() const;
    // Shortest-arc rotation vector (axis × angle) of q.
    static btVector3 RotationVector(const btQuaternion& q);
    // q = swing · twist with twist about X; returns the twist angle and the swing vector.
    static void SwingTwist(const btQuaternion& q, btScalar& twistAngle, btVector3& swingVector);

private:
    btVector3 PredictedSpin(const btRigidBody* b, const btVector3& anchorLocal) const;
    btMatrix3x3 InverseInertia(const btRigidBody* b, const btVector3& anchorLocal) const;

    btRigidBody* _body;
    btRigidBody* _connected;
    btQuaternion _frame = btQuaternion::getIdentity();
    bool _worldSpace = false;
    btQuaternion _goal = btQuaternion::getIdentity();
    DriveSplit _split = DriveSplit::XYAndZ;
    DriveGains _slerp, _twist, _swing;
    btVector3 _anchorBody{0, 0, 0}, _anchorConnected{0, 0, 0};
    bool _pivotLocked = false;
    btVector3 _lastImpulse{0, 0, 0};
    btScalar _lastStep = 0;
    int _shareBody = 1, _shareConnected = 1;
};

}  // namespace Engine
