/*
 * Checks the small pieces of the damage model: the Damage and DamageResult records, team
 * multipliers and allies, the shared world damage source and the kill zone. Dummy serves as dealer
 * or victim and keeps each Damage it receives, so tests can inspect exactly what arrived. The team
 * tests name their teams through Make because an error message is searched for the name. The kill
 * zone's trigger handler is called directly, without running physics.
 */
#include "game/characters/damage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/characters/damage_result.h"
#include "game/characters/kill_zone.h"
#include "game/characters/team.h"
#include "game/characters/world_damage_source.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;

// A damagable that takes everything and remembers the last damage.
class Dummy final : public ::Engine::ScriptBehaviour, public IDamagable {
    ENGINE_TYPE(Dummy, ::Engine::ScriptBehaviour, "Tests.Characters.Dummy", "Tests")

public:
    bool Dead() const override { return dead; }
    Ref<Team> GetTeam() const override { return team; }
    // A fixed position away from the origin, so a damage placed at this object can be told from
    // one left at the default.
    Vector3 GetDamagablePosition() const override { return {1, 2, 3}; }
    DamageResult TakeDamage(const Damage& damage) override {
        taken.push_back(damage);
        // Only an infinite amount kills. The flag is set anew by each hit, so a finite hit after a
        // killing one would clear it.
        dead = std::isinf(damage.Amount);
        return DamageResult::Success(damage, dead, Ref<IDamagable>(this));
    }
    Ref<IDamagable> GetDamagable() override { return this; }

    Ref<Team> team;
    bool dead = false;
    std::vector<Damage> taken;
};
// Adds IDamagable to the type's registration, next to its base class.
void Dummy::Describe(::Engine::TypeBuilder<Dummy>& t) {
    t.Implements<IDamagable>();
}

class Grenade final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Grenade, ::Engine::ScriptBehaviour, "Tests.Characters.Grenade", "Tests")
};

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(DamageTest, FactoriesFillTheRecord) {
    Ref<Dummy> dealer = ::Engine::GameObject::Create("dealer")->AddComponent<Dummy>();
    struct Case {
        const char* name;
        // A copy made while the table is built; the dealer's position was read at that moment.
        Damage damage;
        float amount;
        Vector3 position;
        bool hasDealer;
    };
    const Case cases[] = {
        {"infinity with dealer", Damage::Infinity(Ref<IDamagable>(dealer)), kInf, {1, 2, 3}, true},
        {"infinity", Damage::Infinity(), kInf, {}, false},
        {"zero", Damage::Zero(), 0.0f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.damage.Amount, c.amount);
        EXPECT_TRUE(c.damage.BaypassInvulnerabilityDelay);
        EXPECT_EQ(c.damage.Position, c.position);
        // Only the factory that is given a dealer fills this in.
        EXPECT_EQ(static_cast<bool>(c.damage.Dealer), c.hasDealer);
        EXPECT_FALSE(c.damage.IsCritical);
        EXPECT_FALSE(c.damage.Agent);
    }
    // An empty dealer is refused with an exception; the overload without arguments is the one for
    // damage that nobody dealt.
    EXPECT_THROW(Damage::Infinity(Ref<IDamagable>()), ::Engine::ArgumentNullException);
}

TEST(DamageTest, WithPositionKeepsTheHitButDropsTheAgent) {
    Ref<Dummy> dealer = ::Engine::GameObject::Create("dealer")->AddComponent<Dummy>();
    Damage hit(12.5f, false, {0, 1, 0}, Ref<IDamagable>(dealer), true);
    // The constructor takes no agent, so it is set afterwards.
    hit.Agent = ::Engine::GameObject::Create("grenade")->AddComponent<Grenade>();
    const Damage moved = Damage::WithPosition(hit, {5, 5, 5});
    EXPECT_EQ(moved.Amount, 12.5f);
    EXPECT_FALSE(moved.BaypassInvulnerabilityDelay);
    EXPECT_EQ(moved.Position, Vector3(5, 5, 5));
    EXPECT_EQ(moved.Dealer, Ref<IDamagable>(dealer));
    // True differs from the field's default, so a flag that was not carried over would show.
    EXPECT_TRUE(moved.IsCritical);
    EXPECT_FALSE(moved.Agent);
}

