#pragma once
// WorldDamageSource: the dealer named on damage that no character dealt (a broken bone). One shared
// instance, made on first use; never dead, of the default team, at the origin, refuses all damage.
#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/idamagable.h"

namespace Game::Scripts::Runtime::Characters {

class WorldDamageSource : public ::Engine::ConfigAsset, public IDamagable {
    ENGINE_TYPE(WorldDamageSource, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Characters.WorldDamageSource",
                "Game.Scripts")

public:
    static ::Engine::Ref<WorldDamageSource> Instance();

    bool Dead() const override { return false; }
    ::Engine::Ref<Team> GetTeam() const override;
    ::Engine::Vector3 GetDamagablePosition() const override { return {}; }
    DamageResult TakeDamage(const Damage& damage) override;
    ::Engine::Ref<IDamagable> GetDamagable() override { return this; }
};

}  // namespace Game::Scripts::Runtime::Characters
