/*
 * Works out ballistic launches and runs grenades from throw to explosion. GrenadeThrower solves
 * the launch velocity, takes a grenade from the pool, sets its pose, ignored colliders and damage,
 * lights the fuse and sets it moving. The fuse or a trigger contact leads to Explode, which deals
 * damage and force and hands the grenade back. OnReleaseInPool then undoes what the flight changed
 * and raises ReleasedToPool, on which the thrower drops its bookkeeping. The _armed flag keeps
 * Explode from acting on a released grenade.
 */
#include "game/weapons/grenade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/physics/physics.h"
#include "engine/render/shader.h"
#include "game/characters/idamagable.h"
#include "game/rope/gameplay_extensions.h"
#include "game/rope/rope.h"
#include "game/weapons/player.h"
#include "studio/core/coroutine_ext.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Ref;
using ::Engine::Vector3;

// --- ProjectileMath ---

float ProjectileMath::LaunchSpeed(float d, float yOffset, float gravity, float radAngle) {
    // yOffset is the height of the launch point above the target. Gravity 10, d 10, yOffset 0 and
    // 45 degrees give a speed of 10. The last root needs a positive value, which
    // TryGetProjectileVelocity checks before calling.
    return std::sqrt(gravity) * d * std::sqrt(1.0f / std::cos(radAngle)) /
           std::sqrt(2.0f * d * std::sin(radAngle) + 2.0f * yOffset * std::cos(radAngle));
}

float ProjectileMath::TimeOfFlight(float v, float radAngle, float yOffset, float gravity) {
    const float vy = v * std::sin(radAngle);
    // Takes the later root, the one on the way down: speed 10 at 45 degrees under gravity 10 gives
    // 7.07 upwards and 1.41 s. A target above the top of the arc makes the root negative inside
    // and the result NaN.
    return (vy + std::sqrt(vy * vy + 2.0f * gravity * yOffset)) / gravity;
}

bool ProjectileMath::LaunchAngle(float v, float d, float yOffset, float gravity, float& radAngle0,
                                 float& radAngle1) {
    // Here yOffset is the height of the target above the launch point, the opposite sign to
    // LaunchSpeed.
    const float k = gravity * (gravity * d * d + 2.0f * v * v * yOffset);
    const float v4 = v * v * v * v;
    // Below k the speed is too low at every angle. With v 10, d 10, yOffset 0 and gravity 10 both
    // sides are 10000, so the root is 0 and both angles come out at 45 degrees, the limit of the
    // range.
    if (v4 < k) {
        radAngle0 = radAngle1 = 0.0f;
        return false;
    }
    const float root = std::sqrt(v4 - k);
    // radAngle0 is the steep arc and radAngle1 the flat one.
    radAngle0 = std::atan((v * v + root) / (gravity * d));
    radAngle1 = std::atan((v * v - root) / (gravity * d));
    return true;
}

std::vector<Vector3> ProjectileMath::ProjectileArcPoints(int n, float v, float d, float gravity,
                                                         float radAngle) {
    std::vector<Vector3> points;
    if (n <= 0) return points;
    // n segments need n + 1 points, spaced evenly by distance and not by time: d 10 and n 4 give z
    // = 0, 2.5, 5, 7.5 and 10.
    for (int i = 0; i <= n; ++i) {
        const float z = d / static_cast<float>(n) * static_cast<float>(i);
        const float t = z / (v * std::cos(radAngle));
        points.emplace_back(0.0f, v * std::sin(radAngle) * t - gravity * t * t / 2.0f, z);
    }
    return points;
}

