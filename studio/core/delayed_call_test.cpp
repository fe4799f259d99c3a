/*
 * Drives the engine's frame loop by hand and counts or timestamps the actions that run. The tests
 * cover the life of the host, waits that span a scene change, and cancelling. Steps of 0.02
 * seconds are longer than the 0.01 second waits, so one unfrozen step is enough to finish them.
 */
#include "studio/core/delayed_call.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "studio/core/coroutine_ext.h"

namespace Tarnwick::Common::Runtime {
namespace {

// An owner for routines that, unlike the host, is destroyed together with its scene.
class SceneHost final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(SceneHost, ::Engine::ScriptBehaviour, "Tests.SceneHost", "Tests")
};

TEST(DelayedCallTest, HostIsMadeOnFirstUseKeptAcrossScenesAndRemadeWhenDestroyed) {
    auto host = DelayedCall::Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "delayed_calls");
    EXPECT_EQ(host->gameObject()->scene(), ::Engine::SceneRegistry::PersistentScene());
    EXPECT_EQ(DelayedCall::Host(), host);
    EXPECT_EQ(::Engine::TypeOf<DelayedCall::Engine>()->FullName(),
              "Tarnwick.Common.Runtime.DelayedCall+Engine");

    ::Engine::Object::DestroyImmediate(host->gameObject());
    // The slot still refers to the destroyed component, which counts as missing, so this call
    // builds a second host.
    auto again = DelayedCall::Host();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, host);
}

// The same wait through a component of the scene and through DelayedCall, across a scene change.
TEST(DelayedCallTest, WaitsOutliveTheSceneThatAskedForThem) {
    ::Engine::Scene level = ::Engine::SceneRegistry::Create("Level");
    ::Engine::SceneRegistry::SetActiveScene(level);
    // Created after SetActiveScene, so the object belongs to "Level" and goes when that scene is
    // removed.
    auto inScene = ::Engine::GameObject::Create("in scene")->AddComponent<SceneHost>();
    // An empty optional means the action never ran, which a plain int could not tell from frame 0.
    std::optional<int> delayed, local, condition;
    DelayedCall::WaitForFrames(2, [&] { delayed = ::Engine::Time::frameCount(); });
    DelayedCall::WaitUntil([] { return ::Engine::Time::frameCount() >= 3; },
                           [&] { condition = ::Engine::Time::frameCount(); });
    ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrames(inScene, 2,
                                                           [&] { local = ::Engine::Time::frameCount(); });

    ::Engine::Step(0.02);
    ::Engine::SceneRegistry::Remove(level);
    ::Engine::StepFrames(3, 0.02);
    // Four frames run in all, one before the scene is removed and three after. The two-frame wait
    // ends on the second and the condition first holds on the third; the local wait was also due
    // on the second, but its component had gone by then.
    EXPECT_EQ(delayed, 2);
    EXPECT_EQ(condition, 3);
    EXPECT_FALSE(local);
}

TEST(DelayedCallTest, EveryWaitRunsOnTheHostAndStopOnVirtualEngineCancels) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    // A wait of zero frames runs its action inside the call, before any step.
    DelayedCall::WaitForFrames(0, count);
    EXPECT_EQ(runs, 1);
    DelayedCall::WaitForFrame(count);
    DelayedCall::WaitEndOfFrame(count);
    DelayedCall::WaitForSeconds(0.01f, count);
    ::Engine::Time::set_timeScale(0);
    DelayedCall::WaitForSecondsRealtime(0.01f, count);
    // Cancelled before the next step, so this action adds nothing to the totals below.
    auto stopped = DelayedCall::WaitForFrame(count);
    DelayedCall::StopOnVirtualEngine(stopped);
    EXPECT_TRUE(stopped.IsStopped());
    ::Engine::Step(0.02);
    // One run from the zero-frame wait, then one each from WaitForFrame, WaitEndOfFrame and
    // WaitForSecondsRealtime.
    EXPECT_EQ(runs, 4);  // WaitForSeconds is frozen at time scale 0
    ::Engine::Time::set_timeScale(1);
    ::Engine::StepFrames(2, 0.02);
    // With time moving again the frozen wait completes, once, although two frames pass.
    EXPECT_EQ(runs, 5);
    EXPECT_NO_THROW(DelayedCall::StopOnVirtualEngine(::Engine::RoutineHandle()));
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
