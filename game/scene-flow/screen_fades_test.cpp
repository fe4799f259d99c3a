/*
 * Steps the engine by hand to check the transition cover, its use for level requests and the level
 * buttons when no manager exists. The fixture builds a canvas with the transition object below it,
 * and the tests call Show or Hide, advance a number of frames and read the active flags and
 * continuation counters. The level test goes through the static request call and raises the load
 * event itself, so no scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/scene-flow/screen_fades.h"
#include "game/scene-flow/world_graph_buttons.h"
#include "studio/core/string_ext.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime {
namespace {

using ::Engine::ConfigAsset;
using ::Engine::GameObject;
using ::Engine::Ref;
using WGM = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

class TransitionScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        ::Engine::Debug::ClearCaptured();
        auto holder = GameObject::Create("ui");
        canvas = holder->AddComponent<::Engine::Canvas>();
        auto object = GameObject::Create("transition", holder->transform().Get());
        // Kept inactive while the parts are added, so Awake runs only at the activation below,
        // after set_Parts has filled every reference.
        object->SetActive(false);
        animator = object->AddComponent<ScreenTransitionAnimator>();
        image = GameObject::Create("image", object->transform().Get());
        loading = GameObject::Create("loading", object->transform().Get());
        auto show = ConfigAsset::CreateInstance<TransitionProfile>();
        show->set_Duration(0.4f);
        auto hide = ConfigAsset::CreateInstance<TransitionProfile>();
        hide->set_Duration(0.2f);
        screen = object->AddComponent<TransitionFadeScreen>();
        screen->set_Parts(canvas, animator, show, hide, image, loading);
        object->SetActive(true);  // wakes and hides itself
    }

    // The default step is 0.05 s, so the 0.4 s show effect needs about eight frames and the 0.2 s
    // hide effect about four.
    static void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) ::Engine::Step(dt);
    }

    Ref<::Engine::Canvas> canvas;
    Ref<ScreenTransitionAnimator> animator;
    Ref<GameObject> image, loading;
    Ref<TransitionFadeScreen> screen;
};

TEST_F(TransitionScreenTest, CoversInRealTimeEvenWhenPausedThenUncoversAndSwitchesOff) {
    EXPECT_FALSE(screen->ScreenActive());
    EXPECT_FALSE(canvas->enabled());
    ::Engine::Time::set_timeScale(0.0f);
    int shown = 0, hidden = 0;
    screen->Show([&] { ++shown; });
    EXPECT_TRUE(screen->ScreenActive());
    EXPECT_TRUE(image->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    // Ten steps make 0.5 s, past the 0.4 s effect; with the time scale at 0 a tween on scaled time
    // would never get there.
    Frames(10);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(image->activeSelf());
    ::Engine::Time::set_timeScale(1.0f);

    screen->Hide([&] { ++hidden; });
    Frames(6);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen->ScreenActive());
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(TransitionScreenTest, HidingWhileStillCoveringDropsTheShowContinuation) {
    int shown = 0, hidden = 0;
    screen->Show([&] { ++shown; });
    // Only 0.1 s of the 0.4 s effect has run, so Hide arrives while the cover is still closing.
    Frames(2);
    screen->Hide([&] { ++hidden; });
    // These 0.5 s would also have been enough for the first Show to finish, so a zero count proves
    // that its continuation was dropped, not just late.
    Frames(10);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen->ScreenActive());
}

TEST_F(TransitionScreenTest, ALevelRequestIsCoveredAndTheScreenHidesOnceAFrameAfterTheNextLoad) {
    auto transition = GameObject::Create("transitions")->AddComponent<WorldGraphWithTransition>();
    transition->set_Screen(screen);
    int requests = 0;
    WorldGraphWithTransition::ShowAndWaitLevel([&] { ++requests; });
    Frames(2);
    WorldGraphWithTransition::ShowAndWaitLevel([&] { ++requests; });  // drops the first wait
    Frames(10);
    // Both callbacks raise the same counter, so 1 means that only the second request went through.
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(screen->ScreenActive());  // nothing loaded: it stays up

    WGM::Level().AfterLoad().Raise(Ref<WGM>(), Ref<::Tarnwick::SceneManagement::Runtime::SceneHandle>(),
                                   ::Engine::Scene());
    // Raising the event does not uncover at once; the hide starts a frame later and then needs its
    // own 0.2 s.
    EXPECT_TRUE(screen->ScreenActive());
    Frames(10);
    EXPECT_FALSE(screen->ScreenActive());
    WGM::Level().AfterLoad().Raise(Ref<WGM>(), Ref<::Tarnwick::SceneManagement::Runtime::SceneHandle>(),
                                   ::Engine::Scene());  // no wait left
    Frames(10);
    EXPECT_FALSE(screen->ScreenActive());
}

TEST(WorldGraphButtons, WithoutAManagerTheyAreGreyedOutAndAClickOnlyLogs) {
    ::Engine::Debug::ClearCaptured();
    for (auto type : {WorldGraphButtonBase::Type::Reload, WorldGraphButtonBase::Type::LoadNext}) {
        auto object = GameObject::Create("button");
        // The type is set before activation, so the button already has it when it wakes.
        object->SetActive(false);
        auto button = object->AddComponent<::Engine::Button>();
        auto group = object->AddComponent<::Engine::CanvasGroup>();
        object->AddComponent<WorldGraphEventInvokeButton>()->set_Type(type);
        object->SetActive(true);
        EXPECT_FALSE(group->interactable());
        EXPECT_EQ(group->alpha(), 0.5f);
        button->onClick().Invoke();
    }
    const auto logs = ::Engine::Debug::CapturedMessages(::Engine::LogType::Log);
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), ::Tarnwick::Core::Runtime::StringExt::Bold("WorldGraphEventInvokeButton") +
                               WorldGraphEventInvokeButton::NoManagerMessage);
}

}  // namespace
}  // namespace Game::Scripts::Runtime
