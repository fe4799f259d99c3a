/*
 * Plays whole levels on the shared fixture: sections are built, the manager is created, enemies
 * are killed, and stepped time lets the coroutines run. Results are read from the manager's state,
 * from the player's log of its walk and from a journal of raised events, whose order is part of
 * what is checked.
 */
#include "game/level/sections_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/level_test_support.h"
#include "game/level/revive_menu.h"

namespace Game::Scripts::Runtime::Level::Testing {
namespace {

using ::testing::ElementsAre;

class SectionsManagerTest : public LevelFixture {
protected:
    // The sections and their link must exist before the manager, whose Awake collects and orders
    // them. The short step afterwards lets its delayed finish placement run.
    void MakeTwoSections() {
        first = MakeSection("A", 0, 2, true, enemiesA);
        second = MakeSection("B", 20, 1, false, enemiesB);
        Connect(first, second);
        manager = MakeManager();
        ::Engine::Step(0.05);
    }
    Ref<LevelSection> first, second;
    std::vector<EnemyRig> enemiesA, enemiesB;
    Ref<SectionsManager> manager;
};

TEST_F(SectionsManagerTest, ASectionClearsWhenItsEnemiesDieAndTheNextStartsAfterItsTransition) {
    MakeTwoSections();
    EXPECT_EQ(manager->FirstSection(), first);
    EXPECT_THAT(manager->Sections(), ElementsAre(first, second));
    EXPECT_EQ(LevelSection::ActiveSection(), first);
    EXPECT_EQ(player->transform()->position(), Vector3(0, 0, 0));  // on the first stand point

    events.InvokeLevelStart();
    EXPECT_EQ(manager->Tracker(ActorKind::Enemy)->SelectedProgressCount, 2);
    // The total covers the level, 2 + 1 enemies, while the selection holds only the first
    // section's two.
    EXPECT_EQ(manager->Tracker(ActorKind::Enemy)->AllProgressCount, 3);

    enemiesB[0].Kill();  // not the current section: not counted
    EXPECT_EQ(manager->LevelKills(), 0);
    // That enemy is gone for good: the level can no longer be finished through it.
    enemiesA[0].Kill();
    EXPECT_EQ(manager->LevelKills(), 1);
    EXPECT_TRUE(first->Active());
    enemiesA[1].Kill();
    EXPECT_EQ(manager->LevelKills(), 2);
    EXPECT_FALSE(first->Active());
    // The early kill in the second section is missing from the numerator but its enemy stays in
    // the total, hence 2 / 3.
    EXPECT_NEAR(manager->LevelProgress(), 2.0f / 3.0f, 1e-5f);

    Seconds(1.9f);
    EXPECT_TRUE(player->log.empty());  // still the 2 s wait
    // Together with the 1.9 s above this passes the 2 s delay and leaves time for the walk.
    Seconds(3.0f);
    EXPECT_THAT(player->log, ElementsAre("started", "event 1", "event 2", "event 3", "ended"));
    EXPECT_TRUE(second->Active());
    EXPECT_NEAR(Vector3::Distance(player->transform()->position(), second->PlayerStandPoint()->position()),
                0.0f, 0.05f);
    EXPECT_THAT(journal, ElementsAre("TransitionEnded"));
    // B's only enemy died before B was selected: it is still selected and can never die again, so B
    // never clears.
    EXPECT_EQ(manager->Tracker(ActorKind::Enemy)->SelectedProgressCount, 1);
}

TEST_F(SectionsManagerTest, TheLastSectionCompletesTheLevelWithoutAnAdsManager) {
    std::vector<EnemyRig> enemies;
    auto only = MakeSection("Only", 0, 1, true, enemies);
    manager = MakeManager();
    ::Engine::Step(0.05);
    events.InvokeLevelStart();
    enemies[0].Kill();
    // The lone section has no transition, so it counts as the last; 2.5 s covers the default 2 s
    // delay.
    Seconds(2.5f);
    EXPECT_TRUE(manager->LevelCompleted());
}

TEST_F(SectionsManagerTest, ThePlayersDeathWithNoReviveFailsTheLevelWithItsEvents) {
    MakeTwoSections();
    events.InvokeLevelStart();
    auto menuObject = GameObject::Create("revive");
    auto menu = menuObject->AddComponent<ReviveMenu>();
    player->dead = true;
    LevelPlayer::NotifyDied();
    menu->Open();
    menu->Refuse();  // no ads manager is registered: the fail still goes through
    EXPECT_FALSE(menu->IsOpen());
    // The first entry comes from the death itself, the other two from the refusal, with the static
    // event ahead of the game event.
    EXPECT_THAT(journal, ElementsAre("game PlayerDied", "LevelFailed", "game LevelFailed"));
}

TEST_F(SectionsManagerTest, ReviveKillsTheActiveSectionsEnemiesAndWithoutOneStillCloses) {
    MakeTwoSections();
    events.InvokeLevelStart();
    auto menu = GameObject::Create("revive")->AddComponent<ReviveMenu>();
    int revived = 0;
    LevelPlayer::sRevived().Add([&] { ++revived; });
    menu->Open();
    // The revive kills both selected enemies, which clears the section, so the second round below
    // runs with no active section.
    menu->Revive();
    EXPECT_TRUE(enemiesA[0].damagable->Dead() && enemiesA[1].damagable->Dead());
    EXPECT_FALSE(enemiesB[0].damagable->Dead());
    EXPECT_FALSE(menu->IsOpen());

    // Between sections no section is active: nothing to kill, the menu still closes.
    ASSERT_FALSE(LevelSection::ActiveSection());
    menu->Open();
    menu->Revive();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(enemiesB[0].damagable->Dead());
    EXPECT_EQ(revived, 2);
}

TEST_F(SectionsManagerTest, ImmediateTransitionsSkipTheWaitsAndFireEventsLastFirst) {
    MakeTwoSections();
    events.InvokeLevelStart();
    // Set only after the manager exists, because its Awake clears the flag.
    SectionsManager::NextTransitionImmediate() = true;
    enemiesA[0].Kill();
    enemiesA[1].Kill();
    Seconds(0.3f);
    // An immediate walk still fires every path event, in reverse order, before the jump to the end
    // is logged.
    EXPECT_THAT(player->log, ElementsAre("started", "event 3", "event 2", "event 1", "endjump", "ended"));
    EXPECT_TRUE(second->Active());
    // The flag was used up by this one transition.
    EXPECT_FALSE(SectionsManager::NextTransitionImmediate());
}

TEST_F(SectionsManagerTest, ALevelWithoutAStartSectionDoesNotRun) {
    std::vector<EnemyRig> enemies;
    MakeSection("A", 0, 1, false, enemies);
    auto object = GameObject::Create("sections manager");
    // The object is switched off while the component is added, so Awake runs at the later
    // SetActive(true), where the missing start section throws and the exception is captured in the
    // log.
    object->SetActive(false);
    object->AddComponent<SectionsManager>();
    object->SetActive(true);
    EXPECT_FALSE(::Engine::Debug::CapturedMessages(::Engine::LogType::Exception).empty());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level::Testing
