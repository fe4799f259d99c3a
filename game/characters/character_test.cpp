/*
 * Runs real game objects through engine frames and compares a text log of the calls their
 * character modules received. The fixture points a global log at its own vector, Build puts
 * together an inactive tree of four objects and activates it last, and the tests then step frames
 * and compare entries such as "arm.Init". They cover start-up order, lookups by type, enabling, a
 * module that throws and one added late. The ragdoll and animation getters and the animation
 * events receiver are checked by return values, without the log.
 */
#include "game/characters/character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/characters/animation_events_receiver.h"
#include "game/characters/animations_controller.h"
#include "game/characters/character_module.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using Log = std::vector<std::string>;
// Null outside a CharacterTest, and Add then records nothing, so a hook that runs after TearDown
// can't write to the destroyed vector.
Log* gLog = nullptr;

// Prefixes each entry with name(), so one shared log shows which object's module ran as well as
// which hook.
class Probe : public CharacterModule {
    ENGINE_TYPE_PLAIN(Probe, CharacterModule, "Tests.Characters.Probe", "Tests")

public:
    void Init() override { Add("Init"); }
    void LateInit() override { Add("LateInit"); }
    void DelayedInit() override { Add("DelayedInit"); }
    void OnModuleEnable() override { Add("Enable"); }
    void OnModuleDisable() override { Add("Disable"); }

private:
    void Add(const char* what) {
        if (gLog) gLog->push_back(name() + "." + what);
    }
};

// Adds no behaviour. As a distinct type derived from Probe, it can be looked up by itself and
// still counts as a Probe.
class OtherProbe final : public Probe {
    ENGINE_TYPE_PLAIN(OtherProbe, Probe, "Tests.Characters.OtherProbe", "Tests")
};

// Throws from Init, as a module with a missing sibling does.
class Failing final : public CharacterModule {
    ENGINE_TYPE_PLAIN(Failing, CharacterModule, "Tests.Characters.Failing", "Tests")

public:
    void Init() override { throw ::Engine::InvalidOperationException("missing sibling"); }
};

class Receiver final : public AnimationEventsReceiver {
    ENGINE_TYPE_PLAIN(Receiver, AnimationEventsReceiver, "Tests.Characters.Receiver", "Tests")
};

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }

    // hero (character, probe) > arm (inactive, other probe) > hand (probe); hero > leg (probe).
    ::Engine::Ref<Character> Build(bool failingOnArm = false) {
        auto hero = ::Engine::GameObject::Create("hero");
        // Inactive until the end, so the character goes live only when the whole tree of probes is
        // in place.
        hero->SetActive(false);
        hero->AddComponent<Probe>();
        auto arm = ::Engine::GameObject::Create("arm", hero->transform().Get());
        // Added ahead of OtherProbe on the same object, so it throws before arm can log an Init.
        if (failingOnArm) arm->AddComponent<Failing>();
        arm->AddComponent<OtherProbe>();
        arm->SetActive(false);
        auto hand = ::Engine::GameObject::Create("hand", arm->transform().Get());
        hand->AddComponent<Probe>();
        auto leg = ::Engine::GameObject::Create("leg", hero->transform().Get());
        leg->AddComponent<Probe>();
        auto character = hero->AddComponent<Character>();
        hero->SetActive(true);
        return character;
    }

    Log log;
};

TEST_F(CharacterTest, ModulesStartInHierarchyOrderInactiveOnesIncluded) {
    auto character = Build();
    ::Engine::Step(0.02);
    // A parent comes before its children and a whole branch before the next, so hand precedes leg.
    // Each phase finishes for all four modules before the next one starts.
    EXPECT_EQ(log, (Log{"hero.Init", "arm.Init", "hand.Init", "leg.Init", "hero.LateInit", "arm.LateInit",
                        "hand.LateInit", "leg.LateInit", "hero.Enable", "arm.Enable", "hand.Enable",
                        "leg.Enable"}));
    log.clear();
    ::Engine::Step(0.02);
    // DelayedInit comes alone, on the second step.
    EXPECT_EQ(log, (Log{"hero.DelayedInit", "arm.DelayedInit", "hand.DelayedInit", "leg.DelayedInit"}));
    for (const auto& module : character->Modules().GetAll<CharacterModule>())
        EXPECT_EQ(module->Owner(), character);
}

