/*
 * Checks how an Animator reads its controller, calls the behaviours of its states and maps
 * humanoid bones to nodes. The fixture builds a fresh two-state controller for each test and puts
 * a Recorder on both states; they append to one shared journal, so a single vector comparison
 * checks which calls came and in what order. Time moves only through explicit Step calls, and
 * refused calls are checked by counting captured warnings. The bone test works without the
 * fixture, since it needs a node hierarchy and no controller.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"

namespace Engine {
namespace {

// Journals every call with the state it came from.
class Recorder final : public StateMachineBehaviour {
public:
    Recorder(std::string state, std::vector<std::string>& log) : _state(std::move(state)), _log(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
        _log.push_back("enter " + _state);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { _log.push_back("exit " + _state); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        _log.push_back("update " + _state);
    }
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override { _log.push_back("move " + _state); }

private:
    std::string _state;
    // Refers to the fixture's journal instead of owning one, so the recorders of both states write
    // into the same sequence.
    std::vector<std::string>& _log;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::ClearCaptured();
        controller = ConfigAsset::CreateInstance<RuntimeAnimatorController>();
        // Each default differs from zero or false, so a value that was not taken from the
        // controller would show. Jump's true is the one default that must not carry over.
        controller->parameters = {
            {"Speed", AnimatorControllerParameterType::Float, 1.5f, 0, false},
            {"Count", AnimatorControllerParameterType::Int, 0.0f, 3, false},
            {"Grounded", AnimatorControllerParameterType::Bool, 0.0f, 0, true},
            {"Jump", AnimatorControllerParameterType::Trigger, 0.0f, 0, true},
        };
        for (const char* name : {"Idle", "Run"}) {
            AnimatorState state;
            state.name = name;
            state.length = 2.0f;
            state.behaviours.push_back(std::make_shared<Recorder>(name, log));
            controller->states.push_back(state);
        }
        controller->defaultState = "Idle";
        animator = GameObject::Create("animated")->AddComponent<Animator>();
        // Assigned once parameters, states and default state are complete, because the assignment
        // is what loads the parameter defaults.
        animator->set_runtimeAnimatorController(controller);
    }

    Ref<RuntimeAnimatorController> controller;
    Ref<Animator> animator;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, ParametersStartAtTheControllersDefaultsAndKeepTheirKind) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FALSE(animator->GetBool("Jump"));  // triggers start cleared
    animator->SetFloat(Animator::StringToHash("Speed"), 4.0f);
    animator->SetInteger("Count", 7);
    animator->SetBool("Grounded", false);
    animator->SetTrigger("Jump");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 4.0f);
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    EXPECT_FALSE(animator->GetBool("Grounded"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Warning).empty());

    // An unknown name or a wrong kind writes nothing and warns.
    animator->SetFloat("Count", 9.0f);
    animator->SetBool("Missing", true);
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning).size(), 2u);

    // A new assignment resets to the defaults.
    animator->set_runtimeAnimatorController(controller);
    // The same controller object is assigned again, yet Count goes from the 7 set above back to 3.
    EXPECT_EQ(animator->GetInteger("Count"), 3);
}

TEST_F(AnimatorTest, StatesCallTheirBehavioursInTheAnimatorPass) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->set_applyRootMotion(true);
    // Root motion is on for this step, so Idle gets enter, update and move. It is off for the next
    // step, which is why Run has no move entry.
    Step(0.2);
    animator->Play("Run");
    animator->set_applyRootMotion(false);
    Step(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "update Idle", "move Idle", "exit Idle",
                                             "enter Run", "update Run"}));
    // Run has advanced only by the second step: 0.2 s of its 2 s length is 0.1. Idle's 0.2 s is
    // not carried over.
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.1f);

    // An unknown state leaves Run current and adds one warning. The captures were cleared in
    // SetUp, so the count also shows that the steps above logged none.
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning).size(), 1u);
}

TEST_F(AnimatorTest, ControllerChangesOrLossNeverLeaveADanglingState) {
    // The animator already runs this controller when the list is emptied, so a state it remembered
    // by pointer or index would no longer exist. The name must come back empty and a step must
    // still work.
    controller->states.clear();
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_NO_THROW(Step(0.1));
    Object::DestroyImmediate(controller);
    EXPECT_NO_THROW(Step(0.1));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(AnimatorHumanoidBones, MapsEachBoneToItsNodeAndIgnoresValuesOutsideTheSkeleton) {
    Ref<GameObject> root = GameObject::Create("rig");
    Ref<GameObject> head = GameObject::Create("head", root->transform().Get());
    Ref<Animator> animator = root->AddComponent<Animator>();
    animator->SetBoneTransform(HumanoidBone::Head, head->transform());
    // HumanoidBoneCount is one past the last valid number, so this write must be dropped. The
    // lookups below try that number, -1 and a bone that was not set; all three yield an empty
    // reference.
    animator->SetBoneTransform(static_cast<HumanoidBone>(HumanoidBoneCount), root->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanoidBone::Head), head->transform());
    EXPECT_FALSE(animator->GetBoneTransform(HumanoidBone::Hips));
    EXPECT_FALSE(animator->GetBoneTransform(static_cast<HumanoidBone>(HumanoidBoneCount)));
    EXPECT_FALSE(animator->GetBoneTransform(static_cast<HumanoidBone>(-1)));
    // A copy maps the same bones to its own nodes.
    Ref<Animator> copy = Instantiate(root)->GetComponent<Animator>();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->GetBoneTransform(HumanoidBone::Head));
    EXPECT_NE(copy->GetBoneTransform(HumanoidBone::Head), head->transform());
    EXPECT_EQ(copy->GetBoneTransform(HumanoidBone::Head)->parent(), copy->transform());
    // Destroying the node also empties its entry in the bone map.
    Object::DestroyImmediate(head.Get());
    EXPECT_FALSE(animator->GetBoneTransform(HumanoidBone::Head));
}

}  // namespace
}  // namespace Engine
