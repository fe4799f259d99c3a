#include "engine/core/math/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace Engine {
namespace {

// Along one axis, with no speed limit, the vector step is the scalar step.
TEST(SmoothDamp, VectorsFollowTheScalarStepOnAnAxis) {
    float velocity = 0.0f;
    const float scalar = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);

    Vector3 v3;
    const Vector3 out3 = Vector3::SmoothDamp({0, 0, 0}, {0, 0, 10}, v3, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out3.z, scalar, 1e-6f);
    EXPECT_NEAR(v3.z, velocity, 1e-6f);
    EXPECT_EQ(out3.x, 0.0f);
    EXPECT_EQ(out3.y, 0.0f);

    Vector2 v2;
    const Vector2 out2 = Vector2::SmoothDamp({0, 0}, {0, 10}, v2, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out2.y, scalar, 1e-6f);
    EXPECT_NEAR(v2.y, velocity, 1e-6f);
}

TEST(SmoothDamp, VectorSpeedLimitOvershootAndZeroStep) {
    // maxSpeed 1 over smoothTime 1: the change considered is cut to length 1, whatever the direction.
    Vector3 velocity;
    const Vector3 slow = Vector3::SmoothDamp({0, 0, 0}, {60, 80, 0}, velocity, 1.0f, 1.0f, 0.1f);
    const float step = slow.magnitude();
    EXPECT_GT(step, 0.0f);
    EXPECT_LT(step, 0.2f);
    EXPECT_NEAR(slow.x * 4.0f, slow.y * 3.0f, 1e-6f);  // still heads for the target

    // Fast enough to pass the target: it stops there with no velocity left.
    velocity = {100, 200, 300};
    const Vector3 landed = Vector3::SmoothDamp({0, 0, 0}, {1, 2, 3}, velocity, 1.0f, Mathf::Infinity, 1.0f);
    EXPECT_TRUE(landed.Equals({1, 2, 3}));
    EXPECT_TRUE(velocity.Equals(Vector3::zero()));

    Vector2 v2;
    const Vector2 same = Vector2::SmoothDamp({5, 5}, {5, 5}, v2, 0.0f, Mathf::Infinity, 0.0f);
    EXPECT_TRUE(same.Equals({5, 5}));
    EXPECT_FALSE(std::isnan(v2.x) || std::isnan(v2.y));
}

}  // namespace
}  // namespace Engine
