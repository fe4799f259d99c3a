#include "engine/physics/explosion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Explosion, FalloffReachAndDirectionTable) {
    struct Case {
        btVector3 com;
        btScalar force, radius, up;
        bool reached;
        btVector3 push;
    };
    const btScalar s = 1 / std::sqrt(btScalar(2));
    const Case cases[] = {
        {{2, 0, 0}, 100, 4, 0, true, {50, 0, 0}},     // halfway: half the force
        {{4, 0, 0}, 100, 4, 0, true, {0, 0, 0}},      // at the rim: nothing left
        {{4.1f, 0, 0}, 100, 4, 0, false, {0, 0, 0}},  // beyond the rim
        {{0, 0, 9}, 100, 0, 0, true, {0, 0, 100}},    // no radius: full force at any distance
        {{0, 0, 9}, 100, -1, 0, true, {0, 0, 100}},
        {{1, 0, 0}, 100, 2, 1, true, {50 * s, 50 * s, 0}},  // lowered centre lifts the push
        {{0, 0, 0}, 100, 2, 0, true, {0, 100, 0}},          // coincident: straight up
        {{0, -1, 0}, 100, 2, 1, true, {0, 50, 0}},          // at the lowered centre: up
    };
    for (const Case& c : cases) {
        btVector3 push;
        EXPECT_EQ(ExplosionPush(c.com, c.force, btVector3(0, 0, 0), c.radius, c.up, push), c.reached);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(push[i], c.push[i], 1e-3f) << c.com.x() << "," << c.com.y();
    }
}

}  // namespace
}  // namespace Engine
