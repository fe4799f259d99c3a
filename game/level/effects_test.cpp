/*
 * Tests the feedback components through their visible results: particle rotations, the chosen
 * text, the haptics record, tween completion and the camera's flags. Most tests build the object
 * inactive, configure it and only then activate it, because Awake and OnEnable read that
 * configuration. Haptics, captured logs and the damage event are global, so the tests that use
 * them first clear or set what they later compare.
 */
#include "game/level/effects.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/characters/damage_result.h"
#include "game/weapons/player.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tween_runner.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

TEST(DripingBloodFX, TurnsTheNewestLiveSplattersToTheCollisionNormals) {
    struct Case {
        int events, live;
        std::vector<int> oriented;  // particle index -> event index, in event order
    };
    // In order: more particles than events, so the older ones stay untouched; more events than
    // particles, so the last event is dropped; no particles at all; and a count of 50, equal to
    // the default _maxParticles, where the newest is index 49.
    for (const Case& c : {Case{3, 5, {4, 3, 2}}, Case{3, 2, {1, 0}}, Case{2, 0, {}}, Case{1, 50, {49}}}) {
        SCOPED_TRACE(::testing::Message() << c.events << " events, " << c.live << " live");
        auto object = GameObject::Create("blood");
        object->SetActive(false);
        auto splatters = GameObject::Create("splatters")->AddComponent<::Engine::ParticleSystem>();
        splatters->main().playOnAwake = false;
        splatters->Emit(c.live);
        auto fx = object->AddComponent<DripingBloodFX>();
        fx->set_Systems({}, splatters);
        object->SetActive(true);

        std::vector<ParticleCollisionEvent> events;
        // Event i gets a normal with x = i + 1, so 0 is left to mean a particle that was not
        // turned. The splatters object is not rotated, so the normals come through unchanged.
        for (int i = 0; i < c.events; ++i) events.push_back({{}, Vector3(static_cast<float>(i + 1), 0, 0)});
        fx->OnDripsCollided(events);

        // Larger than the biggest case, so the count read back is not cut short by this buffer.
        std::vector<::Engine::Particle> after(64);
        ASSERT_EQ(splatters->GetParticles(after), c.live);
        for (int p = 0; p < c.live; ++p) {
            const auto it = std::find(c.oriented.begin(), c.oriented.end(), p);
            // For the list {4, 3, 2}, particle 3 sits at position 1, so it expects 2, the x of
            // event 1. Particle 0 is not listed and expects 0.
            const float expected =
                it == c.oriented.end() ? 0.0f : static_cast<float>(it - c.oriented.begin() + 1);
            EXPECT_EQ(after[static_cast<std::size_t>(p)].rotation3D.x, expected) << "particle " << p;
        }
    }
}

TEST(ParticleRandomText, PicksAgainEachTimeItsParticlesStop) {
    auto object = GameObject::Create("text");
    object->SetActive(false);
    auto system = object->AddComponent<::Engine::ParticleSystem>();
    auto text = object->AddComponent<ParticleRandomText>();
    // A list of one makes the random pick certain.
    text->set_Texts({"BAM"});
    object->SetActive(true);
    EXPECT_EQ(system->main().stopAction, ::Engine::ParticleSystemStopAction::Callback);
    EXPECT_EQ(text->Text(), "BAM");
    // Replacing the list does not change the shown text; only the next pick does.
    text->set_Texts({"POW"});
    system->Play();
    ::Engine::Step(0.02);
    system->Stop();
    // Stop alone lets live particles play out, so they are cleared to make the system finish by
    // the next step.
    system->Clear();
    ::Engine::Step(0.02);  // stopped with no particle left: the callback
    EXPECT_EQ(text->Text(), "POW");
}

class VibrationTest : public MVVMTest::ModelTest {};

