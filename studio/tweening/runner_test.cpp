/*
 * Tests the runner components from a described tween to the animated transform. Each test fills a
 * blackboard or source, calls ForceInit where blackboard slots have to be bound, then runs or
 * constructs the tween and advances time with Tick. The cases cover shared assets, repeated runs,
 * disabling, wrong or absent sources, sequences and the handle helpers. Running tweens sit in
 * slots that outlast a single run, so a test that counts them has to clear them between passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "studio/tweening/blend_shape_module.h"
#include "studio/tweening/module_test_support.h"
#include "studio/tweening/position_module.h"
#include "studio/tweening/tween_constructor.h"
#include "studio/tweening/tween_runner.h"
#include "studio/tweening/tween_sequence_runner.h"
#include "studio/tweening/tweening_extentions.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::ExpectVec;

// A described tween moving the blackboard's transform to a point, its settings set as a loader would.
InlineTween MoveTween(float duration = 1.0f, Vector3 to = {0, 0, 10}) {
    // Progress maps straight to distance in these tests: with the defaults, half a second takes a
    // transform at the origin to (0, 0, 5).
    InlineTween t;
    t._baseData.duration = duration;
    auto module = std::make_shared<PositionModule>();
    // The field is private, so it is set through the type record, and the name must match the
    // registered one.
    PositionModule::StaticType()->FindField("_vector")->Set(::Engine::Instance(*module),
                                                            ::Engine::Boxed::From(to));
    t._tweenModules.push_back(module);
    return t;
}

class Runners : public Testing::ModulesTest {
protected:
    void TearDown() override {
        // Destroys the assets during TearDown, ahead of the fixture's destructor.
        for (auto& a : _assets) a.reset();
    }
    Ref<TweenObject> Asset(InlineTween tween) {
        // Each asset has its own heap allocation, so the pointer handed out stays valid when the
        // vector grows.
        _assets.push_back(std::make_unique<TweenObject>());
        _assets.back()->set_inlineTween(std::move(tween));
        return Ref<TweenObject>(_assets.back().get());
    }
    template <class R>
    Ref<R> MakeRunner(Ref<::Engine::Transform> target) {
        auto runner = ::Engine::GameObject::Create("runner")->AddComponent<R>();
        // Set before the test calls ForceInit, so the target is already in the blackboard at that
        // point.
        runner->blackboard().transformTarget = std::move(target);
        return runner;
    }
    std::vector<std::unique_ptr<TweenObject>> _assets;
};

// Both runners share one asset but start from their own positions. Halfway to (0, 0, 10), the
// second one has gone from x = 5 to 2.5 and from z = 0 to 5.
TEST_F(Runners, SharedAssetAnimatesEachRunnersOwnTargetAndStaysUntouched) {
    Ref<TweenObject> asset = Asset(MoveTween());
    auto a = MakeTransform("a"), b = MakeTransform("b", {5, 0, 0});
    auto ra = MakeRunner<TweenRunner>(a), rb = MakeRunner<TweenRunner>(b);
    for (auto& r : {ra, rb}) {
        r->set_TweenObject(asset);
        TweenRunnerBase::ForceInit(*r);
        r->Run();
    }
    Tick(0.5f);
    ExpectVec(a->position(), {0, 0, 5});
    ExpectVec(b->position(), {2.5f, 0, 5});

    // The asset's template module never received a target.
    auto& templateModule = *asset->inlineTween()._tweenModules[0];
    // The dynamic_cast to void* yields the address of the complete object, which has to go with
    // the runtime type passed beside it; a base class pointer may point elsewhere in the object.
    EXPECT_TRUE(PositionModule::StaticType()
                    ->FindField("_transfromTarget")
                    ->Get(::Engine::Instance(dynamic_cast<void*>(&templateModule), templateModule.GetType()))
                    .IsNull());
}

// With the default behaviour a second Run adds a tween beside the first. With Stop and Play
// combined, it stops the first one before adding its own.
TEST_F(Runners, DefaultRunLeavesBothTweensStopPlayReplaces) {
    for (bool stopFirst : {false, true}) {
        auto t = MakeTransform();
        auto r = MakeRunner<TweenRunner>(t);
        r->set_SourceType(TweenRunner::TweenSourceType::InlineTween);
        r->inlineTween() = MoveTween();
        TweenRunnerBase::ForceInit(*r);
        if (stopFirst) r->set_OnRunBehaviour(AutoBehaviour::Stop | AutoBehaviour::Play);
        r->Run();
        std::shared_ptr<ITween> first;
        ASSERT_TRUE(TweenRunnerBase::TryGetAliveTween(*r, first));
        r->Run();
        EXPECT_EQ(first->Stopped(), stopFirst);
        // Stopping does not free the slot at once, so both passes count two here. The zero-length
        // tick then sweeps out the stopped tween, leaving one in the second pass.
        EXPECT_EQ(Slots().RunningCount(), 2);
        Tick(0.0f);
        EXPECT_EQ(Slots().RunningCount(), stopFirst ? 1 : 2);
        // Empties the slots before the next pass; leftovers would raise its counts. The tick is
        // needed because stopped tweens are removed during an update.
        TweenEngines::StopAllTweens(false);
        Tick(0.0f);
    }
}

TEST_F(Runners, DisableStopsAndResetsAndEventsAreRelayed) {
    auto t = MakeTransform();
    auto r = MakeRunner<TweenRunner>(t);
    r->set_SourceType(TweenRunner::TweenSourceType::InlineTween);
    r->inlineTween() = MoveTween();
    TweenRunnerBase::ForceInit(*r);

    r->set_enabled(false);  // never played: nothing to stop
    r->set_enabled(true);
    std::vector<std::string> events;
    r->TweenPlayed().AddListener([&](std::shared_ptr<ITween>) { events.push_back("played"); });
    r->TweenStarted().AddListener([&](std::shared_ptr<ITween>) { events.push_back("started"); });
    r->TweenCompleted().AddListener([&](std::shared_ptr<ITween>) { events.push_back("completed"); });
    r->Run();
    Tick(0.5f);
    // The listeners were added in the other order, so this checks the order in which the runner
    // raises the events.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "played"}));
    r->set_enabled(false);
    // Disabling puts the transform back from (0, 0, 5) to its start, and does so without another
    // tick.
    ExpectVec(t->position(), {0, 0, 0});
    std::shared_ptr<ITween> tween;
    TweenRunnerBase::TryGetAliveTween(*r, tween);
    EXPECT_TRUE(tween->Stopped());
    EXPECT_EQ(events.size(), 2u) << "stopped without completion";
}

TEST_F(Runners, WrongSlotKindFailsTheBuildWithATypeError) {
    InlineTween shape;
    auto module = BlendShapeModule::GetInstance();
    shape._tweenModules.push_back(module);
    auto r = MakeRunner<TweenRunner>(MakeTransform());
    r->set_SourceType(TweenRunner::TweenSourceType::InlineTween);
    r->inlineTween() = shape;
    // Storing the wrong kind of renderer is accepted, and ForceInit passes too; the mismatch
    // surfaces only in ConstructTween.
    r->blackboard().rendererTarget =
        ::Engine::GameObject::Create("m")->AddComponent<::Engine::MeshRenderer>();
    TweenRunnerBase::ForceInit(*r);
    EXPECT_THROW(r->ConstructTween(), ::Engine::InvalidCastException);
}

TEST_F(Runners, TweenObjectSourceWithoutAsset) {
    auto r = MakeRunner<TweenRunner>(MakeTransform());
    // Without an asset there is no base data to build from. Once an override supplies it,
    // construction succeeds and gives a tween with the overridden duration and no modules.
    EXPECT_THROW(r->ConstructTween(), ::Engine::NullReferenceException);
    r->set_OverrideBaseData(true);
    r->OverridedBaseData().duration = 2.0f;
    auto handle = r->ConstructTween();
    EXPECT_FLOAT_EQ(std::static_pointer_cast<Tween>(handle->Value())->Duration(), 2.0f);
    EXPECT_TRUE(std::static_pointer_cast<Tween>(handle->Value())->Modules().empty());
}

TEST_F(Runners, SequenceRunnerSkipsDisabledTweensAndUsesTheirOwnCaches) {
    auto t = MakeTransform();
    auto r = MakeRunner<TweenSequenceRunner>(t);
    // The defaults differ: a runner plays its tweens in parallel, a sequence asset one after
    // another.
    EXPECT_EQ(r->SequenceMode(), SequenceMode::Parallel);
    EXPECT_EQ(TweenSequenceObject().sequenceMode(), SequenceMode::Sequential);
    EXPECT_THROW(r->Run(), ::Engine::InvalidOperationException) << Messages::SequenceWithoutTweens;

    // Were this tween included, the sequence would hold three tweens, and its five seconds toward
    // x = 100 would keep the final position from being reached in two ticks.
    InlineTween disabled = MoveTween(5.0f, {100, 0, 0});
    disabled._enabledInSequence = false;
    r->inlineTweens() = {MoveTween(1.0f, {0, 0, 10}), disabled, MoveTween(1.0f, {0, 10, 10})};
    r->set_SourceType(TweenSequenceRunner::TweenSourceType::InlineTween);
    r->set_SequenceMode(SequenceMode::Sequential);
    TweenRunnerBase::ForceInit(*r);
    auto handle = r->ConstructTween();
    auto sequence = std::static_pointer_cast<TweenSequence>(handle->Value());
    ASSERT_EQ(sequence->Tweens().size(), 2u);
    handle->Push(UpdateType::PerFrame);
    // The first tick finishes the move to (0, 0, 10). The second tween starts from there and ends
    // at (0, 10, 10).
    Tick(1.0f);
    Tick(1.0f);
    ExpectVec(t->position(), {0, 10, 10});
}

TEST_F(Runners, ConstructTweenAndCompleteStopsThePreviousSilently) {
    auto t = MakeTransform();
    auto r = MakeRunner<TweenRunner>(t);
    r->set_SourceType(TweenRunner::TweenSourceType::InlineTween);
    r->inlineTween() = MoveTween();
    TweenRunnerBase::ForceInit(*r);

    ITweenHandlePtr handle;
    TweeningExtentions::ConstructTweenAndPush(*r, handle);
    int completions = 0;
    handle->AddOnCompleteIfAlive(CompleteCallback([&](ITween&) { ++completions; }));
    // Taken before the next call, which receives handle by reference and can put another tween
    // behind it.
    std::shared_ptr<ITween> previous = handle->Value();
    TweeningExtentions::ConstructTweenAndComplete(*r, handle, false);
    EXPECT_TRUE(previous->Stopped());
    EXPECT_EQ(completions, 0);
    // The new tween reaches its end without any Tick, and is already stopped when the call
    // returns.
    ExpectVec(t->position(), {0, 0, 10});
    EXPECT_TRUE(handle->Value()->Stopped());
}

TEST_F(Runners, TweenConstructorPushesWhenItsScopeEnds) {
    TweenHandle handle;
    {
        // The handle is filled by the constructor and the push happens in the destructor, so the
        // inner braces decide when the tween starts.
        TweenConstructor scope(1.0f, handle);
        EXPECT_FALSE(handle.Value()->Pushed());
    }
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_TRUE(handle.Value()->Pushed());
    // The tween stays alive although the handle holds no strong reference, so after the push its
    // lifetime depends on another owner.
    EXPECT_FALSE(handle.strongReferenceExist());
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