bool ProjectileMath::TryGetProjectileVelocity(Vector3 from, Vector3 to, float radAngle, Vector3& velocity,
                                              Vector3& plantarDirection, float& speed, float& yOffset) {
    plantarDirection = Vector3(to.x - from.x, 0.0f, to.z - from.z);
    yOffset = from.y - to.y;
    const float gravity = ::Engine::Physics::gravity().magnitude();
    const float l = plantarDirection.magnitude();
    velocity = Vector3::zero();
    speed = 0.0f;
    // The value under the last root in LaunchSpeed. At 45 degrees a target 5 away and 6 higher
    // gives 7.07 - 8.49 = -1.41: the line of aim passes below it, so no speed will do.
    const float reach = 2.0f * l * std::sin(radAngle) + 2.0f * yOffset * std::cos(radAngle);
    // Written as negated comparisons so that NaN is refused too. A target straight above or below
    // has l = 0 and is also refused.
    if (!(l > 0.0f) || !(reach > 0.0f) || !(std::cos(radAngle) > 0.0f)) return false;
    speed = LaunchSpeed(l, yOffset, gravity, radAngle);
    if (!std::isfinite(speed)) {
        speed = 0.0f;
        return false;
    }
    const ::Engine::Quaternion look = ::Engine::Quaternion::LookRotation(plantarDirection);
    const Vector3 right = look * Vector3::right();
    const Vector3 direction =
        ::Engine::Quaternion::AngleAxis(-radAngle * 57.29578f, right) * (look * Vector3::forward());
    velocity = direction * speed;
    return true;
}

Vector3 ProjectileMath::GetProjectileVelocity(Vector3 from, Vector3 to, float radAngle,
                                              Vector3& plantarDirection, float& speed, float& yOffset) {
    Vector3 velocity;
    // The result flag is dropped; an unreachable target shows only as zero velocity and speed.
    TryGetProjectileVelocity(from, to, radAngle, velocity, plantarDirection, speed, yOffset);
    return velocity;
}

// --- Grenade ---

void Grenade::Settings::Describe(::Engine::TypeBuilder<Settings>& t) {
    t.Field("ExplosionRadius", &Settings::ExplosionRadius).Public();
    t.Field("ExplosionDelay", &Settings::ExplosionDelay).Public();
    t.Field("ExplosionForce", &Settings::ExplosionForce).Public();
    t.Field("ExplosionUpMod", &Settings::ExplosionUpMod).Public();
    t.Field("ExplosionMode", &Settings::ExplosionMode).Public();
}

void Grenade::SoundByDistance::Describe(::Engine::TypeBuilder<SoundByDistance>& t) {
    t.Field("_event", &SoundByDistance::_event).SerializeField();
    t.Field("_mod", &SoundByDistance::_mod).SerializeField();
}

void Grenade::Describe(::Engine::TypeBuilder<Grenade>& t) {
    t.ImplementsAll<Ropes::IRopeAgent, Ropes::IRopeAgentProvider>();
    t.Field("_settings", &Grenade::_settings).SerializeField();
    t.Field("_explosionByHit", &Grenade::_explosionByHit).SerializeField();
    t.Field("_explosionFXPool", &Grenade::_explosionFXPool).SerializeField();
    t.Field("_trail", &Grenade::_trail).SerializeField();
    t.Field("_clickTimerData", &Grenade::_clickTimerData).SerializeField();
    t.Field("_explosionSound", &Grenade::_explosionSound).SerializeField();
    t.Field("_renderer", &Grenade::_renderer).SerializeField();
    t.Field("_blinkSlot", &Grenade::_blinkSlot).SerializeField();
    t.Field("_blinkColorProp", &Grenade::_blinkColorProp).SerializeField();
    t.Field("_blinkFromTime", &Grenade::_blinkFromTime).SerializeField();
    t.Field("_blinkColor", &Grenade::_blinkColor).SerializeField();
    t.Field("_blinkInterval", &Grenade::_blinkInterval).SerializeField();
}

void Grenade::Awake() {
    _rigidbody = GetComponent<::Engine::Rigidbody>();
    _blinkPropertyId = ::Engine::Shader::PropertyToID(_blinkColorProp);
    if (!_renderer) return;
    _renderer->GetPropertyBlock(_propertyBlock, _blinkSlot);
    // An override already on the renderer wins over the shared material's colour. With no renderer
    // the initial colour stays at its default white.
    if (_propertyBlock.HasColor(_blinkPropertyId)) {
        _initialBlinkColor = _propertyBlock.GetColor(_blinkPropertyId);
    } else {
        const auto& materials = _renderer->sharedMaterials();
        const auto slot = static_cast<std::size_t>(_blinkSlot);
        if (slot < materials.size() && materials[slot])
            _initialBlinkColor = materials[slot]->GetColor(_blinkPropertyId);
    }
}

void Grenade::SetBlinkColor(::Engine::Color color) {
    if (!_renderer) return;
    _propertyBlock.SetColor(_blinkPropertyId, color);
    _renderer->SetPropertyBlock(_propertyBlock, _blinkSlot);
}

