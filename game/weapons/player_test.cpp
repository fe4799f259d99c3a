/*
 * Tests the player's health, revive, movement, single-instance and transition rules on a player
 * spawned by the rig with 100 health. The fixture gives it a team with one allied and one hostile
 * team, and records the static death and damage events as strings in order, so a test can check
 * which came and in what sequence. Dealer is the source of the hits, and FakePath supplies the
 * jump events.
 */
#include "game/weapons/player.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "game/weapons/player_test_rig.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using Characters::Damage;
using Characters::Team;
using ::Engine::Ref;
using ::Engine::Vector3;

// A dealer of a given team.
class Dealer : public ::Engine::ScriptBehaviour, public Characters::IDamagable {
    ENGINE_TYPE_PLAIN(Dealer, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Weapons.Testing.Dealer",
                      "Game.Scripts")

public:
    bool Dead() const override { return false; }
    Ref<Team> GetTeam() const override { return team; }
    Vector3 GetDamagablePosition() const override { return transform()->position(); }
    // A dealer only hands out damage; hits on it fail, so it cannot die during a test.
    Characters::DamageResult TakeDamage(const Damage& d) override {
        return Characters::DamageResult::Fail(d);
    }
    Ref<Characters::IDamagable> GetDamagable() override { return this; }
    Ref<Team> team;
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.SpawnPlayer();
        own = ::Engine::ConfigAsset::CreateInstance<Team>();
        enemies = ::Engine::ConfigAsset::CreateInstance<Team>();
        friends = ::Engine::ConfigAsset::CreateInstance<Team>();
        // Only friends are allies; enemies get no link to own, so their hits count.
        own->SetAllies({friends});
        rig.player->set_Team(own);
        enemy = MakeDealer(enemies);
        Player::sDied().Add([this] { events.push_back("died"); });
        Player::sDamaged().Add([this](const Characters::DamageResult& r) {
            // The death flag is folded into the string, so one list shows both the order and which
            // hit killed.
            events.push_back(r.CauseOfDeath ? "damaged fatal" : "damaged");
        });
    }

    Ref<Dealer> MakeDealer(Ref<Team> team) {
        auto dealer = ::Engine::GameObject::Create("Dealer")->AddComponent<Dealer>();
        dealer->team = std::move(team);
        return dealer;
    }
    Damage Hit(float amount, const Ref<Dealer>& dealer) {
        return Damage(amount, false, Vector3::zero(), Ref<Characters::IDamagable>(dealer), false);
    }

    Testing::PlayerRig rig;
    Ref<Team> own, enemies, friends;
    Ref<Dealer> enemy;
    std::vector<std::string> events;
};

