/*
 * Tests a rope from the pool through its whole life: building the chain, connecting, pulling,
 * drawing and returning to the pool. Most tests take a rope from the rig, connect it to walls,
 * free bodies or recording agents, and then compare the rope's state and the events raised.
 * Settings for new ropes go on the rig's template and need a new Init of the pool before Get.
 * Destroyed objects are checked after a further frame step, since their references become empty
 * only then. The last two tests check the skin's stage instances and the anchor point without a
 * rope.
 */
#include "game/rope/rope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/physics/fixed_joint.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::FreeBody;
using Testing::RecordingAgent;
using Testing::RopeRig;
using Strings = std::vector<std::string>;

// Compares axis by axis, so a failure names the axis that is off. The tolerance applies to each
// axis and not to the distance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rig is new for each test, so changes to its skin or template do not reach the next one. The
// 3 is the length its ropes start with.
class RopeTest : public ::testing::Test {
protected:
    RopeRig rig{3};
};

TEST_F(RopeTest, ARopeFromThePoolHasItsChainAndRenderArray) {
    Ref<Rope> rope = rig.pool->Get();
    ASSERT_TRUE(rope);
    EXPECT_TRUE(rope->gameObject()->activeInHierarchy());
    EXPECT_EQ(rope->Length(), 3);
    EXPECT_EQ(rope->FullLength(), 4);
    // Length 3 means three segments after the start segment, so four in all. The render array adds
    // one point for each end, which makes six.
    EXPECT_EQ(Rope::GetRenderPositions(*rope).size(), 6u);
    EXPECT_EQ(rope->CurrentSkin(), rig.skin);
    EXPECT_FALSE(rope->CurrentConnection());

    auto segments = rope->EnumerateSegments();
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments.front(), rope->GetFirstSegment());
    EXPECT_EQ(segments.back(), rope->GetLastSegment());
    // Starts at 1 because the start segment has no predecessor and no numbered name. The names
    // count from 0, so the segment at index 1 carries number 0.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments[i]->gameObject()->name(), Rope::SegmentNamePrefix + std::to_string(i - 1));
        EXPECT_TRUE(segments[i]->gameObject()->activeSelf());
        EXPECT_EQ(segments[i]->transform()->parent(), rope->transform());
        EXPECT_EQ(segments[i]->Joint()->connectedBody(), segments[i - 1]->Rigidbody());
        ExpectNear(segments[i]->transform()->position() - segments[i - 1]->transform()->position(),
                   Vector3(0, 0, -1));
    }
}

TEST_F(RopeTest, ChangingTheLengthRebuildsTheChainAndTellsListeners) {
    Ref<Rope> rope = rig.pool->Get();
    int changes = 0;
    rope->LengthChanged.Add([&](Rope&) { ++changes; });
    // Setting the length it already has does nothing and tells nobody.
    rope->set_Length(3);
    EXPECT_EQ(changes, 0);
    rope->set_Length(10);
    EXPECT_EQ(changes, 1);
    // Length 10 gives 11 segments and 13 render positions, by the same rule of one start segment
    // and two ends.
    EXPECT_EQ(Rope::GetRenderPositions(*rope).size(), 13u);
    EXPECT_EQ(rope->EnumerateSegments().size(), 11u);
    // Keeps a reference to a segment that the next change removes, so its destruction can be seen.
    auto dropped = rope->EnumerateSegments().back();
    rope->set_Length(0);
    EXPECT_EQ(changes, 2);
    // At length 0 the start segment remains and is first and last at once; with the two ends that
    // leaves three render positions.
    EXPECT_EQ(rope->GetLastSegment(), rope->GetFirstSegment());
    EXPECT_EQ(Rope::GetRenderPositions(*rope).size(), 3u);
    ::Engine::Step(0.02);
    EXPECT_FALSE(dropped);  // its object is destroyed
}