void Grenade::OnEnable() {
    if (!_clickTimerData.Enabled) return;
    // The callbacks test their references on each call and look the player up again each time,
    // since either object may be gone by then.
    Ref<Grenade> self(this);
    _clickTimerData.Value.BeginSimulation(
        *this, [self] { return self ? self->transform()->position() : Vector3::zero(); },
        [] {
            Ref<Player> player = Player::Instance().GetValue();
            return player ? player->transform()->position() : Vector3::zero();
        },
        _clickSimulation, _clickTracking);
}

void Grenade::OnDisable() {
    StopCoroutine(_clickSimulation);
    StopCoroutine(_clickTracking);
    _clickSimulation = {};
    _clickTracking = {};
}

void Grenade::OnGetInPool() {
    _takenTime = ::Engine::Time::time();
    _armed = true;
    if (_trail.Enabled && _trail.Value) _trail.Value->Clear();
    SetBlinkColor(_initialBlinkColor);
}

void Grenade::OnReleaseInPool() {
    _armed = false;
    StopCoroutine(_fuseRoutine);
    _fuseRoutine = {};
    // RegisterRope lifts all constraints, so the rotation freeze is put back for the next throw.
    if (_rigidbody) _rigidbody->set_constraints(::Engine::RigidbodyConstraints::FreezeRotation);
    ResetCollidersIgnoreMatrix();
    // Raised last, once the grenade is disarmed and its collisions are restored.
    ReleasedToPool.Raise(*this);
}

Vector3 Grenade::Velocity() const {
    return _rigidbody ? _rigidbody->velocity() : Vector3::zero();
}

void Grenade::set_Velocity(Vector3 value) {
    if (_rigidbody) _rigidbody->set_velocity(value);
}

void Grenade::SetCollidersIgnoreMatrix(const std::vector<Ref<::Engine::Collider>>& colliders) {
    // Restores the pairs of the previous call first, as _ignored is the only record of them.
    ResetCollidersIgnoreMatrix();
    auto own = GetComponentsInChildren<::Engine::Collider>(true);
    for (const auto& other : colliders) {
        if (!other) continue;
        for (const auto& mine : own) ::Engine::Physics::IgnoreCollision(mine, other, true);
        _ignored.push_back(other);
    }
}

void Grenade::ResetCollidersIgnoreMatrix() {
    auto own = GetComponentsInChildren<::Engine::Collider>(true);
    for (const auto& other : _ignored) {
        if (!other) continue;
        for (const auto& mine : own) ::Engine::Physics::IgnoreCollision(mine, other, false);
    }
    _ignored.clear();
}

void Grenade::StartExplodeTimer() {
    // Calling this again restarts the fuse from zero, and only one runs at a time.
    StopCoroutine(_fuseRoutine);
    _fuseRoutine = StartCoroutine(Fuse());
}

::Engine::Routine Grenade::Fuse() {
    float elapsed = 0.0f, blinkTimer = 0.0f;
    bool blinkOn = false;
    for (;;) {
        if (elapsed >= _settings.ExplosionDelay) {
            // Cleared first, so that StopCoroutine in Explode does not act on the coroutine that
            // is now running it.
            _fuseRoutine = {};
            Explode();
            co_return;
        }
        const float delay = _settings.ExplosionDelay;
        const float progress = delay > 0.0f ? std::clamp(elapsed / delay, 0.0f, 1.0f) : 0.0f;
        const float dt = ::Engine::Time::deltaTime();
        elapsed += dt;
        blinkTimer += dt;
        // The timer has been running since the fuse was lit. With the default 2 s delay the
        // switches come at about 1 s and 1.5 s; the first writes the initial colour, the second
        // the blink colour.
        if (progress > _blinkFromTime && blinkTimer >= _blinkInterval) {
            SetBlinkColor(blinkOn ? _blinkColor : _initialBlinkColor);
            blinkOn = !blinkOn;
            // Keeps the remainder so that uneven frames do not stretch the rhythm: 0.53 s leaves
            // 0.03. An interval of 0 switches on every frame of the blink stage.
            blinkTimer = _blinkInterval > 0.0f ? std::fmod(blinkTimer, _blinkInterval) : 0.0f;
        }
        co_await ::Engine::NextFrame{};
    }
}

