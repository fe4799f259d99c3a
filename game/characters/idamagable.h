#pragma once
// IDamagableProvider: anything that can name the damagable it belongs to (may be nothing).
// IDamagable: anything that can take Damage; it provides itself.
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Characters {

class IDamagable;
class Team;
struct Damage;
struct DamageResult;

class IDamagableProvider {
    ENGINE_INTERFACE(IDamagableProvider, "Game.Scripts.Runtime.Characters.IDamagableProvider", "Game.Scripts")

public:
    virtual ~IDamagableProvider() = default;
    virtual ::Engine::Ref<IDamagable> GetDamagable() = 0;
};

class IDamagable : public IDamagableProvider {
    ENGINE_INTERFACE(IDamagable, "Game.Scripts.Runtime.Characters.IDamagable", "Game.Scripts",
                     IDamagableProvider)

public:
    virtual bool Dead() const = 0;
    // May be nothing.
    virtual ::Engine::Ref<Team> GetTeam() const = 0;
    virtual ::Engine::Vector3 GetDamagablePosition() const = 0;
    virtual DamageResult TakeDamage(const Damage& damage) = 0;
};

}  // namespace Game::Scripts::Runtime::Characters
