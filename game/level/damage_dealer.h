#pragma once
// DamageDealer: hurts whatever damagable touches it (collisions, or a trigger volume in trigger
// mode), one pass per frame once _damageInterval has passed since the last pass that landed a hit.
// A pass without a successful hit does not restart the interval. It names itself as the dealer.
#include <unordered_map>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "game/characters/damage_result.h"
#include "game/characters/idamagable.h"
#include "game/characters/team.h"

namespace Game::Scripts::Runtime::Level {

class DamageDealer : public ::Engine::ScriptBehaviour, public Characters::IDamagable {
    ENGINE_TYPE(DamageDealer, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.DamageDealer",
                "Game.Scripts")

public:
    void Update() override;
    void OnCollisionEnter(::Engine::Collision& collision) override;
    void OnCollisionExit(::Engine::Collision& collision) override;
    void OnTriggerEnter(::Engine::Collider& other) override;
    void OnTriggerExit(::Engine::Collider& other) override;

    bool Dead() const override { return false; }
    ::Engine::Ref<Characters::Team> GetTeam() const override { return _team; }
    ::Engine::Vector3 GetDamagablePosition() const override;
    Characters::DamageResult TakeDamage(const Characters::Damage& damage) override;
    ::Engine::Ref<Characters::IDamagable> GetDamagable() override { return this; }

    std::vector<::Engine::Ref<Characters::IDamagable>> CurrentDamagables() const;
    const std::vector<Characters::DamageResult>& GetLastDamageResults() const { return _lastDamageResults; }
    ::Engine::OwnedEvent<DamageDealer, const Characters::DamageResult&> DamagedDealt;

    void set_Damage(float v) { _damage = v; }
    void set_UseTrigger(bool v) { _useTrigger = v; }
    void set_DamageInterval(float v) { _damageInterval = v; }
    void AddContact(const ::Engine::Ref<Characters::IDamagable>& damagable, ::Engine::Vector3 at);
    void RemoveContact(const ::Engine::Ref<Characters::IDamagable>& damagable);

private:
    static ::Engine::Ref<Characters::IDamagable> Find(const ::Engine::Collider& other);

    ::Engine::Ref<Characters::Team> _team;
    float _damageInterval = 0.2f;
    float _damage = 100.0f;
    bool _useTrigger = false;
    std::vector<std::pair<::Engine::Ref<Characters::IDamagable>, ::Engine::Vector3>>
        _contacts;  // in contact order
    float _lastDamageTime = -3.4028235e38f;
    std::vector<Characters::DamageResult> _lastDamageResults;
};

}  // namespace Game::Scripts::Runtime::Level