void Grenade::PlayExplosionSound() {
    if (!_explosionSound.Enabled) return;
    Ref<::Engine::AudioSource> source = Level::PlayAndGetSource(_explosionSound.Value._event);
    if (!source) return;
    Ref<Player> player = Player::Instance().GetValue();
    if (player)
        _explosionSound.Value._mod.Calculate(
            source, (player->transform()->position() - transform()->position()).magnitude());
}

void Grenade::Explode() {
    // A contact and the fuse may both lead here; whichever comes second finds the grenade
    // disarmed.
    if (!_armed) return;
    StopCoroutine(_fuseRoutine);
    _fuseRoutine = {};
    const Vector3 position = transform()->position();
    if (_explosionFXPool.IsValidValue()) {
        if (Ref<::Tarnwick::Pooling::Runtime::PoolableParticle> fx = _explosionFXPool.Get()) {
            fx->transform()->set_position(position);
            if (auto system = fx->GetComponent<::Engine::ParticleSystem>()) system->Play();
        }
    }
    // Shared by all grenades, so each explosion must reset them before use. The buffer limits one
    // explosion to MaxColliders, 50.
    static std::vector<Ref<::Engine::Collider>> colliders(MaxColliders);
    static std::set<Characters::IDamagable*> hit;
    static std::set<::Engine::Rigidbody*> pushed;
    colliders.assign(MaxColliders, {});
    hit.clear();
    pushed.clear();
    const int count =
        ::Engine::Physics::OverlapSphereNonAlloc(position, _settings.ExplosionRadius, colliders);
    for (int i = 0; i < count; ++i) {
        const Ref<::Engine::Collider>& collider = colliders[static_cast<std::size_t>(i)];
        if (!collider) continue;
        Ref<::Engine::Rigidbody> body = collider->attachedRigidbody();
        Ref<Characters::IDamagableProvider> provider =
            collider->GetComponentInParent<Characters::IDamagableProvider>();
        Ref<Characters::IDamagable> victim = provider ? provider->GetDamagable() : nullptr;
        // A victim with several colliders takes damage once, through the first of them found.
        if (victim && hit.insert(victim.Get()).second) {
            Characters::Damage damage = Characters::Damage::WithPosition(_damage, position);
            damage.Agent = Ref<::Engine::Component>(this);
            // When the victim refuses the damage, this collider gives no push either.
            if (!victim->TakeDamage(damage).Successful || !body) continue;
        }
        // Counted by body, so one with three colliders gets the force of 400 once and not three
        // times.
        if (body && pushed.insert(body.Get()).second) {
            body->AddExplosionForce(_settings.ExplosionForce, position, _settings.ExplosionRadius,
                                    _settings.ExplosionUpMod, _settings.ExplosionMode);
        }
    }
    // Must come before the return to the pool, because it reads the grenade's position.
    PlayExplosionSound();
    ReturnToPool();
}

void Grenade::OnTriggerEnter(::Engine::Collider& other) {
    if (!_armed || !_explosionByHit) return;
    // A grenade taken at 10 s ignores contacts up to and including 11 s.
    if (::Engine::Time::time() - _takenTime <= HitArmingSeconds) return;
    Ref<Characters::IDamagableProvider> provider =
        other.GetComponentInParent<Characters::IDamagableProvider>();
    if (provider && provider->GetDamagable()) Explode();
}

void Grenade::RegisterRope(const Ref<Ropes::Rope>& rope, const std::shared_ptr<Ropes::RopeConnection>&,
                           const Ropes::ConnectedPoint& point, bool) {
    if (rope->CurrentSkin() && rope->CurrentSkin()->SpawnStaticMeshes()) {
        Ref<Ropes::StaticRopeMesh> instance;
        Ropes::GameplayExtensions::TrySpawn(rope->CurrentSkin()->SmallStaticMesh(), point, instance);
    }
    // Lets the grenade turn freely while it hangs; OnReleaseInPool freezes rotation again.
    if (_rigidbody) _rigidbody->set_constraints(::Engine::RigidbodyConstraints::None);
}

// --- GrenadeThrower ---

void GrenadeThrower::Describe(::Engine::TypeBuilder<GrenadeThrower>& t) {
    t.Field("_damage", &GrenadeThrower::_damage).SerializeField();
    t.Field("_grenadesPool", &GrenadeThrower::_grenadesPool).SerializeField();
    t.Field("_angle", &GrenadeThrower::_angle).SerializeField();
    t.Field("_disableIgnoreCollisionsAfter", &GrenadeThrower::_disableIgnoreCollisionsAfter).SerializeField();
}