TEST_F(RopeTest, MakingAConnectionPlacesAnchorsAndSegmentsAndRaisesConnectionMade) {
    Ref<Rope> rope = rig.pool->Get();
    auto wall = GameObject::Create("Wall");
    wall->transform()->set_position(Vector3(0, 0, 10));
    Ref<::Engine::Rigidbody> crate = FreeBody("Crate", Vector3(5, 0, 0));
    int made = 0;
    // The event belongs to the class and not to one rope, so the handler receives the rope and
    // checks which one it is. The connection is already current when the event is raised.
    Rope::ConnectionMade().Add([&](Rope& r, const std::shared_ptr<RopeConnection>& c) {
        ++made;
        EXPECT_EQ(&r, rope.Get());
        EXPECT_EQ(c, r.CurrentConnection());
    });

    auto connection =
        rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3(0, 1, 9.5f), Vector3::back()),
                             ConnectionPoint::Dynamic(crate, Vector3(5, 0.25f, 0), Vector3::up()), true);
    ASSERT_TRUE(connection);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(rope->CurrentConnection(), connection);
    EXPECT_TRUE(rope->IsFiniteConnection());

    const ConnectedPoint& a = connection->A();
    const ConnectedPoint& b = connection->B();
    ExpectNear(a.ConnectedAnchor->transform()->position(), Vector3(0, 1, 9.5f));
    EXPECT_TRUE(a.ConnectedAnchor->Rigidbody()->isKinematic());  // static end: kinematic, parented
    EXPECT_EQ(a.ConnectedAnchor->transform()->parent(), wall->transform());
    ExpectNear(b.ConnectedAnchor->transform()->position(), Vector3(5, 0.25f, 0));
    auto weld = b.ConnectedAnchor->GetComponent<::Engine::FixedJoint>();  // dynamic end: welded to the body
    ASSERT_TRUE(weld);
    EXPECT_EQ(weld->connectedBody(), crate);
    // The dynamic end stays a simulated body, so the rope's pull can pass through the weld to the
    // crate. A kinematic anchor would hold its place instead.
    EXPECT_FALSE(b.ConnectedAnchor->Rigidbody()->isKinematic());

    EXPECT_EQ(a.ConnectedSegment, rope->GetFirstSegment());
    // End A uses the joint that the start segment already has. End B needs the additional joint of
    // the last segment, because that segment's first joint holds it to the chain.
    EXPECT_EQ(a.ConnectedJoint, rope->GetFirstSegment()->Joint());
    EXPECT_EQ(a.ConnectedJoint->connectedBody(), a.ConnectedAnchor->Rigidbody());
    EXPECT_EQ(b.ConnectedSegment, rope->GetLastSegment());
    EXPECT_EQ(b.ConnectedJoint, rope->GetLastSegment()->LastJoint());
    EXPECT_EQ(b.ConnectedJoint->connectedBody(), b.ConnectedAnchor->Rigidbody());
    EXPECT_FALSE(b.ConnectedJoint->autoConfigureConnectedAnchor());
    // Both end segments are moved onto their anchors by the call itself; no physics step has run
    // yet.
    ExpectNear(rope->GetFirstSegment()->transform()->position(), Vector3(0, 1, 9.5f));
    ExpectNear(rope->GetLastSegment()->transform()->position(), Vector3(5, 0.25f, 0));
    EXPECT_EQ(a.Rope, rope);
    EXPECT_FALSE(a.Agent());
    // Ends without an agent take the default config and the rope's default depth.
    EXPECT_FLOAT_EQ(rope->PointA().Width, 1.0f);
    // The 0.25 is the rope's default depth, used because neither end has an agent to supply a
    // config.
    EXPECT_FLOAT_EQ(rope->PointB().ConnectionDepth, 0.25f);
}

