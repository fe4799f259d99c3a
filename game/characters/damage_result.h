#pragma once
// DamageResult: what came of one Damage. On failure there is no victim and the dealt amount is the
// damage's own amount. Converts to bool: Successful.
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/damage.h"
#include "game/characters/idamagable.h"

namespace Game::Scripts::Runtime::Characters {

struct DamageResult {
    ENGINE_RECORD(DamageResult, void, "Game.Scripts.Runtime.Characters.DamageResult", "Game.Scripts")

    using Callback = std::function<void(const DamageResult&)>;

    DamageResult() = default;
    // DealtDamageAmount = damage.Amount.
    DamageResult(bool successful, const ::Game::Scripts::Runtime::Characters::Damage& damage,
                 bool causeOfDeath, ::Engine::Ref<IDamagable> victum);

    static DamageResult Success(const ::Game::Scripts::Runtime::Characters::Damage& damage, bool causeOfDeath,
                                ::Engine::Ref<IDamagable> victum);
    static DamageResult Fail(const ::Game::Scripts::Runtime::Characters::Damage& damage);

    explicit operator bool() const { return Successful; }

    bool Successful = false;
    ::Game::Scripts::Runtime::Characters::Damage Damage;
    bool CauseOfDeath = false;
    ::Engine::Ref<IDamagable> Victum;
    float DealtDamageAmount = 0.0f;
};

}  // namespace Game::Scripts::Runtime::Characters
