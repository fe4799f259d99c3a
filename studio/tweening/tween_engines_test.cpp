#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tweening_test_support.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using Testing::EnginesTest;
using Engines = EnginesTest;

TEST_F(Engines, StartUpCreatesFourEnginesOnOnePersistentObject) {
    std::vector<UpdateType> types;
    for (const auto& e : TweenEngines::EnumerateEngines()) types.push_back(e->updateType());
    EXPECT_EQ(types, (std::vector<UpdateType>{UpdateType::PerFrame, UpdateType::PhysicsStep,
                                              UpdateType::LateFrame, UpdateType::Segmented}));
    EXPECT_EQ(Slots(UpdateType::PerFrame).MaxCount(), 500);
    EXPECT_EQ(Slots(UpdateType::PhysicsStep).MaxCount(), 500);
    EXPECT_EQ(Slots(UpdateType::LateFrame).MaxCount(), 200);
    EXPECT_EQ(Segmented().MaxCount(), 100 * 50);
    EXPECT_EQ(Slots().gameObject()->name(), "tween_engine");

    EXPECT_THROW(TweenEngines::CreateEngine<PerFrameEngine>(*Slots().gameObject(), 4),
                 ::Engine::DuplicateKeyException);
}

TEST(EngineRegistry, MissingEngineFails) {
    EXPECT_THROW(TweenEngines::GetEngine(UpdateType::PerFrame), ::Engine::KeyNotFoundException);
}