// Completes a rope as a second shot would: the first target stays connected as end B and the gun's
// end A is replaced by the second target.
TEST_F(RopeTest, CompletingARopeReRegistersTheKeptEndAsOld) {
    Ref<Rope> rope = rig.pool->Get();
    auto gun = GameObject::Create("Gun")->AddComponent<RecordingAgent>();
    auto first = GameObject::Create("FirstTarget")->AddComponent<RecordingAgent>();
    auto second = GameObject::Create("SecondTarget")->AddComponent<RecordingAgent>();
    first->transform()->set_position(Vector3(0, 0, 5));
    second->transform()->set_position(Vector3(5, 0, 5));
    Strings log;
    // The connection is already cleared when this event is raised, so a handler cannot read the
    // old one from the rope.
    rope->ConnectionDestroyed.Add([&](Rope& r) {
        log.push_back("destroyed");
        EXPECT_FALSE(r.CurrentConnection());
    });

    auto firstHit = ConnectionPoint::Static(first->transform(), Vector3(0, 0, 4.5f), Vector3::back());
    rope->set_AttractionEnabled(false);
    rope->MakeConnection(ConnectionPoint::Static(gun->transform(), Vector3::zero(), Vector3::forward()),
                         firstHit, false);
    EXPECT_EQ(gun->calls, Strings({"register A new"}));
    EXPECT_EQ(first->calls, Strings({"register B new"}));
    EXPECT_FALSE(first->sawFinite);
    EXPECT_EQ(first->configReads, 1);

    // The original point is passed back unchanged, which is how the rope can tell a kept end from
    // a new one.
    auto kept = rope->CurrentConnection()->B().OriginalPoint;
    auto oldAnchors = std::vector<Ref<AnchorPoint>>{rope->CurrentConnection()->A().ConnectedAnchor,
                                                    rope->CurrentConnection()->B().ConnectedAnchor};
    // Connecting again first takes down the current connection. Both old ends are unregistered and
    // the event is raised once, then the new ends are registered. The kept target is therefore
    // also unregistered, and comes back marked as old so that its agent can avoid treating it as a
    // new hit.
    rope->MakeConnection(ConnectionPoint::Static(second->transform(), Vector3(5, 0, 4.5f), Vector3::back()),
                         kept, true);
    rope->set_AttractionEnabled(true);
    EXPECT_EQ(gun->calls, Strings({"register A new", "unregister A"}));
    EXPECT_EQ(first->calls, Strings({"register B new", "unregister B", "register B old"}));
    EXPECT_EQ(second->calls, Strings({"register A new"}));
    EXPECT_EQ(log, Strings({"destroyed"}));
    EXPECT_TRUE(second->sawFinite);
    for (auto* agent : {gun.Get(), first.Get(), second.Get()}) EXPECT_TRUE(agent->sawCurrent);
    EXPECT_EQ(first->lastPoint.Agent(), Ref<IRopeAgent>(first.Get()));

    ::Engine::Step(0.02);
    // The kept end gets a new anchor too, so references to anchors must not be held across a
    // reconnect.
    for (const auto& anchor : oldAnchors) EXPECT_FALSE(anchor);  // the old anchors are gone
}

// The agent is called once for each end, even when both ends are the same point on the same
// object. An agent that counts ropes must expect two calls for one connection.
TEST_F(RopeTest, BothEndsOnOneAgentRegisterTwiceAThenB) {
    Ref<Rope> rope = rig.pool->Get();
    auto box = GameObject::Create("Box")->AddComponent<RecordingAgent>();
    auto point = ConnectionPoint::Static(box->transform(), Vector3::zero(), Vector3::up());
    rope->MakeConnection(point, point, true);
    EXPECT_EQ(box->calls, Strings({"register A new", "register B new"}));
    rope->DestroyConnection();
    EXPECT_EQ(box->calls, Strings({"register A new", "register B new", "unregister A", "unregister B"}));
}

