/*
 * Checks camera lookup, aspect handling, projections and rays against values worked out by hand.
 * The fixture fixes the screen size before each test, and Make supplies a camera on a fresh
 * object, tagged on request. Projection cases are mostly run in both directions, so a change to
 * one half of a conversion pair shows up.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An 800 × 400 screen (aspect 2).
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceProfile profile;
        profile.width = 800;
        profile.height = 400;
        // Every pixel and aspect expectation below depends on this screen size.
        Device::ApplyProfile(profile);
    }
    static Ref<Camera> Make(const char* name, const char* tag = nullptr) {
        auto go = GameObject::Create(name);
        if (tag) go->set_tag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveTaggedObject) {
    EXPECT_FALSE(Camera::main());
    auto untagged = Make("untagged");
    auto disabled = Make("disabled", Camera::MainCameraTag);
    disabled->set_enabled(false);
    auto inactive = Make("inactive", Camera::MainCameraTag);
    inactive->gameObject()->SetActive(false);
    // Each of the three cameras misses one condition: the tag, the enabled flag or an active
    // object.
    EXPECT_FALSE(Camera::main());
    auto first = Make("first", Camera::MainCameraTag);
    Make("second", Camera::MainCameraTag);
    EXPECT_EQ(Camera::main(), first);
    // Immediate destruction matters, since the next lookup must already pass over the first
    // camera.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main()->name(), "second");
}

TEST_F(CameraTest, DefaultsAndAspectFollowThePixelRect) {
    auto camera = Make("camera");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // Half the width leaves 400 × 400 pixels, hence an aspect of 1.
    camera->set_rect({0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->pixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->set_aspect(3.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 3.0f);
    // Dropping the explicit value must bring back the aspect of the current rect, not the full
    // screen's 2.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

TEST_F(CameraTest, PerspectiveProjectionMapsTheViewEdges) {
    auto camera = Make("camera");
    camera->set_fieldOfView(90.0f);  // half height 1 at distance 1, half width 2
    // An off-origin camera makes the position subtraction count: (21, 12, 13) becomes (20, 10,
    // 10), exactly the half width and half height at depth 10.
    camera->transform()->set_position({1.0f, 2.0f, 3.0f});
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    const std::vector<Case> cases = {
        {{1.0f, 2.0f, 13.0f}, {0.5f, 0.5f, 10.0f}},     // centre
        {{21.0f, 12.0f, 13.0f}, {1.0f, 1.0f, 10.0f}},   // top-right corner at distance 10
        {{-19.0f, -8.0f, 13.0f}, {0.0f, 0.0f, 10.0f}},  // bottom-left
        {{1.0f, 2.0f, -7.0f}, {0.5f, 0.5f, -10.0f}},    // behind: negative distance
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        // The way back gets a looser tolerance because the world coordinates are larger numbers.
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, 1e-3f);
    }
    ExpectNear(camera->WorldToScreenPoint({21.0f, 12.0f, 13.0f}), {800.0f, 400.0f, 10.0f}, 1e-2f);
}

TEST_F(CameraTest, RotationAndViewportRectAreHonoured) {
    auto camera = Make("camera");
    camera->transform()->set_eulerAngles({0.0f, 90.0f, 0.0f});  // looks along +X
    ExpectNear(camera->WorldToViewportPoint({5.0f, 0.0f, 0.0f}), {0.5f, 0.5f, 5.0f});
    camera->set_rect({0.5f, 0.0f, 0.5f, 1.0f});  // the right half of the screen
    // The point is at the viewport centre, and the rect moves it to x = (0.5 + 0.5 × 0.5) × 800 =
    // 600.
    ExpectNear(camera->WorldToScreenPoint({5.0f, 0.0f, 0.0f}), {600.0f, 200.0f, 5.0f}, 1e-2f);
    // The depth of 7 must pass through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({600.0f, 200.0f, 7.0f}), {0.5f, 0.5f, 7.0f});
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    auto camera = Make("camera");
    camera->transform()->set_position({0.0f, 0.0f, -10.0f});
    // The input depth of 123 must have no effect: the ray starts 0.3 in front of z = -10, at -9.7.
    const Ray centre = camera->ScreenPointToRay({400.0f, 200.0f, 123.0f});
    ExpectNear(centre.origin(), {0.0f, 0.0f, -9.7f});
    ExpectNear(centre.direction(), {0.0f, 0.0f, 1.0f});
    const Ray corner = camera->ViewportPointToRay({1.0f, 1.0f, 0.0f});
    // Half of the default 60-degree view; the sideways part below is doubled by the aspect of 2.
    const float halfHeight = std::tan(30.0f * 3.14159265f / 180.0f);
    ExpectNear(corner.direction(), Vector3(2.0f * halfHeight, halfHeight, 1.0f).normalized());

    camera->set_orthographic(true);
    camera->set_orthographicSize(2.0f);
    // Size 2 and aspect 2 give half extents of 4 by 2, so viewport (1, 0) is 4 to the right and 2
    // down. The direction stays straight ahead even at this corner.
    const Ray ortho = camera->ViewportPointToRay({1.0f, 0.0f, 0.0f});
    ExpectNear(ortho.origin(), {4.0f, -2.0f, -9.7f});
    ExpectNear(ortho.direction(), {0.0f, 0.0f, 1.0f});
    // The same corner maps back, with depth 0 - (-10) = 10 measured from the camera, not from the
    // near plane.
    ExpectNear(camera->WorldToViewportPoint({4.0f, -2.0f, 0.0f}), {1.0f, 0.0f, 10.0f});
}

}  // namespace
}  // namespace Engine
