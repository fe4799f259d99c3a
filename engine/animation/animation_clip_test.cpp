// Clips: sampling, events through the animator, transitions and override controllers.
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/base/statics.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// Being a component lets AddComponent attach it, and implementing the interface lets the
// animator's GetComponents search find it. Each event is kept as "function:string", so the order
// of names is the order of delivery.
class EventLog : public ScriptBehaviour, public IAnimationEventReceiver {
    ENGINE_TYPE_PLAIN(EventLog, ScriptBehaviour, "Engine.Testing.EventLog", "Engine")

public:
    bool ReceiveAnimationEvent(const AnimationEvent& e) override {
        names.push_back(e.functionName + ":" + e.stringParameter);
        return true;
    }
    std::vector<std::string> names;
};

// A one-second clip with two curves that can be applied and two that cannot, shared by all the
// tests here.
Ref<AnimationClip> Walk() {
    auto clip = ConfigAsset::CreateInstance<AnimationClip>();
    clip->length = 1.0f;
    clip->curves.push_back({"Leg", "localEulerAngles.x", AnimationCurve::Linear(0, 0, 1, 90)});
    clip->curves.push_back({"", "localPosition.y", AnimationCurve::Linear(0, 1, 1, 2)});
    // The body has no such path, so sampling has to pass over this curve and still apply the
    // others.
    clip->curves.push_back({"Missing/Node", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)});
    // The node exists but the property is not one a clip can animate, so this curve must leave Leg
    // alone.
    clip->curves.push_back({"Leg", "colour.r", AnimationCurve::Linear(0, 0, 1, 1)});
    // The later event is stored first, so a result of left before right can only come from
    // ordering by time, not from storage order.
    clip->events.push_back({0.75f, "Step", "right", 0, 0});
    clip->events.push_back({0.25f, "Step", "left", 0, 0});
    return clip;
}

TEST(AnimationClipTest, SamplingPosesTheNamedNodesAtTheClampedTime) {
    auto body = GameObject::Create("Body");
    auto leg = GameObject::Create("Leg", body->transform().Get());
    // No applied curve drives this x, so it must still be 0.3 after each sample.
    leg->transform()->set_localPosition({0.3f, 0, 0});
    const auto clip = Walk();
    struct Case {
        float time, legX, bodyY;
    };
    // At 0.5 the curves give 90 * 0.5 = 45 and 1 + 0.5 = 1.5. Times 2 and -1 clamp to the ends of
    // the clip even though it loops; wrapping the time is the animator's job.
    for (const Case& c : {Case{0.5f, 45, 1.5f}, Case{2.0f, 90, 2.0f}, Case{-1.0f, 0, 1.0f}}) {
        clip->SampleAnimation(*body, c.time);
        EXPECT_NEAR(leg->transform()->localEulerAngles().x, c.legX, 1e-3f) << c.time;
        EXPECT_NEAR(body->transform()->localPosition().y, c.bodyY, 1e-5f) << c.time;
        EXPECT_FLOAT_EQ(leg->transform()->localPosition().x, 0.3f) << "uncurved components stay";
    }
}

TEST(AnimationClipTest, EventsAreDeliveredInTimeOrderAndWrapWithTheLoop) {
    const auto clip = Walk();
    auto names = [&](float from, float to) {
        std::vector<std::string> out;
        for (const AnimationEvent* e : clip->EventsBetween(from, to)) out.push_back(e->stringParameter);
        return out;
    };
    EXPECT_EQ(names(0.0f, 1.0f), (std::vector<std::string>{"left", "right"}));
    // The second lap puts "left" at 1.25, inside (0.7, 1.3], after "right" at 0.75.
    EXPECT_EQ(names(0.7f, 1.3f), (std::vector<std::string>{"right", "left"}));
    // Equal bounds make an empty interval, as on a pass that does not advance time.
    EXPECT_TRUE(names(0.3f, 0.3f).empty());
    clip->loop = false;
    EXPECT_EQ(names(0.7f, 1.3f), (std::vector<std::string>{"right"}));
}

TEST(AnimationClipTest, TheAnimatorPlaysClipsTakesTransitionsAndHonoursOverrides) {
    Statics::ResetAll();
    const auto walk = Walk();
    auto run = ConfigAsset::CreateInstance<AnimationClip>();
    run->length = 0.5f;
    run->curves.push_back({"", "localPosition.y", AnimationCurve::Linear(0, 5, 0.5f, 5)});
    auto controller = ConfigAsset::CreateInstance<RuntimeAnimatorController>();
    controller->parameters.push_back({"Dead", AnimatorControllerParameterType::Bool, 0, 0, false});
    AnimatorState walking{"Walk", 1, 1, {}, walk, {}};
    // hasExitTime is false, so the exit time of 1 is ignored and the Dead condition alone decides.
    walking.transitions.push_back({"Die", false, 1, {{AnimatorConditionMode::If, "Dead", 0}}});
    controller->states = {walking, AnimatorState{"Die", 1, 1, {}, {}, {}}};
    auto override = ConfigAsset::CreateInstance<AnimatorOverrideController>();
    // The override controller copies parameters and states here, so the base has to be filled in
    // before this call.
    override->set_runtimeAnimatorController(controller);
    EXPECT_EQ(override->Get(walk), walk) << "every clip maps to itself at first";

    auto body = GameObject::Create("Body");
    GameObject::Create("Leg", body->transform().Get());
    auto log = body->AddComponent<EventLog>();
    auto animator = body->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(override);
    // The first pass plays Walk from 0 to 0.5: it crosses only the event at 0.25 and leaves y at 1
    // + 0.5.
    animator->Pass(0.5f);
    EXPECT_EQ(log->names, std::vector<std::string>{"Step:left"});
    EXPECT_NEAR(body->transform()->localPosition().y, 1.5f, 1e-5f);

    override->Set(walk, run);
    // Swapping the clip does not restart the state: its time goes on to 0.6, which wraps to 0.1 in
    // the half-second run clip.
    animator->Pass(0.1f);
    EXPECT_FLOAT_EQ(body->transform()->localPosition().y, 5.0f);
    animator->SetBool("Dead", true);
    // This pass still plays Walk's clip first, then takes the transition.
    animator->Pass(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Die");
}

}  // namespace
}  // namespace Engine
