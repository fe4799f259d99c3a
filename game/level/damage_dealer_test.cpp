/*
 * Drives a DamageDealer through the frame loop against a scripted victim and counts how often it
 * asks and how often a hit lands. The contact is added directly through AddContact, so no physics
 * collision is involved. Each Step is one frame of 0.1 s, and the interval is 0.5 s.
 */
#include "game/level/damage_dealer.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "game/characters/damage.h"

namespace Game::Scripts::Runtime::Level {
namespace {

// Accepts only every other hit, like a victim inside its invulnerability delay.
class Victim : public ::Engine::ScriptBehaviour, public Characters::IDamagable {
    ENGINE_TYPE_PLAIN(Victim, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Testing.Victim",
                      "Game.Scripts")

public:
    bool Dead() const override { return false; }
    ::Engine::Ref<Characters::Team> GetTeam() const override { return {}; }
    ::Engine::Vector3 GetDamagablePosition() const override { return {}; }
    Characters::DamageResult TakeDamage(const Characters::Damage& d) override {
        ++asked;
        // Asked counts refused attempts too, so asked minus hits is the number of refusals.
        if (refuse) return Characters::DamageResult::Fail(d);
        ++hits;
        dealer = d.Dealer;
        return Characters::DamageResult::Success(d, false, this);
    }
    ::Engine::Ref<Characters::IDamagable> GetDamagable() override { return this; }
    bool refuse = false;
    int asked = 0, hits = 0;
    ::Engine::Ref<Characters::IDamagable> dealer;
};

TEST(DamageDealer, HitsOncePerIntervalAndRetriesEveryFrameUntilAHitLands) {
    auto dealer = ::Engine::GameObject::Create("saw")->AddComponent<DamageDealer>();
    dealer->set_DamageInterval(0.5f);
    auto victim = ::Engine::GameObject::Create("victim")->AddComponent<Victim>();
    victim->refuse = true;
    dealer->AddContact(::Engine::Ref<Characters::IDamagable>(victim), {});
    for (int i = 0; i < 3; ++i) ::Engine::Step(0.1);
    // The first pass needs no wait, because _lastDamageTime starts far in the past.
    EXPECT_EQ(victim->asked, 3);  // refused passes do not restart the interval
    victim->refuse = false;
    ::Engine::Step(0.1);
    EXPECT_EQ(victim->hits, 1);
    // The cast picks the dealer's IDamagable base, the pointer type that Damage::Dealer is
    // compared as.
    EXPECT_EQ(victim->dealer.Get(), static_cast<Characters::IDamagable*>(dealer.Get()));
    for (int i = 0; i < 4; ++i) ::Engine::Step(0.1);
    // Four steps make only 0.4 s since the hit, still inside the interval.
    EXPECT_EQ(victim->hits, 1);
    ::Engine::Step(0.1);
    ::Engine::Step(0.1);  // 0.5 s and a little: the next pass
    EXPECT_EQ(victim->hits, 2);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
