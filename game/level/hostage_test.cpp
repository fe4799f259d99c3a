/*
 * Runs a hostage through its life in a small cage, with the section's and the cage's signals given
 * by hand. Progress is read from the help counter, the animator's triggers and the object's
 * position, with frames stepped in between to let the timers, the happy pause and the run play
 * out.
 */
#include "game/level/hostage.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character.h"
#include "game/characters/hostage_animation_controller.h"
#include "game/level/cage.h"
#include "game/level/level_test_support.h"
#include "game/level/sections_manager.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// A hostage in a one-bar cage, its animator knowing the three triggers.
class HostageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        auto cageObject = GameObject::Create("Cage");
        cage = cageObject->AddComponent<Cage>();
        auto bar = GameObject::Create("Bar", cageObject->transform().Get());
        bar->AddComponent<::Engine::BoxCollider>();
        bar->AddComponent<::Engine::Rigidbody>();
        bar->AddComponent<CageElement>();

        auto object = GameObject::Create("Hostage", cageObject->transform().Get());
        // Inactive while it is assembled, so that its components wake together with the animator
        // in place. Its place under the cage is what lets Init find one instead of throwing.
        object->SetActive(false);
        object->AddComponent<Characters::Character>();
        hostage = object->AddComponent<Hostage>();
        auto model = GameObject::Create("Model", object->transform().Get());
        animator = model->AddComponent<::Engine::Animator>();
        auto controller = ::Engine::ConfigAsset::CreateInstance<::Engine::RuntimeAnimatorController>();
        for (const char* name : {"Help", "Happy", "Run"})
            controller->parameters.push_back(
                {name, ::Engine::AnimatorControllerParameterType::Trigger, 0, 0, false});
        animator->set_runtimeAnimatorController(controller);
        object->AddComponent<Characters::HostageAnimationController>();
        object->SetActive(true);
        ::Engine::Step(0.02);
        cage->OnActorActivated();
    }
    // Clears the static events too, so a listener that captured a test's local counter by
    // reference can't be called after that test.
    void TearDown() override { ::Engine::Statics::ResetAll(); }
    // Adding 0.5 rounds to the nearest frame count, so 2.1 s gives 105 frames even if the float
    // division lands just below.
    static void Seconds(float s) { ::Engine::StepFrames(static_cast<int>(s / 0.02f + 0.5f), 0.02); }

    Ref<Cage> cage;
    Ref<Hostage> hostage;
    Ref<::Engine::Animator> animator;
};

TEST_F(HostageTest, ItCallsForHelpLoopsOnceOnlyHostagesAreLeftAndTheBrokenCageSavesItOnce) {
    int saved = 0;
    Hostage::sSaved().Add([&](Hostage&) { ++saved; });
    hostage->OnActorActivated();
    EXPECT_EQ(hostage->HelpCalls(), 1);
    EXPECT_TRUE(animator->GetBool("Help"));
    // Cleared so that the later check proves a new trigger and not this first one.
    animator->ResetTrigger("Help");

    ::Engine::Testing::RaiseAsOwner(SectionsManager::OnlyHostagesLeft());
    // 2.1 s goes just past the 2 s delay: one call from activation, one at once from the event and
    // one from the timer make 3; the next would come at 4 s.
    Seconds(2.1f);
    EXPECT_EQ(hostage->HelpCalls(), 3) << "at once, then after the loop's delay";
    EXPECT_TRUE(animator->GetBool("Help"));

    cage->DestructCage();
    cage->DestructCage();
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_FALSE(animator->GetBool("Run"));
    // The happy pause lasts 0.3 s, so 0.4 s is enough for the run to begin. The test sets no
    // player, yet Running() still turns true.
    Seconds(0.4f);
    EXPECT_TRUE(hostage->Running());
    EXPECT_TRUE(animator->GetBool("Run"));
    // This spans two loop delays, so a loop still alive would raise the count.
    Seconds(4.0f);
    EXPECT_EQ(hostage->HelpCalls(), 3) << "the loop stopped with the save";
}

TEST_F(HostageTest, ASavedHostageOnThePlayersLeftRunsToHalfAUnitLeftOfThePlayerAndDisappears) {
    auto playerObject = GameObject::Create("Player");
    playerObject->transform()->set_position({0, 0, -5});
    LevelPlayer::Instance() = Ref<ILevelPlayer>(playerObject->AddComponent<Testing::InstantPlayer>());
    hostage->transform()->set_position({-3, 0, 0});
    hostage->OnActorActivated();
    cage->DestructCage();
    Seconds(0.4f);
    EXPECT_TRUE(hostage->Running());
    Seconds(12.0f);  // about 5.8 units at 0.5 per second
    EXPECT_FALSE(hostage->gameObject()->activeSelf());
    // The player stands unrotated at z = -5, so its left is -x and half a unit that way is x =
    // -0.5.
    EXPECT_LT((hostage->transform()->position() - Vector3(-0.5f, 0, -5)).magnitude(), 1e-3f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
