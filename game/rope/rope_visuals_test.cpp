/*
 * Checks how a rope drives its visuals: the lattice's resolution and angle, and the scale and
 * direction of the anchor models. The fixture takes a rope from the rig's pool and gives it a
 * model and a lattice. Connect() joins it and runs one FixedUpdate() by hand, after which the
 * tests call Update() to bring the visuals up to date.
 */
#include <gtest/gtest.h>

#include "engine/core/math/quaternion.h"
#include "game/rope/rope.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::RopeRig;

// A pooled rope of ten segments with a rope model and lattice, connected along world -z.
class RopeVisualsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rope = rig.pool->Get();
        auto model = GameObject::Create("RopeModel");
        auto latticeObject = GameObject::Create("Lattice");
        latticeObject->transform()->SetParent(model->transform(), false);
        lattice = latticeObject->AddComponent<RopeLattice>();
        rope->set_RopeModel(model->transform());
        rope->set_Lattice(lattice);
        wall = GameObject::Create("Wall");
    }

    // Both ends sit on the same wall, at z 0 and z -10. That span of 10 equals ten segments 1
    // apart, so the rope has a known straight line to follow.
    void Connect() {
        rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3(0, 0, 0), Vector3::up()),
                             ConnectionPoint::Static(wall->transform(), Vector3(0, 0, -10), Vector3::up()),
                             true);
        rope->FixedUpdate();
    }

    // Declared before the refs below, so the rig is built first and destroyed last.
    RopeRig rig{10};
    Ref<Rope> rope;
    Ref<RopeLattice> lattice;
    Ref<GameObject> wall;
};

TEST_F(RopeVisualsTest, TheLatticeHasOneLayerPerRenderPointAndFollowsLength) {
    // The layer count is the length plus 3: ten segments give 13 layers, and after set_Length(4)
    // there are 7.
    EXPECT_EQ(lattice->Resolution().y, 13);
    EXPECT_EQ(lattice->Resolution().x, 2);
    EXPECT_EQ(lattice->Resolution().z, 2);
    rope->set_Length(4);
    EXPECT_EQ(lattice->Resolution().y, 7);
    rope->Update();  // fitting the resized lattice does not throw
}

TEST_F(RopeVisualsTest, ConnectedEndsScaleTheirAnchorModelsByTheWidthAndTheLatticeTakesTheSkinsYAngle) {
    rig.skin->set_TargetRendererYLocalRotation(30.0f);
    // The x angle of 10 is there to show that Update() replaces only the y angle, with the skin's
    // 30.
    lattice->transform()->set_localEulerAngles(Vector3(10, 0, 0));
    Connect();
    rope->PointA().Width = 2.0f;  // connecting sets the ends' widths from the agents
    rope->PointB().Width = 4.0f;
    rope->Update();

    const auto& connection = *rope->CurrentConnection();
    EXPECT_NEAR(connection.A().ConnectedAnchor->DisplayModel()->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(connection.B().ConnectedAnchor->DisplayModel()->transform()->localScale().y, 4.0f, 1e-4f);
    const Vector3 euler = lattice->transform()->localEulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 30.0f, 1e-3f);

    // A skin without the 3D model leaves the lattice alone.
    const auto before = lattice->ControlPoints();
    rig.skin->set_Disable3DRenderer(true);
    // The same skin is set again after its flag has changed. The rope is then moved, so unchanged
    // control points mean the lattice was skipped, not that there was nothing to follow.
    rope->set_CurrentSkin(rig.skin);
    rope->transform()->set_position(Vector3(5, 5, 5));
    rope->FixedUpdate();
    rope->Update();
    EXPECT_EQ(lattice->ControlPoints(), before);
}

TEST_F(RopeVisualsTest, RotatingSkinsTurnAnchorModelsAlongTheRope) {
    // Set before connecting, so the flag holds from the moment the connection is made through to
    // Update().
    rig.skin->set_RotateAnchorPoints(true);
    Connect();
    rope->Update();
    const auto& connection = *rope->CurrentConnection();
    // End B's render point lies beyond its next point along -z.
    const Vector3 forward = connection.B().ConnectedAnchor->DisplayModel()->transform()->forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