TEST_F(VibrationTest, TheSwitchFollowsTheSettingAndButtonsStillAskForTheirPreset) {
    auto setting = Add<::Tarnwick::MVVM::Runtime::DataModelProperty<bool>>("vibro");
    setting->set_Value(false);
    ::Engine::Haptics::SetHapticsActive(true);
    ::Engine::Haptics::ClearRecord();

    auto updaterObject = GameObject::Create("settings");
    updaterObject->SetActive(false);
    auto updater = updaterObject->AddComponent<VibrationSettingsUpdater>();
    updater->set_Setting(::Tarnwick::MVVM::Runtime::Property<bool>(setting));
    updaterObject->SetActive(true);
    EXPECT_FALSE(::Engine::Haptics::HapticsActive());

    auto buttonObject = GameObject::Create("button");
    auto button = buttonObject->AddComponent<::Engine::Button>();
    // The preset can be set after Awake because Vibrate reads it at each click.
    buttonObject->AddComponent<ButtonVibration>()->set_Preset(::Engine::HapticTypes::MediumImpact);
    button->onClick().Invoke();
    EXPECT_EQ(::Engine::Haptics::Requested(),
              std::vector<::Engine::HapticTypes>{::Engine::HapticTypes::MediumImpact});
    // The request was recorded but not played, since the switch is off.
    EXPECT_TRUE(::Engine::Haptics::Played().empty());

    setting->set_Value(true);
    EXPECT_TRUE(::Engine::Haptics::HapticsActive());
    // Disabling removes the subscription, so the following change to false must leave the switch
    // on.
    updaterObject->SetActive(false);
    setting->set_Value(false);
    EXPECT_TRUE(::Engine::Haptics::HapticsActive());  // no longer followed
}

TEST(PlayerDamage, RestsFinishedAndEveryHurtRestartsTheEffect) {
    ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
    ::Engine::Debug::ClearCaptured();
    auto object = GameObject::Create("hurt");
    object->SetActive(false);
    auto runner = object->AddComponent<::Tarnwick::Tweening::Runtime::TweenRunner>();
    runner->set_SourceType(::Tarnwick::Tweening::Runtime::TweenRunner::TweenSourceType::InlineTween);
    // Long enough that the 0.1 s step between the two hurts leaves the first tween unfinished.
    runner->inlineTween()._baseData.duration = 0.5f;
    auto effect = object->AddComponent<PlayerDamage>();
    effect->set_DamageTween(runner);
    object->SetActive(true);
    ASSERT_TRUE(effect->CurrentTween());
    EXPECT_TRUE(effect->CurrentTween()->Value()->IsCompleted());  // finished state only

    ::Engine::Testing::RaiseAsOwner(Weapons::Player::sDamaged(), Characters::DamageResult());
    // A copy of the handle, so the first tween can still be examined after the effect replaces it.
    auto first = effect->CurrentTween();
    EXPECT_FALSE(first->Value()->IsCompleted());
    ::Engine::Step(0.1);
    ::Engine::Testing::RaiseAsOwner(Weapons::Player::sDamaged(), Characters::DamageResult());
    EXPECT_TRUE(first->Value()->IsCompleted());  // completed and replaced
    // A new tween must have been built, rather than the finished one being rewound.
    EXPECT_NE(effect->CurrentTween()->Value(), first->Value());
    EXPECT_FALSE(effect->CurrentTween()->Value()->IsCompleted());
    // One message per hurt; enabling the effect builds a tween too but logs nothing.
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Log),
              (std::vector<std::string>{PlayerDamage::HurtMessage, PlayerDamage::HurtMessage}));
}

TEST(CameraDepthTextureEnabler, AddsTheDepthFlagAndKeepsTheOthers) {
    auto object = GameObject::Create("camera");
    object->SetActive(false);
    auto camera = object->AddComponent<::Engine::Camera>();
    // Another flag is set beforehand, so a plain assignment of Depth would fail the check.
    camera->set_depthTextureMode(::Engine::DepthTextureMode::MotionVectors);
    object->AddComponent<CameraDepthTextureEnabler>();
    object->SetActive(true);
    EXPECT_EQ(camera->depthTextureMode(),
              ::Engine::DepthTextureMode::MotionVectors | ::Engine::DepthTextureMode::Depth);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
