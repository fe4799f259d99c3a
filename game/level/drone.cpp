/*
 * Runs the drone from idle bobbing to its single-direction flight and, for Kamikaze, its
 * explosion. RegisterRope or a player revive picks the direction and values and calls FlyOff,
 * which starts the countdown; FixedUpdate then moves the drone until the time is up. The explosion
 * body reports its hits through RBHook to OnExplosionBodyHit, which ends the drone for good.
 * _activated means a flight is running, while _flyingOff stays true after it ends, so a later
 * revive or type change is ignored.
 */
#include "game/level/drone.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/characters/colliders_ignore_group.h"
#include "game/characters/damage.h"
#include "game/characters/damage_result.h"
#include "game/characters/team.h"
#include "game/level/level_player.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope.h"
#include "game/rope/rope_connection.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Vector3;

void FlyValues::Describe(::Engine::TypeBuilder<FlyValues>& t) {
    t.Field("FlyOffDuration", &FlyValues::FlyOffDuration).Public();
    t.Field("FlyOffMaxSpeed", &FlyValues::FlyOffMaxSpeed).Public();
    t.Field("FlyOffAcceleration", &FlyValues::FlyOffAcceleration).Public();
}

// _floatingRotationAmplitude and _floatingDegrees are not registered here, so they keep their
// header defaults of 2 and 5.
void Drone::Describe(::Engine::TypeBuilder<Drone>& t) {
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Implements<ISectionActor>();
    t.Implements<Characters::IDamagable>();
    t.Field("_connectionConfig", &Drone::_connectionConfig).SerializeField();
    t.Field("_tutorial", &Drone::_tutorial).SerializeField();
    t.Field("_flyOutType", &Drone::_flyOutType).SerializeField();
    t.Field("_upFlyValues", &Drone::_upFlyValues).SerializeField();
    t.Field("_kamikazeFlyValues", &Drone::_kamikazeFlyValues).SerializeField();
    t.Field("_damage", &Drone::_damage).SerializeField();
    t.Field("_team", &Drone::_team).SerializeField();
    t.Field("_explosionRigidbody", &Drone::_explosionRigidbody).SerializeField();
    t.Field("_grenadeTemplate", &Drone::_grenadeTemplate).SerializeField();
    t.Field("_floatingModel", &Drone::_floatingModel).SerializeField();
    t.Field("_floatingSpeed", &Drone::_floatingSpeed).SerializeField();
    t.Field("_floatingRadius", &Drone::_floatingRadius).SerializeField();
}

void Drone::Awake() {
    _colliders = GetComponentsInChildren<::Engine::Collider>(false);
    _body = GetComponentInChildren<::Engine::Rigidbody>();
    // Kinematic, because FixedUpdate places the drone by its transform and forces must not move it
    // as well.
    if (_body) _body->set_isKinematic(true);
    if (!_explosionRigidbody) return;
    auto hook = _explosionRigidbody->gameObject()->AddComponent<RBHook>();
    auto ignore = _explosionRigidbody->gameObject()->AddComponent<Characters::CollidersIgnoreGroup>();
    // Contacts with the drone's own colliders must not count as the hit that sets off the
    // explosion.
    ignore->SetCollidersIgnoreMatrix(_colliders, true);
    const ::Engine::Ref<Drone> self(this);
    hook->CollisionEnter.Add([self](::Engine::Collision&) {
        if (self) self->OnExplosionBodyHit();
    });
    // Held still until RegisterRope releases it.
    _explosionRigidbody->set_isKinematic(true);
}

void Drone::OnEnable() {
    ApplyFlyOutType(_flyOutType);
}

void Drone::OnDisable() {
    OnActorDeactivated();
}

void Drone::set_FlyValues(DroneFlyOutType type, FlyValues values) {
    (type == DroneFlyOutType::Kamikaze ? _kamikazeFlyValues : _upFlyValues) = values;
    // _currentFlyValues is a copy, so new values reach it only by applying the type again. During
    // or after a flight this changes nothing.
    ApplyFlyOutType(_flyOutType);
}

void Drone::ApplyFlyOutType(DroneFlyOutType type) {
    if (_activated || _flyingOff) return;
    _flyOutType = type;
    _currentFlyValues = GetCurrentFlyValues();
}

FlyValues Drone::GetCurrentFlyValues() const {
    return _flyOutType == DroneFlyOutType::Kamikaze ? _kamikazeFlyValues : _upFlyValues;
}

void Drone::RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                         const std::shared_ptr<Ropes::RopeConnection>& connection,
                         const Ropes::ConnectedPoint&, bool) {
    // Stored before the checks below, so a rope that does not set the drone loose is still
    // remembered, and the tutorial ends for it too.
    _rope = rope;
    if (_tutorial) _tutorial->Deactivate();
    if (_activated || !rope || !rope->IsFiniteConnection() || !connection) return;
    Vector3 a = connection->A().OriginalPoint.WorldPoint(), b = connection->B().OriginalPoint.WorldPoint();
    const Vector3 self = transform()->position();
    // After this, a is the end farther from the drone. With the drone at x = 0, A at 1 and B at
    // 10, the distance to b (10) exceeds that to a (1), so they swap and the direction becomes +x.
    if (Vector3::Distance(self, b) > Vector3::Distance(self, a)) std::swap(a, b);
    _farthestRopePoint = a;
    const Vector3 d = a - self;
    // Normalizing a near-zero vector gives no usable direction; with zero the drone stays in place
    // while its flight time runs out.
    _kamikazeDirection = d.magnitude() < 1e-5f ? Vector3::zero() : d.normalized();
    _activated = true;
    if (_explosionRigidbody) _explosionRigidbody->set_isKinematic(false);
    FlyOff();
}