TEST_F(RopeTest, AgentConfigsSetWidthDepthAndAnchorModels) {
    Ref<Rope> rope = rig.pool->Get();
    auto thin = GameObject::Create("Thin")->AddComponent<RecordingAgent>();
    // The arguments set whether the anchor model is shown, the width and the depth. The second
    // config leaves out the depth and so gets the rope's default of 0.25, while an explicit 0 here
    // is kept as 0.
    thin->config = ConnectionConfig(false, 0.1f, 0.0f);
    auto wide = GameObject::Create("Wide")->AddComponent<RecordingAgent>();
    wide->config = ConnectionConfig(true, 2.0f);
    auto connection = rope->MakeConnection(
        ConnectionPoint::Static(thin->transform(), Vector3::zero(), Vector3::up()),
        ConnectionPoint::Static(wide->transform(), Vector3(0, 0, 3), Vector3::up()), true);
    EXPECT_FLOAT_EQ(rope->PointA().Width, 0.1f);
    EXPECT_FLOAT_EQ(rope->PointA().ConnectionDepth, 0.0f);
    EXPECT_FLOAT_EQ(rope->PointB().Width, 2.0f);
    EXPECT_FLOAT_EQ(rope->PointB().ConnectionDepth, 0.25f);
    EXPECT_FALSE(connection->A().ConnectedAnchor->Model()->gameObject()->activeSelf());
    EXPECT_TRUE(connection->B().ConnectedAnchor->Model()->gameObject()->activeSelf());

    rig.skin->set_AlwaysShowAnchorPoint(true);
    // The local connection keeps the old connection object alive during the call, so the points
    // passed from it stay valid while the rope replaces it. New anchors are created, and these
    // take the changed skin setting into account.
    connection = rope->MakeConnection(connection->A().OriginalPoint, connection->B().OriginalPoint, true);
    EXPECT_TRUE(connection->A().ConnectedAnchor->Model()->gameObject()->activeSelf());
}

TEST_F(RopeTest, DestroyingAMissingConnectionThrowsButTheGuardedFormDoesNothing) {
    Ref<Rope> rope = rig.pool->Get();
    EXPECT_THROW(rope->DestroyConnection(), ::Engine::InvalidOperationException);
    int destroyed = 0;
    rope->ConnectionDestroyed.Add([&](Rope&) { ++destroyed; });
    // Without a connection the whole call is skipped, including the return to the pool: the rope
    // stays active and the pool has no inactive rope.
    rope->DestroyConnectionAndReturnToPool();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(rope->gameObject()->activeSelf());
    EXPECT_EQ(rig.pool->Pool()->CountInactive(), 0);
}

TEST_F(RopeTest, ReturningToThePoolLetsGoOfBothEndsAndStraightensTheChain) {
    Ref<Rope> rope = rig.pool->Get();
    Ref<::Engine::Rigidbody> left = FreeBody("Left", Vector3(-3, 0, 0));
    Ref<::Engine::Rigidbody> right = FreeBody("Right", Vector3(3, 0, 0));
    auto connection =
        rope->MakeConnection(ConnectionPoint::Dynamic(left, Vector3(-3, 0, 0), Vector3::up()),
                             ConnectionPoint::Dynamic(right, Vector3(3, 0, 0), Vector3::up()), true);
    ::Engine::Testing::Steps(20);
    // The steps above let the chain move out of its straight pose first, so the positions checked
    // below show that it was put back.
    int destroyed = 0;
    rope->ConnectionDestroyed.Add([&](Rope&) { ++destroyed; });

    rope->DestroyConnectionAndReturnToPool();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(rope->CurrentConnection());
    EXPECT_FALSE(rope->gameObject()->activeSelf());
    EXPECT_EQ(rig.pool->Pool()->CountInactive(), 1);
    // The local connection can still be read after the rope has dropped it. Its joints belong to
    // the segments and survive with no body attached, while its anchors are destroyed.
    EXPECT_FALSE(connection->A().ConnectedJoint->connectedBody());
    EXPECT_FALSE(connection->B().ConnectedJoint->connectedBody());
    auto segments = rope->EnumerateSegments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        // The straight pose places segment i at i units along local -z, so the fourth segment is
        // at -3.
        ExpectNear(segments[i]->transform()->localPosition(), Vector3(0, 0, -static_cast<float>(i)));
    }
    ::Engine::Step(0.02);
    EXPECT_FALSE(connection->A().ConnectedAnchor);
    EXPECT_FALSE(connection->B().ConnectedAnchor);

    EXPECT_EQ(rig.pool->Get(), rope);  // the same chain comes back
    // Equal references show that the chain was reused and not built again.
    EXPECT_EQ(rope->EnumerateSegments(), segments);
}

