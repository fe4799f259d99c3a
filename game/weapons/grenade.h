#pragma once
// Ballistics, grenades and their thrower.
//   ProjectileMath: launch velocity, speed, time of flight and angles under the physics gravity
//   (angles in radians; yOffset as each formula says). A target that the angle cannot reach gives
//   no real speed: TryGetProjectileVelocity reports false instead of a NaN velocity.
//   Grenade: a pooled fused explosive. When the fuse runs out (or, when set, on touching a
//   damagable more than 1 s after being taken), it damages each damagable in its radius once,
//   pushes each rigidbody there once, plays its effect and sound, and returns to its pool. A rope
//   can hang it (it then swings freely).
//   GrenadeThrower: throws a pooled grenade at its target when its holder attacks; an unreachable
//   target is refused and logged.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_enums.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/characters/damage.h"
#include "game/rope-agents/rope_agent.h"
#include "game/weapons/audio_simulator.h"
#include "game/weapons/weapon_item_component.h"
#include "studio/core/optional.h"
#include "studio/pooling/pool_element_behaviour.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/pooling/poolable_particle.h"

namespace Game::Scripts::Runtime::Weapons {

struct ProjectileMath {
    // Horizontal direction, speed and height of from above to; false (velocity zero) when the angle
    // cannot reach the target.
    static bool TryGetProjectileVelocity(::Engine::Vector3 fromPoint, ::Engine::Vector3 toPoint,
                                         float radAngle, ::Engine::Vector3& velocity,
                                         ::Engine::Vector3& plantarDirection, float& speed, float& yOffset);
    static ::Engine::Vector3 GetProjectileVelocity(::Engine::Vector3 fromPoint, ::Engine::Vector3 toPoint,
                                                   float radAngle, ::Engine::Vector3& plantarDirection,
                                                   float& speed, float& yOffset);
    static float LaunchSpeed(float distance, float yOffset, float gravity, float radAngle);
    static float TimeOfFlight(float speed, float radAngle, float yOffset, float gravity);
    static bool LaunchAngle(float speed, float distance, float yOffset, float gravity, float& radAngle0,
                            float& radAngle1);
    static std::vector<::Engine::Vector3> ProjectileArcPoints(int segments, float speed, float distance,
                                                              float gravity, float radAngle);
};

class Grenade : public ::Tarnwick::Pooling::Runtime::PoolElementBehaviour,
                public Ropes::IRopeAgent,
                public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(Grenade, ::Tarnwick::Pooling::Runtime::PoolElementBehaviour,
                "Game.Scripts.Runtime.Weapons.Grenade", "Game.Scripts")

public:
    static constexpr int MaxColliders = 50;
    static constexpr float HitArmingSeconds = 1.0f;

    struct Settings {
        ENGINE_RECORD(Settings, void, "Game.Scripts.Runtime.Weapons.Grenade+Settings", "Game.Scripts")
        float ExplosionRadius = 2.0f;
        float ExplosionDelay = 2.0f;
        float ExplosionForce = 400.0f;
        float ExplosionUpMod = 0.5f;
        ::Engine::ForceMode ExplosionMode = ::Engine::ForceMode::Impulse;
        static Settings Default() { return {}; }
    };

    struct SoundByDistance {
        ENGINE_RECORD(SoundByDistance, void, "Game.Scripts.Runtime.Weapons.Grenade+SoundByDistance",
                      "Game.Scripts")
        Level::AudioEventReference _event;
        Level::SoundVolumeByDistanceModifire _mod;
    };

    Ropes::ConnectionConfig ConnectionConfig() const override { return Ropes::ConnectionConfig(false, 0.5f); }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGetInPool() override;
    void OnReleaseInPool() override;
    void OnTriggerEnter(::Engine::Collider& other) override;

