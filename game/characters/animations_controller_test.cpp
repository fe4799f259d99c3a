/*
 * Checks, on a ragdoll character built afresh for every test, how the animator's parameters and
 * the clip overrides react to calls and to damage. The fixture makes a controller in memory with
 * two states and six parameters, adds the damage and animation components while the character is
 * being made, and runs one frame before the test body starts. The tests then act through the
 * animation module or the damage component, and read the outcome from the animator, the override
 * controller or the exception's text.
 */
#include "game/characters/animations_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/haptics/haptics.h"
#include "game/characters/damagable_character.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/characters/team.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::AnimationClip;
using ::Engine::AnimatorControllerParameterType;
using ::Engine::Ref;

// Gives a new clip on each call; the name is there for the refusal message, which quotes it.
Ref<AnimationClip> Clip(const std::string& name) {
    auto clip = ::Engine::ConfigAsset::CreateInstance<AnimationClip>();
    clip->set_name(name);
    return clip;
}

class AnimationsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        walk = Clip("Walk");
        idle = Clip("Idle");
        controller = ::Engine::ConfigAsset::CreateInstance<::Engine::RuntimeAnimatorController>();
        controller->set_name("Enemy");
        // These names have to equal the defaults of the module's name fields, because the fixture
        // configures none of them.
        for (const char* name : {"IsMoving", "IsDead", "LeftArm"})
            controller->parameters.push_back({name, AnimatorControllerParameterType::Bool, 0, 0, false});
        controller->parameters.push_back({"Speed", AnimatorControllerParameterType::Float, 0, 0, false});
        for (const char* name : {"Attack", "Hit"})
            controller->parameters.push_back({name, AnimatorControllerParameterType::Trigger, 0, 0, false});
        // Being used by a state is what makes idle and walk the controller's own clips; a clip
        // made elsewhere counts as foreign.
        controller->states = {{"Idle", 1, 1, {}, idle, {}}, {"Walk", 1, 1, {}, walk, {}}};
        character = std::make_unique<Testing::RagdollCharacter>([&](Testing::RagdollCharacter& c) {
            damagable = c.root->AddComponent<DamagableCharacter>();
            animations = c.root->AddComponent<AnimationsController>();
            // Set in the same callback that adds the component, because Init wraps whatever
            // controller is configured by then.
            animations->set_Controller(controller);
            animations->set_HitOnDamage(true);
        });
        ::Engine::Step(0.02);
        animator = animations->Animator();
    }

    Ref<AnimationClip> walk, idle;
    Ref<::Engine::RuntimeAnimatorController> controller;
    std::unique_ptr<Testing::RagdollCharacter> character;
    Ref<DamagableCharacter> damagable;
    Ref<AnimationsController> animations;
    Ref<::Engine::Animator> animator;
};

TEST_F(AnimationsControllerTest, TheAnimatorRunsAnOverrideControllerWhoseClipsMapToThemselves) {
    const auto over = animations->OverrideController();
    ASSERT_TRUE(over);
    EXPECT_EQ(animator->runtimeAnimatorController(), Ref<::Engine::RuntimeAnimatorController>(over));
    EXPECT_EQ(over->name(), AnimationsController::OverrideControllerName);
    EXPECT_EQ(over->Get(walk), walk);
    EXPECT_EQ(over->Get(idle), idle);

    animations->set_IsMoving(true);
    animations->Attack(true);
    EXPECT_TRUE(animations->IsMoving());
    EXPECT_TRUE(animator->GetBool("LeftArm"));
    // A trigger reads back as a bool, and no frame runs between the call and this check that could
    // consume it.
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_EQ(animations->SpeedFloatHash(), ::Engine::Animator::StringToHash("Speed"));
}

TEST_F(AnimationsControllerTest, TheLastOverrideOfAClipWinsAndResettingMapsItBack) {
    ImplicitClipOverride kinematic, physics;
    kinematic.Init(walk, animations->SpeedFloatHash());
    kinematic._overrideClip = Clip("KinematicWalk");
    kinematic._overrideSpeed = true;
    kinematic._speed = 1.5f;
    physics.Init(walk, animations->SpeedFloatHash());
    physics._overrideClip = Clip("PhysicsWalk");
    animations->SetClipOverride(kinematic);
    // Both overrides target walk, so this one replaces the first clip. It leaves _overrideSpeed
    // false, so Speed keeps the 1.5 set by the first override instead of taking this one's default
    // of 1.0.
    animations->SetClipOverride(physics);
    EXPECT_EQ(animations->OverrideController()->Get(walk), physics._overrideClip);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    // Resetting goes by the original clip, not by who set the override: passing kinematic also
    // removes the clip that physics put there.
    animations->ResetClipOverride(kinematic);
    EXPECT_EQ(animations->OverrideController()->Get(walk), walk);
}

TEST_F(AnimationsControllerTest, AnOverrideOfAForeignClipIsRefusedWithItsNames) {
    ImplicitClipOverride foreign;
    foreign.Init(Clip("Swim"), 0);
    foreign._overrideClip = Clip("FastSwim");
    try {
        animations->SetClipOverride(foreign);
        FAIL() << "expected an exception";
    } catch (const ::Engine::InvalidOperationException& e) {
        // The message names the original clip, not its replacement FastSwim, and the configured
        // controller, not the override controller wrapped around it.
        EXPECT_STREQ(
            e.what(),
            "Clip override of \"Swim\" can't be applied: controller \"Enemy\" does not use that clip");
    }
    EXPECT_THROW(animations->ResetClipOverride(foreign), ::Engine::InvalidOperationException);
}

TEST_F(AnimationsControllerTest, HitsPlayTheHitAnimationOnlyWhenTheyDealDamage) {
    auto team = ::Engine::ConfigAsset::CreateInstance<Team>();
    // The team has multiplier 0 against itself, and the first hit names the victim as its own
    // dealer, so 10 * 0 = 0 and no hit plays. The second hit has no dealer, so the multiplier does
    // not apply.
    team->SetMultipliers({{team, 0.0f}});
    damagable->set_Team(team);
    damagable->TakeDamage(Damage(10, true, {}, damagable.Get(), false));  // multiplier 0
    EXPECT_FALSE(animator->GetBool("Hit"));
    damagable->TakeDamage(Damage(10, true, {}, nullptr, false));
    EXPECT_TRUE(animator->GetBool("Hit"));
}

TEST_F(AnimationsControllerTest, DeathSetsTheDeadFlagAndPlaysTheDeathHaptic) {
    damagable->set_DeathHaptic(::Engine::HapticTypes::HeavyImpact);
    damagable->TakeDamage(Damage::Infinity());
    EXPECT_TRUE(animations->IsDead());
    // Comparing the whole list also proves that the haptic played just once.
    EXPECT_EQ(::Engine::Haptics::Played(),
              std::vector<::Engine::HapticTypes>{::Engine::HapticTypes::HeavyImpact});
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