TEST_F(RopeTest, ReleasingAnAttachedRopeDirectlyStillUnregistersItsEnds) {
    Ref<Rope> rope = rig.pool->Get();
    auto box = GameObject::Create("Box")->AddComponent<RecordingAgent>();
    rope->MakeConnection(ConnectionPoint::Static(box->transform(), Vector3::zero(), Vector3::up()),
                         ConnectionPoint::Static(box->transform(), Vector3(0, 0, 2), Vector3::up()), true);
    // Skips DestroyConnectionAndReturnToPool on purpose: the release itself must take down a live
    // connection, or the agents would keep a rope that is back in the pool.
    rope->ReturnToPool();
    EXPECT_EQ(box->calls, Strings({"register A new", "register B new", "unregister A", "unregister B"}));
    EXPECT_FALSE(rope->CurrentConnection());
}

TEST_F(RopeTest, AttractionRisesLinearlyOnlyWhileEnabledAndRestartsFromThePool) {
    // The first two numbers are the spring force and the damper. They differ widely between the
    // two configs so that a blend of them is easy to recognise.
    const ForcesConfig loose{10, 1, 1, 1, 1};
    const ForcesConfig tight{210, 51, 1, 1, 1};
    rig.ropeTemplate->set_NoAttractionConfig(loose);
    rig.ropeTemplate->set_AttractionConfig(tight);
    // The pool is set up again so that the ropes it hands out are made from the changed template.
    rig.pool->Init();
    Ref<Rope> rope = rig.pool->Get();
    auto wall = GameObject::Create("Wall");
    rope->set_AttractionEnabled(false);
    rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3::zero(), Vector3::up()),
                         ConnectionPoint::Static(wall->transform(), Vector3(0, 0, 3), Vector3::up()), false);
    const float dt = ::Engine::Time::fixedDeltaTime();
    // Adding 0.5 rounds to the nearest whole number. With a step of 0.02 the quotient is about 50,
    // and a value just below it would otherwise be cut to 49.
    const int oneSecond = static_cast<int>(1.0f / dt + 0.5f);

    ::Engine::Testing::Steps(oneSecond);
    // A second with attraction switched off leaves the progress at 0, so time spent waiting does
    // not count.
    EXPECT_FLOAT_EQ(rope->AttractionProgress(), 0.0f);
    EXPECT_FLOAT_EQ(rope->CurrentForces().springForce, loose.springForce);
    EXPECT_FLOAT_EQ(rope->GetFirstSegment()->Joint()->spring(), loose.springForce);

    rope->set_AttractionEnabled(true);
    ::Engine::Testing::Steps(oneSecond);
    // One second gives half the progress. The spring force is then 10 + (210 - 10) * 0.5 = 110,
    // and the damper 1 + (51 - 1) * 0.5 = 26.
    EXPECT_NEAR(rope->AttractionProgress(), 0.5f, 1e-4f);
    EXPECT_NEAR(rope->CurrentForces().springForce, 110.0f, 0.05f);
    EXPECT_NEAR(rope->CurrentForces().springDamper, 26.0f, 0.05f);
    for (const auto& segment : rope->EnumerateSegments())
        EXPECT_NEAR(segment->Joint()->spring(), 110.0f, 0.05f);
    // The additional joint at end B has to follow the same forces, although it is not the Joint()
    // of a segment.
    EXPECT_NEAR(rope->GetLastSegment()->LastJoint()->spring(), 110.0f, 0.05f);

    ::Engine::Testing::Steps(oneSecond + 5);
    // The five extra steps cover rounding in the summed progress, which stops at exactly 1.
    EXPECT_FLOAT_EQ(rope->AttractionProgress(), 1.0f);
    EXPECT_FLOAT_EQ(rope->CurrentForces().springForce, tight.springForce);
    rope->set_AttractionEnabled(false);  // progress never falls back while in use
    ::Engine::Testing::Steps(3);
    EXPECT_FLOAT_EQ(rope->AttractionProgress(), 1.0f);

    rope->DestroyConnectionAndReturnToPool();
    EXPECT_EQ(rig.pool->Get(), rope);
    // Progress is kept while the rope is in use, so a reused rope has to be reset or it would
    // start at full force.
    EXPECT_FLOAT_EQ(rope->AttractionProgress(), 0.0f);
}

