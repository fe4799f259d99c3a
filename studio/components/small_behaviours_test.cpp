/*
 * Drives a state behaviour through a real animator and inspects recorded gizmo calls, checking
 * what each leaves behind. The parameter tests reconfigure one behaviour object between state
 * changes and then read the animator's parameters, so its settings must be in place before the
 * Play or Pass that is meant to trigger a write. The path tests compare two results of the same
 * call: the line segments recorded and the points handed to a callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/config_asset.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/render/gizmos.h"
#include "studio/components/components_types.h"
#include "studio/components/gizmos_utils.h"
#include "studio/components/set_parameter.h"

namespace ComponentsTest {
namespace {

using Engine::Gizmos;
using Engine::Vector3;
using Tarnwick::Common::Runtime::GizmosUtils;
using Tarnwick::Components::Runtime::SetParameter;
using Context = SetParameter::SetContext;
using Kind = Engine::AnimatorControllerParameterType;

// An animator with the states "Idle" (default) and "Run"; Run carries the behaviour under test.
class SetParameterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::Components::Runtime::RegisterTypes();
        controller = Engine::ConfigAsset::CreateInstance<Engine::RuntimeAnimatorController>();
        // One parameter of each kind, all starting at zero or false, so a different value read
        // later must have been written during the test.
        controller->parameters = {{"Speed", Kind::Float, 0.0f, 0, false},
                                  {"Count", Kind::Int, 0.0f, 0, false},
                                  {"Grounded", Kind::Bool, 0.0f, 0, false},
                                  {"Jump", Kind::Trigger, 0.0f, 0, false}};
        behaviour = std::make_shared<SetParameter>();
        Engine::AnimatorState idle;
        idle.name = "Idle";
        Engine::AnimatorState run;
        run.name = "Run";
        // The state holds the same object as the fixture, so a setter called in a test takes
        // effect on the next state change without rebuilding the controller.
        run.behaviours.push_back(behaviour);
        controller->states = {idle, run};
        animator = Engine::GameObject::Create("animated")->AddComponent<Engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
    }

    Engine::Ref<Engine::RuntimeAnimatorController> controller;
    std::shared_ptr<SetParameter> behaviour;
    Engine::Ref<Engine::Animator> animator;
};

// Each case goes through entry, a pass without root motion, a pass with it, and exit. The
// parameter is read after every step, so a write on the wrong occasion fails just as a missing one
// does.
TEST_F(SetParameterTest, WritesTheValueOnTheOccasionsItsContextNames) {
    struct Case {
        Context context;
        bool onEnter, onMove, onExit;
    };
    // Contexts combine as flags: the last case writes on entry and on exit, but not on the move
    // between them.
    const std::vector<Case> cases = {
        {Context::None, false, false, false},
        {Context::OnStateEnter, true, false, false},
        {Context::OnStateExit, false, false, true},
        {Context::OnStateMove, false, true, false},
        {Context::OnStateEnter | Context::OnStateExit, true, false, true},
    };
    behaviour->set_ParameterType(Kind::Bool);
    behaviour->set_ParameterName("Grounded");
    behaviour->set_BoolValue(true);
    // Reads the parameter and clears it for the next occasion.
    const auto written = [&] {
        const bool value = animator->GetBool("Grounded");
        animator->SetBool("Grounded", false);
        return value;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::Enum::ToString(c.context));
        behaviour->set_Context(c.context);
        animator->Play("Idle");
        // The result is dropped on purpose; the call only clears the parameter, so the entry check
        // starts from false.
        written();
        animator->Play("Run");
        EXPECT_EQ(written(), c.onEnter);
        animator->Pass(0.1f);  // no root motion: no move step
        EXPECT_FALSE(written());
        // Root motion is on for this single pass, which gives the behaviour its move step. It goes
        // off again before the next case, whose first pass must have none.
        animator->set_applyRootMotion(true);
        animator->Pass(0.1f);
        animator->set_applyRootMotion(false);
        EXPECT_EQ(written(), c.onMove);
        animator->Play("Idle");
        EXPECT_EQ(written(), c.onExit);
    }
}

TEST_F(SetParameterTest, WritesEachParameterKind) {
    struct Case {
        Kind kind;
        const char* name;
        bool resetTrigger;
    };
    behaviour->set_FloatValue(2.5f);
    behaviour->set_IntValue(4);
    behaviour->set_BoolValue(true);
    behaviour->set_Context(Context::OnStateEnter);
    // The animator is already in Run after the first round, so this relies on Play entering the
    // state again each time. One behaviour thus writes four parameters, taking the value that
    // matches the kind.
    for (const Case& c : {Case{Kind::Float, "Speed", false}, Case{Kind::Int, "Count", false},
                          Case{Kind::Bool, "Grounded", false}, Case{Kind::Trigger, "Jump", false}}) {
        behaviour->set_ParameterType(c.kind);
        behaviour->set_ParameterName(c.name);
        animator->Play("Run");
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Count"), 4);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    // A trigger has no getter of its own here; GetBool reports whether it is set.
    EXPECT_TRUE(animator->GetBool("Jump"));
    // Kind and name are still Trigger and "Jump" from the last round, so the next entry clears the
    // trigger that the loop set.
    behaviour->set_ResetTrigger(true);
    animator->Play("Run");
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The hash follows the name set last, not the first one used.
    EXPECT_EQ(behaviour->ParamHash(), Engine::Animator::StringToHash("Jump"));
}

class GizmosUtilsTest : public ::testing::Test {
protected:
    // Keeps only the line calls, in the order drawn, as start and end pairs; front() and back()
    // are therefore the two ends of a path.
    static std::vector<std::pair<Vector3, Vector3>> Lines() {
        std::vector<std::pair<Vector3, Vector3>> lines;
        for (const auto& call : Gizmos::Recorded())
            if (call.kind == Gizmos::Kind::Line) lines.emplace_back(call.a, call.b);
        return lines;
    }
};

TEST_F(GizmosUtilsTest, FunctionPathDrawsSegmentsAndVisitsTheirStarts) {
    std::vector<Vector3> visited;
    const auto along = [](float f) { return Vector3(f, 0.0f, 0.0f); };
    // Zero segments must neither draw nor call back. The check also needs the recording to be
    // empty when the test begins.
    GizmosUtils::DrawPath(along, 0, [&](Vector3 p) { visited.push_back(p); });
    EXPECT_TRUE(Gizmos::Recorded().empty());
    EXPECT_TRUE(visited.empty());

    // Four segments sample the function at 0, 0.25, 0.5, 0.75 and 1. Since it maps f straight to
    // x, the expected coordinates are those fractions.
    GizmosUtils::DrawPath(
        along, 4, [&](Vector3 p) { visited.push_back(p); }, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.front().first, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(lines.back().second, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(visited.size(), 4u);  // the last end point is not visited
    EXPECT_EQ(visited.back(), Vector3(0.75f, 0.0f, 0.0f));
    EXPECT_EQ(Gizmos::Recorded().front().color, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(GizmosUtilsTest, PointPathVisitsEveryPointAndColourStaysWithoutOne) {
    Gizmos::set_color(Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    std::vector<Vector3> visited;
    // A single point has no segment to draw but is still visited, unlike the function form, which
    // leaves out its last point.
    GizmosUtils::DrawPath(std::vector<Vector3>{Vector3::one()}, [&](Vector3 p) { visited.push_back(p); });
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(visited.size(), 1u);

    GizmosUtils::DrawPath(std::vector<Vector3>{Vector3::zero(), Vector3::one(), Vector3::up()},
                          [&](Vector3 p) { visited.push_back(p); });
    EXPECT_EQ(Lines().size(), 2u);
    // The list is not cleared between the calls: one visit from the first path plus three from the
    // second.
    EXPECT_EQ(visited.size(), 4u);
    GizmosUtils::DrawSphere(Vector3::zero(), 2.0f);
    EXPECT_EQ(Gizmos::Recorded().back().kind, Gizmos::Kind::Sphere);
    // Neither call was given a colour, so the sphere still carries the blue set at the top, which
    // shows the path left it alone.
    EXPECT_EQ(Gizmos::Recorded().back().color, Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(GizmosUtilsTest, ParabolaRunsFromStartToEnd) {
    // Only the ends and the segment count are checked, with tolerances because the curve is
    // computed in floats; the height point in the middle is not compared.
    GizmosUtils::DrawParabola(Vector3::zero(), {1.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 8);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NEAR(lines.front().first.x, 0.0f, 1e-5f);
    EXPECT_NEAR(lines.back().second.x, 2.0f, 1e-5f);
    EXPECT_NEAR(lines.back().second.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace ComponentsTest
