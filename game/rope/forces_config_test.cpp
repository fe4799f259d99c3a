/*
 * Checks the blending and applying of rope forces, and two related pieces: the depth override of
 * ConnectionConfig and the anchor scale that Rope derives from a skin.
 */
#include "game/rope/forces_config.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

TEST(ForcesConfig, LerpClampsItsFactorAndBlendsEveryField) {
    // The values follow the field order: spring, damper, mass, drag, angular drag. The last one
    // falls from 4 to 0 while the others rise, so both directions are covered.
    const ForcesConfig soft{10, 1, 2, 0, 4};
    const ForcesConfig hard{110, 11, 4, 10, 0};
    struct Case {
        float t;
        ForcesConfig expected;
    };
    // Halfway, the spring is 10 + 100 x 0.5 = 60. The factors -1 and 3 must give the two ends
    // unchanged.
    const Case cases[] = {{-1.0f, soft}, {0.0f, soft}, {0.5f, {60, 6, 3, 5, 2}}, {1.0f, hard}, {3.0f, hard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ForcesConfig r = ForcesConfig::Lerp(soft, hard, c.t);
        EXPECT_FLOAT_EQ(r.springForce, c.expected.springForce);
        EXPECT_FLOAT_EQ(r.springDamper, c.expected.springDamper);
        EXPECT_FLOAT_EQ(r.segementMass, c.expected.segementMass);
        EXPECT_FLOAT_EQ(r.segementDrag, c.expected.segementDrag);
        EXPECT_FLOAT_EQ(r.segementAngularDrag, c.expected.segementAngularDrag);
    }
}

TEST(ForcesConfig, ApplyWritesTheSpringToTheJointAndTheRestToTheBody) {
    auto go = ::Engine::GameObject::Create("Segment");
    auto body = go->AddComponent<::Engine::Rigidbody>();
    auto joint = go->AddComponent<::Engine::SpringJoint>();
    // Five different values, so that a mix-up between two setters would show.
    ForcesConfig{300, 20, 2.5f, 0.3f, 0.7f}.Apply(body.Get(), joint.Get());
    EXPECT_FLOAT_EQ(joint->spring(), 300);
    EXPECT_FLOAT_EQ(joint->damper(), 20);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->drag(), 0.3f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.7f);
    EXPECT_NO_THROW(ForcesConfig::Default().Apply(nullptr, nullptr));
}

TEST(ConnectionConfig, ConstructorsSayWhetherTheDepthIsOverridden) {
    const ConnectionConfig byDefault = ConnectionConfig::Default();
    EXPECT_TRUE(byDefault.ShowAnchorPoint);
    EXPECT_FLOAT_EQ(byDefault.Width, 1);
    EXPECT_FALSE(byDefault.OverrideConnectionDepth);
    EXPECT_FLOAT_EQ(byDefault.ConnectionDepth, -1);
    // Passing a depth turns the override on, even when the depth is 0; the two-argument form below
    // leaves it off and the depth at -1.
    const ConnectionConfig gun(false, 0.1f, 0);
    EXPECT_TRUE(gun.OverrideConnectionDepth);
    EXPECT_FLOAT_EQ(gun.ConnectionDepth, 0);
    const ConnectionConfig thin(true, 0.3f);
    EXPECT_FALSE(thin.OverrideConnectionDepth);
    EXPECT_FLOAT_EQ(thin.ConnectionDepth, -1);
}

TEST(RopeWidth, AnchorScaleFollowsTheSkinsWidthMode) {
    auto skin = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
    skin->set_WidthMultiplier(2);
    const ConnectionConfig config(true, 0.5f);
    // 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(Rope::GetAnchorPointScale(config, skin, 0.5f), 1.0f);  // multiplier x end width
    // From here the position along the rope, the last argument, changes the result: 3 x 1 at 0 and
    // 3 x 0.5 at 0.5.
    skin->set_UseConstantWidth(true);
    skin->set_ConstantWidthMultiplier(3);
    EXPECT_FLOAT_EQ(Rope::GetAnchorPointScale(config, skin, 0.0f), 3.0f);  // curve(0) = 1
    EXPECT_FLOAT_EQ(Rope::GetAnchorPointScale(config, skin, 0.5f), 1.5f);  // half as wide in the middle
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
