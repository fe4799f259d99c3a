#pragma once
// KillZone: a trigger volume that kills whatever damagable enters it (found on the entering
// collider's object or its nearest ancestor that has one). It is never dead, has no team and refuses
// all damage.
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/idamagable.h"

namespace Game::Scripts::Runtime::Characters {

class KillZone : public ::Engine::ScriptBehaviour, public IDamagable {
    ENGINE_TYPE(KillZone, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Characters.KillZone",
                "Game.Scripts")

public:
    bool Dead() const override { return false; }
    ::Engine::Ref<Team> GetTeam() const override { return {}; }
    ::Engine::Vector3 GetDamagablePosition() const override;
    DamageResult TakeDamage(const Damage& damage) override;
    ::Engine::Ref<IDamagable> GetDamagable() override { return this; }

    // Takes its object's rigidbody and collider: the body becomes kinematic, the collider a trigger.
    void Awake() override;
    void OnTriggerEnter(::Engine::Collider& other) override;

private:
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    ::Engine::Ref<::Engine::Collider> _collider;
};

}  // namespace Game::Scripts::Runtime::Characters