TEST_F(RopeTest, WithoutContinuousAttractionTheForcesSwitchAtOnce) {
    rig.ropeTemplate->set_UseContiniousAttraction(false);
    rig.ropeTemplate->set_AttractionConfig(ForcesConfig{500, 5, 1, 1, 1});
    rig.ropeTemplate->set_NoAttractionConfig(ForcesConfig{5, 5, 1, 1, 1});
    rig.pool->Init();
    Ref<Rope> rope = rig.pool->Get();
    ::Engine::Testing::Steps(1);
    // One physics step is enough to reach the full force, and one more to drop it again: without
    // continuous attraction there is no blend and no memory of progress.
    EXPECT_FLOAT_EQ(rope->CurrentForces().springForce, 500.0f);
    rope->set_AttractionEnabled(false);
    ::Engine::Testing::Steps(1);
    EXPECT_FLOAT_EQ(rope->CurrentForces().springForce, 5.0f);
}

TEST_F(RopeTest, AFiniteRopePullsTwoFreeBodiesTogether) {
    rig.ropeTemplate->set_StartLength(4);
    rig.pool->Init();
    Ref<Rope> rope = rig.pool->Get();
    Ref<::Engine::Rigidbody> left = FreeBody("Left", Vector3(-4, 0, 0));
    Ref<::Engine::Rigidbody> right = FreeBody("Right", Vector3(4, 0, 0));
    rope->MakeConnection(ConnectionPoint::Dynamic(left, Vector3(-4, 0, 0), Vector3::up()),
                         ConnectionPoint::Dynamic(right, Vector3(4, 0, 0), Vector3::up()), true);
    const float start = (right->position() - left->position()).magnitude();
    // The closest approach is recorded because the bodies may swing apart again, so the final
    // distance would prove little. leftMost holds the largest x the left body reaches, and
    // rightMost the smallest x of the right one.
    float closest = start, leftMost = -4.0f, rightMost = 4.0f;
    for (int i = 0; i < 100; ++i) {
        ::Engine::Testing::Steps(1);
        const float distance = (right->position() - left->position()).magnitude();
        // Checked before std::min, which would keep the old value when given a NaN and so hide a
        // simulation that has failed.
        ASSERT_TRUE(std::isfinite(distance));
        closest = std::min(closest, distance);
        leftMost = std::max(leftMost, left->position().x);
        rightMost = std::min(rightMost, right->position().x);
    }
    // The bodies start 8 apart and must come closer than 4. The two checks below ask each of them
    // to cover more than 2 units, so one body moving alone would not pass.
    EXPECT_LT(closest, start / 2);
    // Both move: the rope pulls at each end.
    EXPECT_GT(leftMost, -2.0f);
    EXPECT_LT(rightMost, 2.0f);
}

