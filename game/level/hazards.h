#pragma once
// Hazards besides the damage dealer:
//   SpikeWall: every body of each victim its damage dealer has hurt is pulled towards the wall's
//   plane each physics step, from either side (victims are kept for the wall's whole life).
//   Saw: wraps a clone of a rope mesh (the skin's saw mesh when it overrides it, else its own)
//   around its drum at each attached rope end; with no mesh the rope's anchor model shows instead.
//   Fan: spins its rotor by relative torque, capped at _maxAngularVelocity.
//   ExplosionObject: a touch by a valid character (by default a physics bone; the player only with
//   _interactWithPlayer) blows it up: each character with a collider in the radius is damaged once,
//   its ropes are cut, and it switches off. Asleep (its section not awake), it blows up silently.
//   IgnoreCollidersSetup: every pair of one collider of A and one of B never collides.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_enums.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/idamagable.h"
#include "game/level/damage_dealer.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/static_rope_mesh.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/audio_simulator.h"
#include "game/weapons/grenade.h"
#include "studio/core/optional.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/pooling/poolable_particle.h"

namespace Game::Scripts::Runtime::Level {

class SpikeWall : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SpikeWall, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.SpikeWall", "Game.Scripts")

public:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    const std::vector<::Engine::Ref<Characters::IDamagable>>& Victims() const { return _victims; }
    void set_DamageDealer(::Engine::Ref<DamageDealer> v) { _damageDealer = std::move(v); }
    void set_NormalPlane(::Engine::Ref<::Engine::Transform> v) { _normalPlane = std::move(v); }

private:
    ::Engine::Ref<DamageDealer> _damageDealer;
    ::Engine::Ref<::Engine::Transform> _normalPlane;
    float _attractForce = 100.0f;
    ::Engine::ForceMode _forceMode = ::Engine::ForceMode::Force;
    std::vector<::Engine::Ref<::Engine::Rigidbody>> _rigidbodies;
    std::vector<::Engine::Ref<Characters::IDamagable>> _victims;  // a set, in arrival order
    ::Engine::EventToken _token = 0;
};

class Saw : public ::Engine::ScriptBehaviour, public Ropes::IRopeAgent, public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(Saw, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Saw", "Game.Scripts")

public:
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                        const std::shared_ptr<Ropes::RopeConnection>& connection,
                        const Ropes::ConnectedPoint& point) override;

    std::vector<::Engine::Ref<Ropes::StaticRopeMesh>> MeshesOf(const ::Engine::Ref<Ropes::Rope>& rope) const;
    void set_Drum(::Engine::Ref<::Engine::Transform> drum, ::Engine::Ref<Ropes::StaticRopeMesh> mesh) {
        _rotationalGumModelsParent = std::move(drum);
        _rotationRopeMesh = std::move(mesh);
    }

private:
    ::Engine::Ref<Ropes::StaticRopeMesh> _rotationRopeMesh;
    ::Engine::Ref<::Engine::Transform> _rotationalGumModelsParent;
    std::vector<std::pair<::Engine::Ref<Ropes::Rope>, std::vector<::Engine::Ref<Ropes::StaticRopeMesh>>>>
        _ropeMeshes;
    Ropes::ConnectionConfig _connectionConfig{false, 1.0f};
};

class Fan : public ::Engine::ScriptBehaviour, public Ropes::IRopeAgent, public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(Fan, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Fan", "Game.Scripts")

public:
    void FixedUpdate() override;
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                      const Ropes::ConnectedPoint&, bool) override {}
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}
    void set_Rotor(::Engine::Ref<::Engine::Rigidbody> v) { _rigidbody = std::move(v); }

private:
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    ::Engine::ForceMode _forceMode = ::Engine::ForceMode::Force;
    ::Engine::Vector3 _relativeTorgue{0, 0, 1};
    float _maxAngularVelocity = 5.0f;
    Ropes::ConnectionConfig _connectionConfig;
};

class ExplosionObject : public ::Engine::ScriptBehaviour,
                        public ISectionActor,
                        public Ropes::IRopeAgent,
                        public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(ExplosionObject, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.ExplosionObject",
                "Game.Scripts")

public:
    void OnCollisionEnter(::Engine::Collision& collision) override;
    void Explosion();
    bool ValidCharacter(const ::Engine::Ref<Characters::IDamagableProvider>& provider) const;
    static bool ValidateByBone(const ::Engine::Collider& collider);

    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override {
        return Ropes::ConnectionConfig(true, 0.5f, 0.0f);
    }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                        const std::shared_ptr<Ropes::RopeConnection>& connection,
                        const Ropes::ConnectedPoint& point) override;

    void OnActorActivated() override { _actorActive = true; }
    void OnActorDeactivated() override { _actorActive = false; }

    bool Exploded() const { return _exploded; }
    void set_Damage(float v) { _damage = v; }
    void set_Radius(float v) { _settings.ExplosionRadius = v; }
    void set_OnlyWithBones(bool v) { _onlyWithBones = v; }
    void set_InteractWithPlayer(bool v) { _interactWithPlayer = v; }

private:
    Weapons::Grenade::Settings _settings;
    float _damage = 100.0f;
    bool _onlyWithBones = true;
    bool _interactWithPlayer = false;
    ::Tarnwick::Core::Runtime::Optional<AudioEventReference> _explosionSound;
    ::Tarnwick::Pooling::Runtime::PoolObjectReference<::Tarnwick::Pooling::Runtime::PoolableParticle>
        _explosionFX;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Engine::Rigidbody>> _disableKinematic;
    bool _actorActive = false;
    bool _exploded = false;
    std::vector<::Engine::Ref<Ropes::Rope>> _ropes;  // a set, in arrival order
};

class IgnoreCollidersSetup : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(IgnoreCollidersSetup, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.IgnoreCollidersSetup", "Game.Scripts")

public:
    void Awake() override;
    void set_Colliders(std::vector<::Engine::Ref<::Engine::Collider>> a,
                       std::vector<::Engine::Ref<::Engine::Collider>> b) {
        _collidersA = std::move(a);
        _collidersB = std::move(b);
    }

private:
    std::vector<::Engine::Ref<::Engine::Collider>> _collidersA;
    std::vector<::Engine::Ref<::Engine::Collider>> _collidersB;
};

}  // namespace Game::Scripts::Runtime::Level
