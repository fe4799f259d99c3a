/*
 * Drives virtual cameras through whole frames with Step and reads the result from the main
 * camera's transform. One test covers following, aiming and priority, the other the blend between
 * two live cameras. Poses set between steps reach the main camera only when the next Step runs
 * LateUpdate.
 */
#include "engine/render/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

TEST(VirtualCameraTest, MainCameraFollowsTheLiveHighestPriorityFollower) {
    auto mainObject = GameObject::Create("Main Camera");
    mainObject->set_tag("MainCamera");
    auto main = mainObject->AddComponent<Camera>();
    auto pivot = GameObject::Create("Pivot");
    pivot->transform()->set_position(Vector3(1, 2, 3));
    auto target = GameObject::Create("Target");
    target->transform()->set_position(Vector3(1, 2, 13));

    auto low = GameObject::Create("Low")->AddComponent<VirtualCamera>();
    // Low is enabled first and has the lower priority, so High, at the default 10, is live until
    // it is disabled.
    low->set_priority(1);
    auto high = GameObject::Create("High")->AddComponent<VirtualCamera>();
    high->set_Follow(pivot->transform());
    high->set_LookAt(target->transform());
    high->set_offset(Vector3(0, 1, 0));
    Step(0.02);
    EXPECT_EQ(VirtualCamera::Live(), high);
    EXPECT_EQ(main->transform()->position(), Vector3(1, 3, 3));
    // The camera sits at pivot plus offset, (1, 3, 3), and the target at (1, 2, 13), so it looks
    // along (0, -1, 10).
    EXPECT_NEAR((main->transform()->forward() - (Vector3(0, -1, 10).normalized())).magnitude(), 0.0f, 1e-4f);

    pivot->transform()->set_position(Vector3(5, 0, 0));
    Step(0.02);
    EXPECT_EQ(main->transform()->position(), Vector3(5, 1, 0)) << "no damping";

    // Disabling High takes it off the list, which leaves Low as the live camera for the next step.
    high->set_enabled(false);
    low->transform()->set_position(Vector3(-4, 0, 0));
    Step(0.02);
    EXPECT_EQ(VirtualCamera::Live(), low);
    EXPECT_EQ(main->transform()->position(), Vector3(-4, 0, 0));
}

// A camera that goes live later blends the main camera over its blend time; the first one cuts.
TEST(VirtualCameraTest, ANewLiveCameraBlendsTheMainCameraOverItsBlendTime) {
    auto mainObject = GameObject::Create("Main Camera");
    mainObject->set_tag("MainCamera");
    auto main = mainObject->AddComponent<Camera>();
    auto first = GameObject::Create("First")->AddComponent<VirtualCamera>();
    first->set_blendTime(5.0f);
    // This frame makes First the last live camera; without it Second would have no predecessor and
    // would cut instead of blending.
    Step(0.1);
    EXPECT_EQ(main->transform()->position(), Vector3(0, 0, 0)) << "the first live camera cuts";

    auto second = GameObject::Create("Second")->AddComponent<VirtualCamera>();
    // 20 beats First's default priority of 10.
    second->set_priority(20);
    second->set_blendTime(1.0f);
    second->transform()->set_position(Vector3(10, 0, 0));
    auto steps = [](int n) {
        for (int i = 0; i < n; ++i) Step(0.1);
    };
    steps(5);
    // Five steps of 0.1 are half of the blend time, where the smoothed curve is also at 0.5, so x
    // is 5.
    EXPECT_NEAR(main->transform()->position().x, 5.0f, 0.01f) << "half way, smoothed";
    steps(3);
    // After eight steps the factor is 3 * 0.64 - 2 * 0.512 = 0.896, so x is about 8.96.
    EXPECT_GT(main->transform()->position().x, 8.0f);
    EXPECT_LT(main->transform()->position().x, 10.0f);
    // Eleven steps in all, one more than the blend needs, so rounding in the summed steps cannot
    // leave it unfinished.
    steps(3);
    EXPECT_NEAR(main->transform()->position().x, 10.0f, 1e-4f);
    second->transform()->set_position(Vector3(12, 0, 0));
    Step(0.1);
    EXPECT_EQ(main->transform()->position(), Vector3(12, 0, 0)) << "after the blend it follows at once";
}

}  // namespace
}  // namespace Engine