TEST_F(RopeTest, RenderPositionsFollowSegmentsAndSinkEndsBehindTheirAnchors) {
    Ref<Rope> rope = rig.pool->Get();
    auto wall = GameObject::Create("Wall");
    rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3(0, 0, 0), Vector3::up()),
                         ConnectionPoint::Static(wall->transform(), Vector3(0, 0, -3), Vector3::up()), true);
    const auto& positions = Rope::GetRenderPositions(*rope);
    auto segments = rope->EnumerateSegments();
    // Puts two bodies at known places off the straight line, so the expected render positions can
    // be worked out by hand.
    segments[1]->Rigidbody()->set_position(Vector3(0.5f, 0, -1));
    segments.back()->Rigidbody()->set_position(Vector3(2, 0, -3));
    // Called directly and not through a frame step, which would also run the simulation and move
    // the bodies away from the places just set.
    rope->FixedUpdate();  // the physics-step work, before the bodies move
    for (std::size_t i = 0; i < segments.size(); ++i)
        ExpectNear(positions[i + 1], segments[i]->Rigidbody()->position(), 1e-4f);

    // End A's next point (the start segment) lies on its anchor: identity, so the depth goes along world -z.
    ExpectNear(positions[0], Vector3(0, 0, -0.25f));
    // End B's next point (the last segment) lies 2 along +x from its anchor: the end sinks the other way.
    ExpectNear(positions.back(), Vector3(-0.25f, 0, -3));

    // The ends now lie on their anchors. The switch works on the final depth that is computed, so
    // it takes effect at the next update without a new connection.
    rig.skin->set_DontUseConnectionsDepth(true);
    rope->FixedUpdate();
    ExpectNear(positions[0], Vector3::zero());
    ExpectNear(positions.back(), Vector3(0, 0, -3));
    EXPECT_FLOAT_EQ(rope->PointA().GetFinalConnectionDepth(*rope), 0.0f);
}

