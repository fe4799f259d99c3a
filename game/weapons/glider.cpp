/*
 * Moves a kinematic body back and forth between two points and leans it as it goes. Start sets the
 * path distance and clears the tilt; after that Update changes only the speed, while FixedUpdate
 * turns speed into distance, distance into a point on a sine, and passes that point to Float for
 * the rotation. _distanceOnPath and _lastPosition carry the motion from one physics step to the
 * next. Once the body is no longer kinematic, FixedUpdate leaves it alone.
 */
#include "game/weapons/glider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "game/rope/gameplay_extensions.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Vector3;

void Glider::Describe(::Engine::TypeBuilder<Glider>& t) {
    t.ImplementsAll<Ropes::IRopeAgent, Ropes::IRopeAgentProvider>();
    t.Field("_characterMountPoint", &Glider::_characterMountPoint).SerializeField();
    t.Field("_accelerationGrowRate", &Glider::_accelerationGrowRate).SerializeField();
    t.Field("_accelerationDecreaseRate", &Glider::_accelerationDecreaseRate).SerializeField();
    t.Field("_maxAcceleration", &Glider::_maxAcceleration).SerializeField();
    t.Field("_connectionConfig", &Glider::_connectionConfig).SerializeField();
    t.Field("_moveSpeedCurve", &Glider::_moveSpeedCurve).SerializeField();
    t.Field("_startPositionOnPath", &Glider::_startPositionOnPath).SerializeField();
    t.Field("_tiltAngleGrowRate", &Glider::_tiltAngleGrowRate).SerializeField();
    t.Field("_tiltAngleDecreaceRate", &Glider::_tiltAngleDecreaceRate).SerializeField();
    t.Field("_yRotationModel", &Glider::_yRotationModel).SerializeField();
    t.Field("_pointA", &Glider::_pointA).SerializeField();
    t.Field("_pointB", &Glider::_pointB).SerializeField();
}

float Glider::PathLength() const {
    return _pointA && _pointB ? (_pointB->position() - _pointA->position()).magnitude() : 0.0f;
}

Vector3 Glider::PathPoint(float t) const {
    if (!_pointA || !_pointB) return transform()->position();
    return _pointA->position() + (_pointB->position() - _pointA->position()) * t;
}

void Glider::Start() {
    Paused = true;
    _rigidbody = GetComponent<::Engine::Rigidbody>();
    if (_rigidbody) _rigidbody->set_isKinematic(true);
    // Half of an 8 unit path gives 4, which FixedUpdate reads as a quarter of its 16 unit lap.
    _distanceOnPath = PathLength() * _startPositionOnPath;
    const Vector3 start = PathPoint(_startPositionOnPath);
    transform()->set_position(start);
    _lastPosition = start;
    // A delta this large clamps the decay in Float to 1, so the tilt starts at zero.
    Float(start, 1000.0f);
}

void Glider::Update() {
    // With the default rates full speed takes 5 / 5 = 1 s and a full stop 5 / 10 = 0.5 s.
    const float rate = Paused ? -_accelerationDecreaseRate : _accelerationGrowRate;
    _speed = std::clamp(_speed + ::Engine::Time::deltaTime() * rate, 0.0f, _maxAcceleration);
}

void Glider::FixedUpdate() {
    if (!_rigidbody || !_rigidbody->isKinematic()) return;
    const float delta = ::Engine::Time::fixedDeltaTime();
    const float length = PathLength();
    // The curve is read over one path length, so for the second half of the lap it stays at its
    // end value.
    const float f =
        length > 0.0f ? _moveSpeedCurve.Evaluate(std::clamp(_distanceOnPath / length, 0.0f, 1.0f)) : 0.0f;
    const float lap = 2.0f * length;
    _distanceOnPath = lap > 0.0f ? std::fmod(_distanceOnPath + _speed * delta * f, lap) : 0.0f;
    // One lap is a full sine period: distance 0 is the middle, a quarter lap is B and three
    // quarters is A.
    const float phase =
        (lap > 0.0f ? std::clamp(_distanceOnPath / lap, 0.0f, 1.0f) : 0.0f) * 2.0f * 3.14159265f;
    const Vector3 position = PathPoint((std::sin(phase) + 1.0f) / 2.0f);
    transform()->set_position(position);
    Float(position, delta);
}

void Glider::Float(Vector3 position, float delta) {
    _tilt = _tilt + (position - _lastPosition) * _tiltAngleGrowRate * delta;
    // Clamped so that a long step empties the tilt rather than reversing it.
    _tilt = _tilt * (1.0f - std::clamp(_tiltAngleDecreaceRate * delta, 0.0f, 1.0f));
    const Quaternion current = transform()->rotation();
    transform()->set_rotation(current * Quaternion::FromToRotation(transform()->up(), Vector3::up() + _tilt));
    if (_yRotationModel) {
        const Quaternion target = Quaternion::AngleAxis(TargetYRotation, Vector3::up());
        // The yaw is measured relative to the glider, because it is set below as a local angle.
        float y = (Quaternion::Inverse(transform()->rotation()) * target).eulerAngles().y;
        if (y < 0) y += 360.0f;
        _yRotationModel->set_localEulerAngles(Vector3(0, y, 0));
    }
    _lastPosition = position;
}

void Glider::RegisterRope(const Ref<Ropes::Rope>& rope,
                          const std::shared_ptr<Ropes::RopeConnection>& connection,
                          const Ropes::ConnectedPoint& point, bool) {
    if (rope && rope->CurrentSkin() && rope->CurrentSkin()->SpawnStaticMeshes()) {
        Ref<Ropes::StaticRopeMesh> instance;
        Ropes::GameplayExtensions::TrySpawn(rope->CurrentSkin()->SmallStaticMesh(), point, instance);
    }
    // A rope still hanging from a gun is not finite and raises nothing.
    if (connection && connection->IsFinite()) RopeConntected.Raise(connection);
}

void Glider::MountCharacter(const Ref<::Engine::Transform>& character) {
    if (!character) return;
    // Parented first, so that the zeroed local pose is relative to the mount point.
    character->SetParent(_characterMountPoint ? _characterMountPoint.Get() : transform().Get(), true);
    character->set_localPosition(Vector3::zero());
    character->set_localRotation(Quaternion::identity());
}

void Glider::BecameNonKinematic() {
    if (_rigidbody) _rigidbody->set_isKinematic(false);
}

}  // namespace Game::Scripts::Runtime::Weapons
