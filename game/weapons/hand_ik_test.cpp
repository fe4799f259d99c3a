/*
 * Drives one hand through an immediate snap, a timed blend, an interrupted blend and a rig fade.
 * Time advances only through the explicit 1/60 second steps, so the checked positions depend on
 * step counts and not on real time.
 */
#include "game/weapons/hand_ik.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;

TEST(HandIKTest, ImmediateSnapsAndABlendRestartsFromTheCurrentPose) {
    ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
    auto hide = ::Engine::GameObject::Create("Hide");
    hide->transform()->set_position(Vector3(0, -1, 0));
    auto grip = ::Engine::GameObject::Create("Grip");
    grip->transform()->set_position(Vector3(2, 0, 0));
    auto other = ::Engine::GameObject::Create("Other");
    other->transform()->set_position(Vector3(0, 2, 0));
    auto ikPoint = ::Engine::GameObject::Create("IKTarget");
    auto object = ::Engine::GameObject::Create("Hand");
    // The object stays inactive until set_Setup has supplied its references, because Awake already
    // uses the hide point and the rig.
    object->SetActive(false);
    auto rig = object->AddComponent<::Engine::TwoBoneIKConstraint>();
    auto ik = object->AddComponent<HandIK>();
    ik->set_Setup(rig, ikPoint->transform(), hide->transform());
    object->SetActive(true);
    EXPECT_EQ(ikPoint->transform()->position(), Vector3(0, -1, 0)) << "starts at the hide point";
    EXPECT_EQ(rig->weight(), 1.0f);

    ik->SetFollowPoint(grip->transform(), 1.0f);
    // Thirty steps cover 0.5 of the 1 second blend, so x should be near 1 on its way from 0 to 2;
    // the bounds are deliberately wide.
    for (int i = 0; i < 30; ++i) ::Engine::Step(1.0 / 60);
    const Vector3 halfway = ikPoint->transform()->position();
    EXPECT_GT(halfway.x, 0.2f);
    EXPECT_LT(halfway.x, 1.8f);
    ik->SetFollowPoint(other->transform(), 1.0f);
    ::Engine::Step(1.0 / 60);
    // One eased step covers well under a hundredth of the new path, so the tolerance still catches
    // a jump to either end.
    EXPECT_NEAR((ikPoint->transform()->position() - halfway).magnitude(), 0.0f, 0.05f)
        << "restarts from where it was";
    ik->SetFollowPoint(grip->transform(), -1.0f, true);
    EXPECT_EQ(ikPoint->transform()->position(), Vector3(2, 0, 0));

    bool done = false;
    ik->SetActiveRig(false, false, [&] { done = true; });
    // Half a second outlasts the default 0.3 second fade.
    for (int i = 0; i < 30; ++i) ::Engine::Step(1.0 / 60);
    EXPECT_TRUE(done);
    EXPECT_EQ(rig->weight(), 0.0f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