void GrenadeThrower::Awake() {
    _weapon = GetComponent<WeaponItemComponent>();
}

void GrenadeThrower::OnAttack(std::vector<Ref<::Engine::Collider>> colliders) {
    _projectileIgnoreColliders = std::move(colliders);
    // Only noted here and carried out in the next Update. Two requests before then make one throw,
    // with the colliders of the later one.
    _attackRequested = true;
}

void GrenadeThrower::Update() {
    if (!_attackRequested) return;
    _attackRequested = false;
    Attack();
}

Ref<Grenade> GrenadeThrower::Attack() {
    if (!_target) throw ::Engine::InvalidOperationException(NoTargetMessage);
    Vector3 velocity, plantar;
    float speed = 0, yOffset = 0;
    const Vector3 from = transform()->position();
    // Solved before the pool is asked, so that a refused throw takes no grenade out. The factor
    // turns degrees into radians: 45 becomes 0.785.
    if (!ProjectileMath::TryGetProjectileVelocity(from, _target->position(), _angle * 0.017453292f, velocity,
                                                  plantar, speed, yOffset)) {
        ::Engine::Debug::LogWarning(::Engine::Format(UnreachableFormat, _target->name(), _angle), this);
        return {};
    }
    Ref<Grenade> grenade = _grenadesPool.Get();
    if (!grenade) return {};
    grenade->transform()->set_position(from);
    grenade->transform()->set_rotation(::Engine::Quaternion::identity());
    if (Ref<::Engine::Rigidbody> body = grenade->GetComponent<::Engine::Rigidbody>()) {
        // The body gets the pose as well, so that physics starts from the launch point and not
        // from where the grenade was last.
        body->set_position(from);
        body->set_rotation(::Engine::Quaternion::identity());
    }
    // Set before the velocity, so that the grenade does not strike the listed colliders as it
    // leaves.
    grenade->SetCollidersIgnoreMatrix(_projectileIgnoreColliders);
    grenade->SetDamage(Characters::Damage(_damage, true, Vector3::zero(),
                                          _weapon ? _weapon->Damagable() : Ref<Characters::IDamagable>(),
                                          false));
    grenade->StartExplodeTimer();
    grenade->set_Velocity(velocity);
    Grenade* key = grenade.Get();
    // An entry lives from the throw until the release, so a reused grenade is added again with a
    // new subscription.
    if (!_activeGrenades.count(key)) {
        _activeGrenades[key] = grenade->ReleasedToPool.Add([this](Grenade& released) {
            auto it = _activeGrenades.find(&released);
            if (it == _activeGrenades.end()) return;
            // Unsubscribes before the entry goes, because the token is stored in it.
            released.ReleasedToPool.Remove(it->second);
            _activeGrenades.erase(it);
            auto wait = _ignoreResetRoutines.find(&released);
            if (wait != _ignoreResetRoutines.end()) {
                // A wait left running would end the ignored collisions of this grenade's next
                // throw too early.
                StopCoroutine(wait->second);
                _ignoreResetRoutines.erase(wait);
            }
        });
        if (_disableIgnoreCollisionsAfter.Enabled) {
            Ref<Grenade> held = grenade;
            _ignoreResetRoutines[key] = ::Tarnwick::Core::Runtime::CoroutineExt::WaitForSeconds(
                Ref<::Engine::ScriptBehaviour>(this), _disableIgnoreCollisionsAfter.Value, [this, held] {
                    if (held) held->ResetCollidersIgnoreMatrix();
                    _ignoreResetRoutines.erase(held.Get());
                });
        }
    }
    return grenade;
}

void GrenadeThrower::OnDestroy() {
    auto active = _activeGrenades;
    for (auto& [grenade, token] : active) {
        Ref<Grenade> alive(grenade);
        if (alive) {
            // Removed before the return, so that the release does not call back into a thrower
            // that is being destroyed.
            alive->ReleasedToPool.Remove(token);
            if (alive->Armed()) alive->ReturnToPool();
        }
    }
    _activeGrenades.clear();
}

}  // namespace Game::Scripts::Runtime::Weapons