// A full engine refuses the tween: the error is logged, the tween is never updated, stays unpushed,
// and its handle keeps the strong reference, so it can be pushed once a slot is free.
TEST_F(Engines, FullEngineRefusesWithoutLosingTheTween) {
    auto& small = Slots(UpdateType::LateFrame);
    small.Init(1);

    TweenHandle first = Tween::Create(1.0f);
    first.Push(UpdateType::LateFrame);
    TweenHandle refused = Tween::Create(1.0f);
    int updates = 0;
    bool completed = false;
    refused.AddOnUpdate([&] { ++updates; }).AddOnComplete([&] { completed = true; });
    refused.Push(UpdateType::LateFrame);

    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"TWEENING: Tweening engine \"LateFrame\" exceeded its capacity!"}));
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(refused.GetValue()->Pushed());
    EXPECT_TRUE(refused.strongReferenceExist());
    EXPECT_EQ(small.RunningCount(), 1);

    first.StopIfAlive();
    small.UpdateTweens(0.1f, 0.1f);
    refused.Push(UpdateType::LateFrame);
    EXPECT_TRUE(refused.GetValue()->Pushed());
    small.UpdateTweens(1.0f, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(Engines, FreedSlotsComeBackMostRecentFirstAndCountsFollow) {
    auto& e = Slots();
    std::vector<TweenHandle> handles;
    for (int i = 0; i < 3; ++i) {
        handles.push_back(Tween::Create(1.0f));
        handles.back().Push();
    }
    EXPECT_EQ(e.RunningCount(), 3);
    handles[1].StopIfAlive();
    Tick(0.1f);
    EXPECT_EQ(e.RunningCount(), 2);
    EXPECT_FALSE(handles[1].IsAlive());
    Tick(1.0f);
    EXPECT_EQ(e.RunningCount(), 0);
}

TEST_F(Engines, StopAllTweensRaisesEachCompletionOnceOrNone) {
    int completions = 0;
    auto pushTo = [&](UpdateType type) {
        TweenHandle h = Tween::Create(5.0f);
        h.AddOnComplete([&] { ++completions; }).Push(type);
    };
    for (UpdateType t :
         {UpdateType::PerFrame, UpdateType::PhysicsStep, UpdateType::LateFrame, UpdateType::Segmented})
        pushTo(t);
    TweenEngines::StopAllTweens(true);
    TweenEngines::StopAllTweens(true);
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(Segmented().RunningCount(), 0) << "a stopped segment is updated at once";

    completions = 0;
    pushTo(UpdateType::PerFrame);
    TweenEngines::StopAllTweens(false);
    EXPECT_EQ(completions, 0);
}

// The engines run in the frame loop: per-frame tweens follow the scaled delta, or the unscaled one
// when they ignore the time scale; segmented tweens always follow scaled game time.
TEST_F(Engines, FrameLoopDrivesTheEnginesWithTimeScale) {
    TweenHandle scaled = Tween::Create(10.0f);
    TweenHandle unscaled = Tween::Create(10.0f);
    unscaled.SetIgnoreTimescale(true);
    TweenHandle late = Tween::Create(10.0f);
    TweenHandle segmented = Tween::Create(10.0f);
    segmented.SetIgnoreTimescale(true);
    scaled.Push();
    unscaled.Push();
    late.Push(UpdateType::LateFrame);
    segmented.Push(UpdateType::Segmented);

    ::Engine::Step(0.1);
    EXPECT_NEAR(scaled.GetValue()->Time(), 0.1f, 1e-6f);
    EXPECT_NEAR(late.GetValue()->Time(), 0.1f, 1e-6f);
    ::Engine::Time::set_timeScale(0.0f);
    ::Engine::Step(0.1);
    ::Engine::Step(0.1);
    EXPECT_NEAR(scaled.GetValue()->Time(), 0.1f, 1e-6f);
    EXPECT_NEAR(unscaled.GetValue()->Time(), 0.3f, 1e-6f);
    EXPECT_NEAR(segmented.GetValue()->Time(), 0.1f, 1e-6f);
    ::Engine::Time::set_timeScale(1.0f);
}

TEST_F(Engines, PhysicsStepEngineRunsPerFixedStep) {
    TweenHandle h = Tween::Create(10.0f);
    h.Push(UpdateType::PhysicsStep);
    ::Engine::Step(0.05);  // two fixed steps of 0.02
    EXPECT_NEAR(h.GetValue()->Time(), 0.04f, 1e-5f);
}

// Segments: each one is updated every N frames by all the game time since its previous update.
TEST_F(Engines, SegmentsShareTheFrames) {
    auto& seg = Segmented();
    seg.Init(2);  // two segments of 50
    std::vector<TweenHandle> handles;
    for (int i = 0; i < 51; ++i) {
        handles.push_back(Tween::Create(100.0f));
        handles.back().Push(UpdateType::Segmented);
    }
    EXPECT_EQ(seg.SegmentCount(), 2);
    Tween& inFirst = *handles[0].GetValue();
    Tween& inSecond = *handles[50].GetValue();

    ::Engine::Step(0.1);  // first segment
    EXPECT_NEAR(inFirst.Time(), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(inSecond.Time(), 0.0f);
    ::Engine::Step(0.1);  // second segment: all the time since its push
    EXPECT_NEAR(inSecond.Time(), 0.2f, 1e-5f);
    ::Engine::Step(0.1);
    EXPECT_NEAR(inFirst.Time(), 0.3f, 1e-5f);

    // Full: a third segment is refused.
    for (int i = 0; i < 49; ++i) Tween::Create(1.0f).Push(UpdateType::Segmented);
    TweenHandle refused = Tween::Create(1.0f);
    refused.Push(UpdateType::Segmented);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"TWEENING: SegmentedEngine: segements capacity exceeded!"}));
    EXPECT_TRUE(refused.strongReferenceExist());
    EXPECT_FALSE(refused.GetValue()->Pushed());

    // An emptied segment is deleted in the frame that finds it empty.
    for (auto& h : handles) h.StopIfAlive();
    TweenEngines::StopAllTweens(false);
    EXPECT_EQ(seg.RunningCount(), 0);
    const int before = seg.SegmentCount();
    ::Engine::Step(0.1);
    EXPECT_EQ(seg.SegmentCount(), before - 1);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
