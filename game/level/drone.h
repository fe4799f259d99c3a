#pragma once
// Drone: hovers in a section, bobbing. A finite rope on it sets it loose (FlyUp: it rises and drops
// the rope when its flight ends; Kamikaze: it flies along the rope and blows up on its explosion
// body's first hit, and its grenade's blast damages what is around). The player's revive sends the awake
// section's idle drones up. Ropes are pooled and reused: the drone forgets its rope when the rope is
// unregistered, so it never acts on a rope that now serves someone else.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/enum_type.h"

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/idamagable.h"
#include "game/level/tutorials.h"
#include "game/rope-agents/rope_agent.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/grenade.h"

namespace Game::Scripts::Runtime::Level {

enum class DroneFlyOutType : int { FlyUp = 0, Kamikaze = 1 };

ENGINE_ENUM(DroneFlyOutType, "Game.Scripts.Runtime.Level.DroneFlyOutType", "Game.Scripts", FlyUp, Kamikaze)

struct FlyValues {
    ENGINE_RECORD(FlyValues, void, "Game.Scripts.Runtime.Level.FlyValues", "Game.Scripts")
    float FlyOffDuration = 0;
    float FlyOffMaxSpeed = 0;
    float FlyOffAcceleration = 0;
};

// Raises CollisionEnter when a collision of its object begins.
class RBHook : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(RBHook, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Drone+RBHook",
                      "Game.Scripts")

public:
    void OnCollisionEnter(::Engine::Collision& collision) override { CollisionEnter.Raise(collision); }
    ::Engine::OwnedEvent<RBHook, ::Engine::Collision&> CollisionEnter;
};

class Drone : public ::Engine::ScriptBehaviour,
              public Ropes::IRopeAgent,
              public Ropes::IRopeAgentProvider,
              public ISectionActor,
              public Characters::IDamagable {
    ENGINE_TYPE(Drone, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Drone", "Game.Scripts")

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void FlyOff();
    FlyValues GetCurrentFlyValues() const;
    void ApplyFlyOutType(DroneFlyOutType type);
    // The explosion body's first collision.
    void OnExplosionBodyHit();

    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                        const std::shared_ptr<Ropes::RopeConnection>& connection,
                        const Ropes::ConnectedPoint& point) override;

    void OnActorActivated() override;
    void OnActorDeactivated() override;

    bool Dead() const override { return _exploded; }
    ::Engine::Ref<Characters::Team> GetTeam() const override { return _team; }
    ::Engine::Vector3 GetDamagablePosition() const override;
    Characters::DamageResult TakeDamage(const Characters::Damage& damage) override;
    ::Engine::Ref<Characters::IDamagable> GetDamagable() override { return this; }

    bool Activated() const { return _activated; }
    bool FlyingOff() const { return _flyingOff; }
    float FlySpeed() const { return _flySpeed; }
    ::Engine::Ref<Ropes::Rope> CurrentRope() const { return _rope; }
    void set_FlyValues(DroneFlyOutType type, FlyValues values);
    void set_Tutorial(::Engine::Ref<WorldTargetTutorial> v) { _tutorial = std::move(v); }
    void set_Blast(::Engine::Ref<::Engine::Rigidbody> explosionBody,
                   ::Engine::Ref<Weapons::Grenade> grenadeTemplate, float damage) {
        _explosionRigidbody = std::move(explosionBody);
        _grenadeTemplate = std::move(grenadeTemplate);
        _damage = damage;
    }
    void set_FlyOutType(DroneFlyOutType type) { _flyOutType = type; }

private:
    void OnPlayerRevived();

    Ropes::ConnectionConfig _connectionConfig;
    ::Engine::Ref<WorldTargetTutorial> _tutorial;
    DroneFlyOutType _flyOutType = DroneFlyOutType::FlyUp;
    FlyValues _upFlyValues;
    FlyValues _kamikazeFlyValues;
    float _damage = 0;
    ::Engine::Ref<Characters::Team> _team;
    ::Engine::Ref<::Engine::Rigidbody> _explosionRigidbody;
    ::Engine::Ref<Weapons::Grenade> _grenadeTemplate;
    ::Engine::Ref<::Engine::Transform> _floatingModel;
    float _floatingSpeed = 1;
    float _floatingRadius = 0.3f;
    float _floatingRotationAmplitude = 2;
    float _floatingDegrees = 5;

    FlyValues _currentFlyValues;
    bool _activated = false;
    ::Engine::Ref<Ropes::Rope> _rope;
    ::Engine::Vector3 _farthestRopePoint{0, -20, 0};
    ::Engine::Vector3 _kamikazeDirection;
    float _flyOffTimeLeft = -1;
    float _flySpeed = 0;
    float _floatingPhase = 0;
    bool _flyingOff = false;
    bool _exploded = false;
    ::Engine::Ref<::Engine::Rigidbody> _body;
    std::vector<::Engine::Ref<::Engine::Collider>> _colliders;
    ::Engine::EventToken _reviveToken = 0;
};

}  // namespace Game::Scripts::Runtime::Level
