#pragma once
// Damage: one hit, carried by value from whatever deals it to an IDamagable. An amount of positive
// infinity means "kill". Agent is the object that delivered the hit (a grenade, say), may be empty.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/idamagable.h"

namespace Game::Scripts::Runtime::Characters {

struct Damage {
    ENGINE_RECORD(Damage, void, "Game.Scripts.Runtime.Characters.Damage", "Game.Scripts")

    Damage() = default;
    // Agent stays empty.
    Damage(float amount, bool baypassInvulnerabilityDelay, ::Engine::Vector3 position,
           ::Engine::Ref<IDamagable> dealer, bool isCritical);

    // The same amount, bypass flag, dealer and critical flag at another position; no agent.
    static Damage WithPosition(const Damage& damage, ::Engine::Vector3 position);
    // Infinite, bypassing, at the dealer's position. The dealer must be present.
    static Damage Infinity(const ::Engine::Ref<IDamagable>& dealer);
    // Infinite, bypassing, at the origin, no dealer.
    static Damage Infinity();
    // Zero, bypassing, at the origin, no dealer.
    static Damage Zero();

    // True only when the agent is a T and still exists; agent is then it, else nothing.
    template <class T>
    bool TryGetAgent(::Engine::Ref<T>& agent) const {
        agent = Agent ? ::Engine::RefCast<T>(Agent) : ::Engine::Ref<T>();
        return static_cast<bool>(agent);
    }

    float Amount = 0.0f;
    bool BaypassInvulnerabilityDelay = false;
    ::Engine::Vector3 Position;
    ::Engine::Ref<IDamagable> Dealer;
    bool IsCritical = false;
    ::Engine::Ref<::Engine::Component> Agent;
};

}  // namespace Game::Scripts::Runtime::Characters