    void SetDamage(const Characters::Damage& damage) { _damage = damage; }
    const Characters::Damage& Damage() const { return _damage; }
    void StartExplodeTimer();
    void Explode();
    ::Engine::Vector3 Velocity() const;
    void set_Velocity(::Engine::Vector3 value);
    void SetCollidersIgnoreMatrix(const std::vector<::Engine::Ref<::Engine::Collider>>& colliders);
    void ResetCollidersIgnoreMatrix();
    void SetBlinkColor(::Engine::Color color);
    bool Armed() const { return _armed; }

    ::Engine::OwnedEvent<Grenade, Grenade&> ReleasedToPool;

    void set_Settings(Settings settings) { _settings = settings; }
    void set_ExplosionSound(SoundByDistance sound) {
        _explosionSound.Enabled = true;
        _explosionSound.Value = std::move(sound);
    }
    void set_ExplosionByHit(bool value) { _explosionByHit = value; }
    void set_Renderer(::Engine::Ref<::Engine::Renderer> renderer) { _renderer = std::move(renderer); }

private:
    ::Engine::Routine Fuse();
    // The source this explosion's own sound played on; none when nothing played.
    void PlayExplosionSound();

    Settings _settings;
    bool _explosionByHit = false;
    ::Tarnwick::Pooling::Runtime::PoolObjectReference<::Tarnwick::Pooling::Runtime::PoolableParticle>
        _explosionFXPool;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Engine::TrailRenderer>> _trail;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioSimulator> _clickTimerData;
    ::Tarnwick::Core::Runtime::Optional<SoundByDistance> _explosionSound;
    ::Engine::Ref<::Engine::Renderer> _renderer;
    int _blinkSlot = 0;
    std::string _blinkColorProp = "_Color";
    float _blinkFromTime = 0.5f;
    ::Engine::Color _blinkColor{1, 0, 0, 1};
    float _blinkInterval = 0.5f;

    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    Characters::Damage _damage;
    float _takenTime = 0.0f;
    bool _armed = true;
    ::Engine::RoutineHandle _fuseRoutine;
    ::Engine::RoutineHandle _clickSimulation;
    ::Engine::RoutineHandle _clickTracking;
    std::vector<::Engine::Ref<::Engine::Collider>> _ignored;
    int _blinkPropertyId = 0;
    ::Engine::MaterialPropertyBlock _propertyBlock;
    ::Engine::Color _initialBlinkColor{1, 1, 1, 1};
};

class GrenadeThrower : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(GrenadeThrower, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Weapons.GrenadeThrower",
                "Game.Scripts")

public:
    static constexpr const char* NoTargetMessage = "Grenade thrower has no target";
    static constexpr const char* UnreachableFormat =
        "Grenade target {0} cannot be reached at {1} degrees: throw refused";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetTarget(::Engine::Ref<::Engine::Transform> target) { _target = std::move(target); }
    void OnAttack(std::vector<::Engine::Ref<::Engine::Collider>> projectileIgnoreColliders);
    // The thrown grenade; none when the target is out of reach (logged).
    ::Engine::Ref<Grenade> Attack();
    int ActiveGrenadeCount() const { return static_cast<int>(_activeGrenades.size()); }

    void set_Pool(::Tarnwick::Pooling::Runtime::PoolObjectReference<Grenade> pool) {
        _grenadesPool = std::move(pool);
    }
    void set_Angle(float degrees) { _angle = degrees; }
    void set_Damage(float damage) { _damage = damage; }

private:
    float _damage = 35.0f;
    ::Tarnwick::Pooling::Runtime::PoolObjectReference<Grenade> _grenadesPool;
    float _angle = 45.0f;
    ::Tarnwick::Core::Runtime::Optional<float> _disableIgnoreCollisionsAfter;

    ::Engine::Ref<::Engine::Transform> _target;
    std::map<Grenade*, ::Engine::EventToken> _activeGrenades;
    ::Engine::Ref<WeaponItemComponent> _weapon;
    std::map<Grenade*, ::Engine::RoutineHandle> _ignoreResetRoutines;
    bool _attackRequested = false;
    std::vector<::Engine::Ref<::Engine::Collider>> _projectileIgnoreColliders;
};

}  // namespace Game::Scripts::Runtime::Weapons