TEST_F(RopeTest, TheWidthCurveFollowsTheEndsUnlessTheSkinIsConstant) {
    Ref<Rope> rope = rig.pool->Get();
    rope->PointA().Width = 2.0f;
    rope->PointB().Width = 4.0f;
    rig.skin->set_WidthMultiplier(0.5f);
    ::Engine::Step(0.02);
    // The ends give 2 * 0.5 = 1 and 4 * 0.5 = 2. The middle is 0.25 and not the 1.5 of a straight
    // line between them, so the rope narrows towards its middle whatever the widths of its ends.
    EXPECT_FLOAT_EQ(rope->GetRopeWidthAtTime(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(rope->GetRopeWidthAtTime(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(rope->GetRopeWidthAtTime(1.0f), 2.0f);
    rig.skin->set_UseConstantWidth(true);
    rig.skin->set_ConstantWidthMultiplier(2.0f);
    // The constant curve has 0.5 in the middle, times 2 gives 1. No frame step is needed: the skin
    // is read when the width is asked for.
    EXPECT_FLOAT_EQ(rope->GetRopeWidthAtTime(0.5f), 1.0f);
}

TEST_F(RopeTest, SettingTheSkinAppliesItsMaterialAndRendererState) {
    auto model = GameObject::Create("Model");
    // The renderer sits on a child of the model, so the rope has to find it below the model's
    // transform and not on the model itself.
    model->transform()->SetParent(rig.ropeTemplate->transform(), false);
    auto mesh = GameObject::Create("Mesh");
    mesh->transform()->SetParent(model->transform(), false);
    mesh->AddComponent<::Engine::MeshRenderer>();
    rig.ropeTemplate->set_RopeModel(model->transform());
    rig.pool->Init();
    Ref<Rope> rope = rig.pool->Get();
    ASSERT_TRUE(rope->Renderer());

    auto other = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
    other->set_RopeMaterial(::Engine::ConfigAsset::CreateInstance<::Engine::Material>());
    other->set_Disable3DRenderer(true);
    int changes = 0;
    // The material is already applied when the event is raised, so handlers can rely on the
    // renderer's new state.
    rope->SkinChanged.Add([&](Rope& r) {
        ++changes;
        EXPECT_EQ(r.Renderer()->sharedMaterial(), other->RopeMaterial());
    });
    rope->set_CurrentSkin(other);
    EXPECT_EQ(changes, 1);
    // Disabling the 3D renderer switches off the renderer's object, while Renderer() still returns
    // it.
    EXPECT_FALSE(rope->Renderer()->gameObject()->activeSelf());
    EXPECT_EQ(rope->CurrentSkin(), other);
}

TEST_F(RopeTest, AnchorsFaceTheNormalAndRollOnlyAboutIt) {
    auto wall = GameObject::Create("Wall");
    // The normal has length 3, which shows that only its direction matters for the anchor.
    auto point = ConnectionPoint::Static(wall->transform(), Vector3(1, 2, 3), Vector3(0, 3, 0));
    auto plain = Rope::CreateAnchor(rig.skin, point, false);
    ExpectNear(plain->transform()->forward(), Vector3::up());
    ExpectNear(plain->Model()->localEulerAngles(), Vector3::zero());
    // The roll is random, so several anchors are made to avoid passing on one lucky angle. The
    // angle itself is not checked, only that the facing stays on the normal.
    for (int i = 0; i < 5; ++i) {
        auto rolled = Rope::CreateAnchor(rig.skin, point, true);
        ExpectNear(rolled->Model()->forward(), Vector3::up());  // a roll keeps the facing
    }
}

TEST_F(RopeTest, ASkinWithoutAnchorTemplateRefusesToConnectAndLeavesNothingBehind) {
    Ref<Rope> rope = rig.pool->Get();
    auto box = GameObject::Create("Box")->AddComponent<RecordingAgent>();
    auto bare = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
    rope->set_CurrentSkin(bare);
    auto point = ConnectionPoint::Static(box->transform(), Vector3::zero(), Vector3::up());
    // The missing template is noticed before an agent is told. Otherwise the box would hold a
    // registration for a connection that never came about.
    EXPECT_THROW(rope->MakeConnection(point, point, true), ::Engine::InvalidOperationException);
    EXPECT_FALSE(rope->CurrentConnection());
    EXPECT_TRUE(box->calls.empty());
}

TEST(RopeSkin, StageInstancesComeFromTheirTemplates) {
    auto skin = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
    auto preview = GameObject::Create("Preview");
    // The members are given in order: anchor template, preview, not-finite. Only the preview is
    // set, so stage 0 gives a new object, stage 1 gives nothing and stage 2 is out of range.
    skin->set_AnchorPointStagesSettings({nullptr, preview, nullptr});
    auto instance = skin->AnchorPointStagesSettings().GetStageInstance(0);
    ASSERT_TRUE(instance);
    EXPECT_NE(instance, preview);
    EXPECT_FALSE(skin->AnchorPointStagesSettings().GetStageInstance(1));
    EXPECT_THROW(skin->AnchorPointStagesSettings().GetStageInstance(2),
                 ::Engine::ArgumentOutOfRangeException);
}

TEST(AnchorPoint, ACustomModelReplacesTheDefaultOne) {
    auto go = GameObject::Create("Anchor");
    // Added before the anchor point, which must then return this same body.
    go->AddComponent<::Engine::Rigidbody>();
    auto model = GameObject::Create("Model");
    model->transform()->SetParent(go->transform(), false);
    auto anchor = go->AddComponent<AnchorPoint>();
    anchor->set_Model(model->transform());
    EXPECT_EQ(anchor->Rigidbody(), go->GetComponent<::Engine::Rigidbody>());
    EXPECT_EQ(anchor->DisplayModel(), model);

    auto custom = GameObject::Create("Custom");
    // Starts away from the origin so that the check below proves the model is moved to the
    // anchor's own position.
    custom->transform()->set_position(Vector3(4, 4, 4));
    anchor->SetCustomModel(custom);
    EXPECT_EQ(anchor->DisplayModel(), custom);
    // The default model is hidden and not destroyed, because clearing the custom model has to
    // bring it back.
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(custom->transform()->parent(), go->transform());
    ExpectNear(custom->transform()->localPosition(), Vector3::zero());

    auto replacement = GameObject::Create("Replacement");
    // The anchor owns the custom model it was given: setting another one, or null, destroys the
    // previous one. A caller that wants to keep its object must not pass it in.
    anchor->SetCustomModel(replacement);
    anchor->SetCustomModel(nullptr);
    ::Engine::Step(0.02);
    EXPECT_FALSE(custom);       // destroyed when replaced
    EXPECT_FALSE(replacement);  // and when cleared
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(anchor->DisplayModel(), model);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