void Drone::UnregisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                           const std::shared_ptr<Ropes::RopeConnection>&, const Ropes::ConnectedPoint&) {
    // Only the current rope is dropped: a late call for an earlier rope must not clear a newer
    // one.
    if (_rope == rope) _rope = {};
}

void Drone::OnActorActivated() {
    if (_tutorial) _tutorial->Activate();
    // The token check keeps repeated activation from subscribing twice. The handler holds a bare
    // this, so OnDisable has to unsubscribe before the drone goes away.
    if (!_reviveToken) _reviveToken = LevelPlayer::sRevived().Add([this] { OnPlayerRevived(); });
}

void Drone::OnActorDeactivated() {
    if (_reviveToken) LevelPlayer::sRevived().Remove(_reviveToken);
    _reviveToken = 0;
}

void Drone::OnPlayerRevived() {
    if (_flyingOff || _activated) return;
    // A Kamikaze drone has no rope direction here, so it is turned into a FlyUp one. That also
    // makes OnExplosionBodyHit ignore its body.
    _flyOutType = DroneFlyOutType::FlyUp;
    _currentFlyValues = _upFlyValues;
    _activated = true;
    FlyOff();
}

void Drone::FlyOff() {
    _flyingOff = true;
    _flyOffTimeLeft = _currentFlyValues.FlyOffDuration;
}

void Drone::FixedUpdate() {
    if (_exploded) return;
    const float dt = ::Engine::Time::fixedDeltaTime();
    if (_floatingModel) {
        _floatingModel->set_localPosition(Vector3(0, std::sin(_floatingPhase) * _floatingRadius, 0));
        // With the factor 2 the model tilts twice per bob, up to 5 degrees each way.
        _floatingModel->set_localRotation(::Engine::Quaternion::AngleAxis(
            std::sin(_floatingPhase * _floatingRotationAmplitude) * _floatingDegrees, Vector3::forward()));
    }
    // Wrapping at a full turn keeps the phase small. The tilt does not jump at the wrap because
    // its factor is a whole number.
    _floatingPhase = std::fmod(_floatingPhase + dt * _floatingSpeed, 6.2831853f);
    if (!(_activated && _flyingOff)) return;
    const Vector3 dir = _flyOutType == DroneFlyOutType::FlyUp ? Vector3::up() : _kamikazeDirection;
    // Moves with the speed of the previous tick, so the first tick of a flight from rest covers no
    // distance.
    transform()->set_position(transform()->position() + dir * (dt * _flySpeed));
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. With acceleration 50, maximum 5 and dt 0.02, the speed goes 1, 2,
    // 3, 4, 5 and stays there.
    _flySpeed = std::clamp(_flySpeed + dt * _currentFlyValues.FlyOffAcceleration, 0.0f,
                           std::max(0.0f, _currentFlyValues.FlyOffMaxSpeed));
    _flyOffTimeLeft -= dt;
    if (_flyOffTimeLeft <= 0) {
        _activated = false;
        // A Kamikaze drone whose time runs out only forgets its rope and leaves the connection
        // standing.
        if (_rope && _flyOutType == DroneFlyOutType::FlyUp) _rope->DestroyConnection();
        _rope = {};
    }
}

void Drone::OnExplosionBodyHit() {
    if (_exploded || _flyOutType != DroneFlyOutType::Kamikaze) return;
    if (_rope) _rope->DestroyConnection();
    _rope = {};
    // Set before deactivation, so Dead() is already true when OnDisable runs and during the blast,
    // and a further collision returns at the top.
    _exploded = true;
    gameObject()->SetActive(false);
    const Vector3 at = transform()->position();
    if (_grenadeTemplate) {
        auto grenade = ::Engine::RefCast<Weapons::Grenade>(
            ::Engine::Instantiate(_grenadeTemplate.Get(), at, ::Engine::Quaternion::identity()));
        if (grenade) {
            // Damage and ignored colliders must be in place before Explode, which uses them.
            grenade->SetDamage(
                Characters::Damage(_damage, true, at, ::Engine::Ref<Characters::IDamagable>(this), false));
            grenade->SetCollidersIgnoreMatrix(_colliders);
            grenade->Explode();
            ::Engine::Object::Destroy(grenade->gameObject());
        }
    }
    ::Engine::Object::Destroy(gameObject());
}

Vector3 Drone::GetDamagablePosition() const {
    return transform()->position();
}

Characters::DamageResult Drone::TakeDamage(const Characters::Damage& damage) {
    // Every hit is refused, so damage never brings a drone down.
    return Characters::DamageResult::Fail(damage);
}

}  // namespace Game::Scripts::Runtime::Level