TEST_F(CharacterTest, LookupsReturnTheFirstModuleOfATypeInHierarchyOrder) {
    auto character = Build();
    ::Engine::Step(0.02);
    EXPECT_EQ(character->Modules().Get<Probe>()->name(), "hero");
    EXPECT_EQ(character->Modules().Get<OtherProbe>()->name(), "arm");  // on an inactive child
    ::Engine::Ref<Failing> none;
    EXPECT_FALSE(character->Modules().TryGet(none));
    // Counts derived types too: the Probes on hero, hand and leg and the OtherProbe on arm make 4.
    EXPECT_EQ(character->Modules().GetAll<Probe>().size(), 4u);
}

TEST_F(CharacterTest, EnableHooksRunOnlyAfterStartUpAndOnlyOnAChange) {
    auto character = Build();
    // Both changes happen before the first step, when no module has been initialised, so neither
    // may reach a hook.
    character->set_enabled(false);
    character->set_enabled(true);
    EXPECT_TRUE(log.empty());
    ::Engine::Step(0.02);
    log.clear();
    // Already enabled, so nothing changes and nothing is logged.
    character->set_enabled(true);
    EXPECT_TRUE(log.empty());
    character->set_enabled(false);
    EXPECT_EQ(log, (Log{"hero.Disable", "arm.Disable", "hand.Disable", "leg.Disable"}));
    log.clear();
    character->set_enabled(true);
    EXPECT_EQ(log, (Log{"hero.Enable", "arm.Enable", "hand.Enable", "leg.Enable"}));
}

TEST_F(CharacterTest, AFailingModuleEndsStartUpAndLeavesTheCharacterUninitialised) {
    auto character = Build(true);
    ::Engine::Step(0.02);
    // hero comes first and logs; arm then throws, which also keeps hand and leg from Init and
    // everyone from LateInit and Enable.
    EXPECT_EQ(log, (Log{"hero.Init"}));
    EXPECT_FALSE(character->IsInitialized());
    log.clear();
    // On a started character this pair would log Disable and Enable for each module.
    character->set_enabled(false);
    character->set_enabled(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(CharacterTest, AModuleAddedLaterGetsInitAtOnceAndDelayedInitNextFrame) {
    auto character = Build();
    ::Engine::Step(0.02);
    ::Engine::Step(0.02);
    // The two steps above used up the DelayedInit of the first four modules, so the one expected
    // below belongs to the new module.
    log.clear();
    character->AddNewModule<OtherProbe>();
    // Both calls come inside AddNewModule, with no step in between, and the prefix shows that the
    // module landed on the character's own object.
    EXPECT_EQ(log, (Log{"hero.Init", "hero.LateInit"}));
    log.clear();
    ::Engine::Step(0.02);
    EXPECT_EQ(log, (Log{"hero.DelayedInit"}));
}

TEST_F(CharacterTest, RagdollAndAnimationsComeFromTheCharactersOwnObjectOnly) {
    auto hero = ::Engine::GameObject::Create("hero");
    hero->SetActive(false);
    auto child = ::Engine::GameObject::Create("child", hero->transform().Get());
    // On the child, not the hero, so a search that went down the hierarchy would find it and fail
    // the test.
    child->AddComponent<AnimationsController>();
    auto character = hero->AddComponent<Character>();
    hero->SetActive(true);
    EXPECT_FALSE(character->Animations());
    EXPECT_FALSE(character->Ragdoll());

    auto other = ::Engine::GameObject::Create("other");
    other->SetActive(false);
    auto animations = other->AddComponent<AnimationsController>();
    auto owner = other->AddComponent<Character>();
    other->SetActive(true);
    EXPECT_EQ(owner->Animations(), animations);
    ::Engine::Step(0.02);
    EXPECT_EQ(animations->Animations(), animations);  // read through the owner
}

TEST(AnimationEventsReceiverTest, CreateOrGetAddsOnceToTheAnimatorsObject) {
    auto rig = ::Engine::GameObject::Create("rig");
    auto animator = rig->AddComponent<::Engine::Animator>();
    auto first = AnimationEventsReceiver::CreateOrGet<Receiver>(animator);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject(), rig);
    // A second call hands back the existing receiver, and the count of 1 below confirms that none
    // was added beside it.
    EXPECT_EQ(AnimationEventsReceiver::CreateOrGet<Receiver>(animator), first);
    EXPECT_EQ(rig->GetComponents<Receiver>().size(), 1u);
    EXPECT_THROW(AnimationEventsReceiver::CreateOrGet<Receiver>({}), ::Engine::ArgumentNullException);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