TEST(DamageTest, TryGetAgentAnswersOnlyForALiveAgentOfTheType) {
    Damage hit(1.0f, false, {}, {}, false);
    Ref<Grenade> grenade;
    // No agent is set yet, so the answer is no and the output stays empty.
    EXPECT_FALSE(hit.TryGetAgent(grenade));
    Ref<Grenade> thrown = ::Engine::GameObject::Create("grenade")->AddComponent<Grenade>();
    hit.Agent = thrown;
    Ref<Dummy> wrongType;
    // The agent is alive but is a Grenade, not a Dummy, so the cast gives nothing.
    EXPECT_FALSE(hit.TryGetAgent(wrongType));
    EXPECT_TRUE(hit.TryGetAgent(grenade));
    EXPECT_EQ(grenade, thrown);
    ::Engine::Object::DestroyImmediate(thrown->gameObject().Get());
    // The output still refers to the grenade from the successful call. Once its object is
    // destroyed the call must fail, and the output must test as empty.
    EXPECT_FALSE(hit.TryGetAgent(grenade));
    EXPECT_FALSE(grenade);
}

TEST(DamageResultTest, SuccessAndFailCarryTheDamage) {
    Ref<Dummy> victim = ::Engine::GameObject::Create("victim")->AddComponent<Dummy>();
    const Damage hit(7.0f, false, {}, {}, false);
    const DamageResult success = DamageResult::Success(hit, true, Ref<IDamagable>(victim));
    EXPECT_TRUE(success);
    EXPECT_TRUE(success.CauseOfDeath);
    EXPECT_EQ(success.Victum, Ref<IDamagable>(victim));
    EXPECT_EQ(success.DealtDamageAmount, 7.0f);
    const DamageResult fail = DamageResult::Fail(hit);
    EXPECT_FALSE(fail);
    EXPECT_FALSE(fail.CauseOfDeath);
    // The victim is dropped on failure even though the damage itself is kept.
    EXPECT_FALSE(fail.Victum);
    EXPECT_EQ(fail.Damage.Amount, 7.0f);
    EXPECT_EQ(fail.DealtDamageAmount, 7.0f);
}

class TeamTest : public ::testing::Test {
protected:
    static Ref<Team> Make(const char* name) {
        // Each call makes a separate team, so no multipliers or allies carry over between tests.
        Ref<Team> team = ::Engine::ConfigAsset::CreateInstance<Team>();
        team->set_name(name);
        return team;
    }
};

// Only A has a multiplier, 3 against B: 10 becomes 30 when A attacks B. The reverse direction, an
// unlisted target and a missing team on either side all leave 10 unchanged.
TEST_F(TeamTest, MultipliersApplyFromTheAttackerForTheVictimsTeamOnly) {
    Ref<Team> a = Make("A"), b = Make("B"), c = Make("C");
    a->SetMultipliers({{b, 3.0f}});
    struct Case {
        const char* name;
        Ref<Team> attacker, victim;
        float expected;
    };
    const Case cases[] = {
        {"A hits B", a, b, 30.0f},          {"B hits A", b, a, 10.0f},        {"A hits C", a, c, 10.0f},
        {"no attacker team", {}, b, 10.0f}, {"no victim team", a, {}, 10.0f},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(Team::ApplyMultipliers(t.attacker, t.victim, 10.0f), t.expected);
    }
}