TEST_F(PlayerTest, HitsThatFailChangeNothing) {
    struct Case {
        const char* name;
        Ref<Dealer> dealer;
        bool invincible;
    };
    // Each case breaks one condition for a hit: a dealer is given, it is not an ally, it has a
    // team, and the player is not invincible. The last case uses the hostile dealer, so only the
    // flag can refuse it.
    const std::vector<Case> cases = {
        {"no dealer", nullptr, false},
        {"ally", MakeDealer(friends), false},
        {"dealer without team", MakeDealer(nullptr), false},
        {"invincible", enemy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::Invincible().set_Value(c.invincible);
        EXPECT_FALSE(rig.player->TakeDamage(Hit(10, c.dealer)).Successful);
        EXPECT_FLOAT_EQ(rig.player->Health(), 100.0f);
    }
    // Invincible is static and would refuse the next hit by itself, so it is cleared before trying
    // a player without a team.
    Player::Invincible().set_Value(false);
    rig.player->set_Team(nullptr);
    EXPECT_FALSE(rig.player->TakeDamage(Hit(10, enemy)).Successful);
    EXPECT_TRUE(events.empty());
}

TEST_F(PlayerTest, ExactRemainingHealthKillsDiedBeforeDamagedAndDeadPlayerTakesNothing) {
    EXPECT_TRUE(rig.player->TakeDamage(Hit(60, enemy)).Successful);
    // 100 - 60 leaves 40, so a hit of exactly 40 brings health to 0, which must already count as
    // death.
    auto killing = rig.player->TakeDamage(Hit(40, enemy));
    EXPECT_TRUE(killing.CauseOfDeath);
    EXPECT_TRUE(rig.player->Dead());
    EXPECT_FALSE(rig.player->TakeDamage(Hit(40, enemy)).Successful);
    // The hit on the dead player adds no entry, and the death event precedes the damage event of
    // the same hit.
    EXPECT_EQ(events, (std::vector<std::string>{"damaged", "died", "damaged fatal"}));
    EXPECT_EQ(rig.player->DeathDamageResult().Damage.Dealer.Get(), enemy.Get());
}

TEST_F(PlayerTest, OneReviveByDefault) {
    int revived = 0, rejected = 0;
    Player::sRevived().Add([&] { ++revived; });
    Player::sReviveRejected().Add([&] { ++rejected; });
    rig.player->Revive();
    rig.player->RejectRevive();
    // Reviving or rejecting a living player must neither raise an event nor use up the revive.
    EXPECT_EQ(revived + rejected, 0);
    EXPECT_TRUE(rig.player->CanBeRevived());

    // Infinite damage leaves no finite health to add to, so the 100 below shows that Revive sets
    // health afresh.
    rig.player->TakeDamage(Hit(std::numeric_limits<float>::infinity(), enemy));
    rig.player->Revive();
    EXPECT_FALSE(rig.player->Dead());
    EXPECT_FLOAT_EQ(rig.player->Health(), 100.0f);
    EXPECT_FALSE(rig.player->CanBeRevived());
    rig.player->TakeDamage(Hit(150, enemy));
    // Health is not clamped at zero: 100 - 150 leaves -50.
    EXPECT_LT(rig.player->Health(), 0.0f);
    rig.player->RejectRevive();
    EXPECT_TRUE(rig.player->Dead());
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(rejected, 1);
}

TEST_F(PlayerTest, HeightFollowsAtOnceWhileHorizontalTargetsEaseIn) {
    rig.player->TargetPosition = rig.player->transform()->position() + Vector3(4, 2, 0);
    const Vector3 start = rig.player->transform()->position();
    // The target is 4 to the side and 2 up: height takes the full 2, while x covers 4 * 0.25 = 1.
    rig.player->UpdateTranslation(0.25f, 0.25f);
    const Vector3 now = rig.player->transform()->position();
    EXPECT_FLOAT_EQ(now.y, start.y + 2);
    EXPECT_FLOAT_EQ(now.x, start.x + 1);
    // With the default arguments the remaining 3 is covered in one call.
    rig.player->UpdateTranslation();
    EXPECT_FLOAT_EQ(rig.player->transform()->position().x, start.x + 4);
}

TEST_F(PlayerTest, SecondLivePlayerIsRefusedAndADestroyedOneMakesRoom) {
    EXPECT_EQ(Player::Instance().GetValue().Get(), rig.player.Get());
    auto second = ::Engine::GameObject::Create("Second");
    second->AddComponent<Player>();  // its creation fails, and the failure is logged
    EXPECT_EQ(Player::Instance().GetValue().Get(), rig.player.Get());
    ASSERT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Exception).size(), 1u);
    EXPECT_NE(
        ::Engine::Debug::CapturedMessages(::Engine::LogType::Exception)[0].find(Player::SecondPlayerMessage),
        std::string::npos);
    ::Engine::Object::Destroy(rig.playerObject.Get());
    // Destroy takes effect as frames run, so one is stepped before the instance is expected to be
    // empty.
    Testing::PlayerRig::Frames(1);
    EXPECT_FALSE(Player::Instance().GetValue());
    auto third = ::Engine::GameObject::Create("Third")->AddComponent<Player>();
    EXPECT_EQ(Player::Instance().GetValue().Get(), third.Get());
}

// A path whose events the test raises.
class FakePath : public ITransitionEvents {
    ENGINE_INTERFACE(FakePath, "Game.Scripts.Runtime.Weapons.Testing.FakePath", "Game.Scripts")

public:
    // Only the jump start can be missing; other event types are always reported as present.
    bool HasEvent(int type) const override { return type == JumpStarted ? hasStart : true; }
    ::Engine::Event<int>& EventReached() override { return reached; }
    bool hasStart = true;
    ::Engine::Event<int> reached;
};

TEST_F(PlayerTest, TransitionsStopShootingAndTheJumpDropsEveryRope) {
    auto a = Ropes::Testing::FreeBody("A", Vector3(-2, 0, 0));
    rig.ShootAt(a->position());
    FakePath broken;
    broken.hasStart = false;
    EXPECT_THROW(rig.player->OnTransitionStarted(broken), ::Engine::InvalidOperationException);
    // Shooting must already be off although the call threw.
    EXPECT_FALSE(rig.controller->CanShoot);
    rig.player->OnTransitionEnded();

    FakePath path;
    rig.player->OnTransitionStarted(path);
    EXPECT_FALSE(rig.controller->CanShoot);
    EXPECT_FALSE(rig.controller->CurrentGun()->CurrentRope()) << "the half-made rope is dropped";
    rig.player->OnTransitionEnded();
    rig.ShootAt(a->position());
    rig.ShootAt(Vector3(2, 0, 0) + Vector3(0, 0, 0));
    rig.player->OnTransitionStarted(path);
    // FakePath raises nothing on its own, so the test sends the jump event itself.
    path.reached.Raise(ITransitionEvents::JumpStarted);
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 0);
    rig.player->OnTransitionEnded();
    EXPECT_TRUE(rig.controller->CanShoot);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
