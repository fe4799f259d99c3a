/*
 * Runs the blend shape, timeline and path modules through real tweens: each test builds a tween,
 * pushes it to an engine and advances time with Tick, then checks the scene object or the list of
 * fired events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "studio/tweening/blend_shape_module.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/module_test_support.h"
#include "studio/tweening/path_module.h"
#include "studio/tweening/timeline_module.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using Testing::ExpectVec;
using OtherModules = Testing::ModulesTest;

TEST_F(OtherModules, BlendShapeTargetIsClampedAndOvershootStaysBetween) {
    auto r = ::Engine::GameObject::Create("s")->AddComponent<::Engine::SkinnedMeshRenderer>();
    r->SetBlendShapeWeight(2, 20.0f);
    TweenHandle h = Tween::Create(1.0f);
    h.SetEase(&Easing::Back::InOut).AddModule(BlendShapeModule::Get(r, 2, 150.0f));
    // The target 150 is cut to 100, so the weight runs from 20 to 100. Back easing leaves the
    // range 0 to 1: a progress of -0.1 would give 20 + 80 * -0.1 = 12. That is still a valid
    // weight, so the low check proves clamping to the start value and not just to 0.
    h.Push();
    float low = 1000.0f, high = -1000.0f;
    for (int i = 0; i < 10; ++i) {
        Tick(0.1f);
        low = std::min(low, r->GetBlendShapeWeight(2));
        high = std::max(high, r->GetBlendShapeWeight(2));
    }
    EXPECT_FLOAT_EQ(low, 20.0f);
    EXPECT_FLOAT_EQ(high, 100.0f);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(2), 100.0f);
}

TEST_F(OtherModules, TimelineFiresEachEventOnceInReverseWhenCrossedTogether) {
    std::vector<std::string> fired;
    auto event = [&fired](float time, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event fires.
        return EventDefinition(time, [&fired, name] { fired.push_back(name); });
    };
    TweenHandle h = Tween::Create(1.0f);
    h.SetEase(&Easing::Quadratic::In)  // the raw progress counts, not the eased one
        .SetLoopType(LoopType::Repeat)
        .SetMaxLoopCount(2)
        .AddModule(
            TimelineModule::Get({event(0.0f, "zero"), event(0.3f, "a"), event(0.4f, "b"), event(0.9f, "c")}));
    h.Push();
    // Push itself runs an update with zero delta, which fires the event at time 0 before any Tick.
    EXPECT_EQ(fired, (std::vector<std::string>{"zero"}));
    // Raw progress 0.45 crosses both 0.3 and 0.4, and the later event fires first. Eased progress
    // would be 0.45 * 0.45 = 0.2025 and would reach neither.
    Tick(0.45f);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "b", "a"}));
    Tick(0.6f);  // loop end, then the second loop
    Tick(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "b", "a", "c"}));
}

TEST_F(OtherModules, PathModuleMovesAndAlignsItsBoundTarget) {
    auto pathObject = ::Engine::GameObject::Create("path");
    for (::Engine::Vector3 p : {::Engine::Vector3(0, 0, 0), ::Engine::Vector3(4, 0, 0)})
        ::Engine::GameObject::Create("p", pathObject->TransformPtr())->transform()->set_localPosition(p);
    auto path = pathObject->AddComponent<::Engine::SplinePath>();
    auto target = MakeTransform();

    Blackboard board;
    board.transformTarget = target;
    auto module = PathModule::Get(path, true);
    // Get takes no target, so it is bound here as the blackboard would do it. Other usages are
    // skipped: the board's path is not set, and the module already has its own.
    for (const BlackboardUsage& u : Blackboard::GetUsages(module->GetType()))
        if (u.blackboardField->Name() == "transformTarget") Blackboard::Apply(u, board, *module);
    TweenHandle h = Tween::Create(2.0f);
    h.AddModule(module);
    h.Push();
    // A quarter of the two seconds covers a quarter of the 4-unit path, hence x = 1.
    Tick(0.5f);
    ExpectVec(target->position(), {1, 0, 0}, 1e-3f);
    ExpectVec(target->forward(), {1, 0, 0}, 1e-3f);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