TEST_F(TeamTest, TheVictimsAllyListDecides) {
    Ref<Team> a = Make("A"), b = Make("B"), self = Make("Self");
    // The same ally listed twice is accepted and counts once as an answer.
    b->SetAllies({a, a});
    self->SetAllies({self});
    struct Case {
        const char* name;
        Ref<Team> attacker, victim;
        bool expected;
    };
    // Only the victim's list is read, so the relation can hold one way and not the other. A
    // missing team on either side counts as an ally, and a team is not its own ally unless it
    // lists itself.
    const Case cases[] = {
        {"B lists A", a, b, true},         {"A does not list B", b, a, false},
        {"missing attacker", {}, a, true}, {"missing victim", a, {}, true},
        {"unlisted self", a, a, false},    {"listed self", self, self, true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(Team::IsNullOrAlly(t.attacker, t.victim), t.expected);
    }
}

TEST_F(TeamTest, ARepeatedTargetKeepsTheFirstEntryAndLogsOneError) {
    Ref<Team> a = Make("A"), b = Make("B");
    ::Engine::Debug::ClearCaptured();
    a->SetMultipliers({{b, 3.0f}, {b, 5.0f}});
    // Read before any lookup, so the error must come from SetMultipliers itself.
    const std::vector<std::string> errors = ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    // 1 * 3 = 3; the later entry of 5 for the same target is ignored.
    EXPECT_EQ(Team::ApplyMultipliers(a, b, 1.0f), 3.0f);
    ASSERT_EQ(errors.size(), 1u);
    // The message names the repeated target, which helps to find the entry in the asset.
    EXPECT_NE(errors[0].find("B"), std::string::npos);
    Team::DamageMultiplier found;
    EXPECT_TRUE(a->TryGetMultiplier(b, found));
    EXPECT_EQ(found.Mutliplier, 3.0f);
}

TEST_F(TeamTest, AMultiplierWithoutATargetFailsTheBuild) {
    Ref<Team> a = Make("A");
    // Default() has no target, and a multiplier without one has nothing to be looked up by. It is
    // refused when the list is set, not at the first hit.
    EXPECT_THROW(a->SetMultipliers({Team::DamageMultiplier::Default()}), ::Engine::ArgumentNullException);
    EXPECT_EQ(Team::DamageMultiplier::Default().Mutliplier, 2.0f);
}

TEST_F(TeamTest, DefaultIsSharedAndRemadeOnceGone) {
    Ref<Team> first = Team::Default();
    ASSERT_TRUE(first);
    EXPECT_EQ(Team::Default(), first);
    // Like any team that does not list itself, the default team is not its own ally.
    EXPECT_FALSE(first->IsAlly(first));
    ::Engine::Object::DestroyImmediate(first.Get());
    // The destroyed team must not be handed out again; the next call makes a new one.
    Ref<Team> second = Team::Default();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
}

TEST(WorldDamageSourceTest, IsASharedDefaultTeamDealerThatRefusesDamage) {
    Ref<WorldDamageSource> source = WorldDamageSource::Instance();
    ASSERT_TRUE(source);
    EXPECT_EQ(WorldDamageSource::Instance(), source);
    EXPECT_FALSE(source->Dead());
    EXPECT_EQ(source->GetTeam(), Team::Default());
    EXPECT_EQ(source->GetDamagable(), Ref<IDamagable>(source));
    // Even infinite bypassing damage is refused, so the world source can be named as a dealer but
    // never killed.
    EXPECT_FALSE(source->TakeDamage(Damage::Infinity()));
}

TEST(KillZoneTest, KillsTheDamagableOnTheEnteringCollidersAncestor) {
    auto zoneObject = ::Engine::GameObject::Create("zone");
    // The object stays inactive until collider, body and KillZone are all attached. The kinematic
    // and trigger flags are checked after activation, since the test does not set them itself.
    zoneObject->SetActive(false);
    zoneObject->AddComponent<::Engine::BoxCollider>();
    auto zoneBody = zoneObject->AddComponent<::Engine::Rigidbody>();
    Ref<KillZone> zone = zoneObject->AddComponent<KillZone>();
    zoneObject->SetActive(true);
    EXPECT_TRUE(zoneBody->isKinematic());
    EXPECT_TRUE(zoneObject->GetComponent<::Engine::BoxCollider>()->isTrigger());

    auto victimObject = ::Engine::GameObject::Create("victim");
    Ref<Dummy> victim = victimObject->AddComponent<Dummy>();
    // The collider sits on a child without a damagable of its own, so the zone has to search
    // upwards to reach the victim.
    auto limb = ::Engine::GameObject::Create("limb", victimObject->transform().Get());
    Ref<::Engine::SphereCollider> limbCollider = limb->AddComponent<::Engine::SphereCollider>();
    zone->OnTriggerEnter(*limbCollider);
    ASSERT_EQ(victim->taken.size(), 1u);
    const Damage& hit = victim->taken[0];
    EXPECT_TRUE(std::isinf(hit.Amount));
    EXPECT_TRUE(hit.BaypassInvulnerabilityDelay);
    // This is the position Dummy reports, so the damage is placed at the victim.
    EXPECT_EQ(hit.Position, Vector3(1, 2, 3));
    EXPECT_EQ(hit.Dealer, Ref<IDamagable>(zone));
    // The zone can be a dealer but takes no damage itself.
    EXPECT_FALSE(zone->TakeDamage(hit));

    auto stray = ::Engine::GameObject::Create("stray")->AddComponent<::Engine::SphereCollider>();
    zone->OnTriggerEnter(*stray);  // nothing to damage
    EXPECT_EQ(victim->taken.size(), 1u);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
