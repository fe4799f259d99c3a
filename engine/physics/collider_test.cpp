/*
 * Exercises colliders through the running physics world: their bounds, the body they attach to,
 * geometry edits, leaving and re-entering the world, and the filters that stop contacts. Tests
 * build small scenes from the shared helpers, advance them with Steps where motion matters, and
 * read back positions or ray hits. Queries made without a step in between show that a change takes
 * effect at once. Layer rules are set through static Physics calls, so the test that changes them
 * also restores them.
 */
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/sphere_collider.h"

namespace Engine {
namespace {

using Testing::MakeBox;
using Testing::MakeFloor;
using Testing::Steps;

// Compares centre and extents per axis. The tolerance of 1e-4 is tight enough to expose a
// collision margin larger than that, and `what` names the failing case.
void ExpectBounds(const Bounds& b, Vector3 center, Vector3 extents, const std::string& what) {
    EXPECT_NEAR(b.center().x, center.x, 1e-4f) << what;
    EXPECT_NEAR(b.center().y, center.y, 1e-4f) << what;
    EXPECT_NEAR(b.center().z, center.z, 1e-4f) << what;
    EXPECT_NEAR(b.extents().x, extents.x, 1e-4f) << what;
    EXPECT_NEAR(b.extents().y, extents.y, 1e-4f) << what;
    EXPECT_NEAR(b.extents().z, extents.z, 1e-4f) << what;
}

// Three colliders share one object, so each must apply its own rule to the same scale. The box
// gets half extents 0.5 × (1·2, 2·1, 1·3) = (1, 1, 1.5), and its centre moves up by 1. The sphere
// gets 0.5 × 3 = 1.5. The negative Z scale must not produce negative extents.
TEST(Collider, BoundsFollowShapeCentreAndLossyScaleWithoutMargin) {
    auto go = GameObject::Create("shapes");
    go->transform()->set_position(Vector3(1, 2, 3));
    go->transform()->set_localScale(Vector3(2, 1, -3));
    auto box = go->AddComponent<BoxCollider>();
    box->set_size(Vector3(1, 2, 1));
    box->set_center(Vector3(0, 1, 0));
    ExpectBounds(box->bounds(), Vector3(1, 3, 3), Vector3(1, 1, 1.5f), "box scales per axis");
    auto sphere = go->AddComponent<SphereCollider>();
    sphere->set_radius(0.5f);
    ExpectBounds(sphere->bounds(), Vector3(1, 2, 3), Vector3(1.5f, 1.5f, 1.5f),
                 "sphere takes the largest scale");
    struct CapsuleCase {
        int direction;
        Vector3 extents;
    };
    // radius 0.25 and height 2 under scale (2, 1, 3): the axis scales the height, the larger other the
    // radius.
    const CapsuleCase capsules[] = {
        {0, {2.0f, 0.75f, 0.75f}}, {1, {0.75f, 1.0f, 0.75f}}, {2, {0.5f, 0.5f, 3.0f}}};
    auto capsule = go->AddComponent<CapsuleCollider>();
    capsule->set_radius(0.25f);
    capsule->set_height(2.0f);
    // Direction 2 as an example: half the height is 2 × 3 / 2 = 3 along Z, and the radius is 0.25
    // × 2 = 0.5, the larger of the X and Y scales. The height includes the round caps.
    for (const auto& c : capsules) {
        capsule->set_direction(c.direction);
        ExpectBounds(capsule->bounds(), Vector3(1, 2, 3), c.extents,
                     "capsule direction " + std::to_string(c.direction));
    }
    // Disabled colliders keep their bounds.
    box->set_enabled(false);
    ExpectBounds(box->bounds(), Vector3(1, 3, 3), Vector3(1, 1, 1.5f), "disabled box");
}

// The limb has no body and joins the root's, while the hand's own body keeps it out of that
// compound. Two equal boxes at x 0 and 2 balance at x 1; counting the hand at x 4 as well would
// give 2.
TEST(Collider, AttachedBodyIsTheNearestAncestorAndTheBodyIsACompound) {
    auto root = MakeBox("root", Vector3(0, 5, 0), Vector3::one(), true);
    auto limb = MakeBox("limb", Vector3(2, 5, 0), Vector3::one());
    limb->transform()->SetParent(root->transform());
    auto hand = MakeBox("hand", Vector3(4, 5, 0), Vector3::one(), true);
    hand->transform()->SetParent(limb->transform());
    EXPECT_TRUE(limb->GetComponent<Collider>()->attachedRigidbody() == root->GetComponent<Rigidbody>());
    EXPECT_TRUE(hand->GetComponent<Collider>()->attachedRigidbody() == hand->GetComponent<Rigidbody>());
    // Root and limb are one body: its centre of mass lies between them.
    EXPECT_NEAR(root->GetComponent<Rigidbody>()->worldCenterOfMass().x, 1.0f, 1e-4f);
    // A ray hits the limb and reports the root's body.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(2, 10, 0), Vector3::down(), hit));
    EXPECT_TRUE(hit.collider == limb->GetComponent<Collider>());
    EXPECT_TRUE(hit.rigidbody == root->GetComponent<Rigidbody>());
    // The hit's transform follows the body, not the collider that was struck.
    EXPECT_TRUE(hit.transform() == root->transform());
    // Without its body the limb is static geometry.
    Object::DestroyImmediate(root->GetComponent<Rigidbody>());
    // The collider detaches as soon as the body is destroyed, with no step needed, yet it stays in
    // the world for the next ray to hit.
    EXPECT_TRUE(limb->GetComponent<Collider>()->attachedRigidbody() == nullptr);
    ASSERT_TRUE(Physics::Raycast(Vector3(2, 10, 0), Vector3::down(), hit));
    EXPECT_TRUE(hit.rigidbody == nullptr);
}

TEST(Collider, SizeAndCentreChangesApplyAtRunTime) {
    MakeFloor();
    auto go = MakeBox("box", Vector3(0, 0.5f, 0), Vector3::one(), true);
    Steps(20);
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.03f);
    // The taller box now reaches 1.5 below its origin, so it starts 1 deep in the floor and has to
    // be pushed out until the origin rests at 1.5.
    go->GetComponent<BoxCollider>()->set_size(Vector3(1, 3, 1));
    Steps(40);
    EXPECT_NEAR(go->transform()->position().y, 1.5f, 0.03f);
    // Raising the centre by 1.5 lifts the underside to 1.5 above the floor. The body must wake and
    // fall that distance, leaving its origin at 0.
    go->GetComponent<BoxCollider>()->set_center(Vector3(0, 1.5f, 0));
    Steps(60);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.05f);
}

TEST(Collider, DisabledAndDestroyedCollidersLeaveTheWorldAtOnce) {
    auto wall = MakeBox("wall", Vector3(0, 0, 5), Vector3(4, 4, 1));
    // Each call casts a new ray along +Z; the wall's near face is at z 4.5, well within the range
    // of 10.
    auto ray = [] { return Physics::Raycast(Vector3::zero(), Vector3::forward(), 10.0f); };
    EXPECT_TRUE(ray());
    wall->GetComponent<Collider>()->set_enabled(false);
    EXPECT_FALSE(ray());
    wall->GetComponent<Collider>()->set_enabled(true);
    EXPECT_TRUE(ray());
    wall->SetActive(false);
    EXPECT_FALSE(ray());
    wall->SetActive(true);
    // Destroy is deferred, unlike DestroyImmediate, so GetComponent below still finds the
    // component although rays already miss it.
    Object::Destroy(wall->GetComponent<Collider>());
    EXPECT_FALSE(ray());  // at once, though the component lives to the end of the frame
    EXPECT_TRUE(wall->GetComponent<Collider>() != nullptr);
}

TEST(Collider, StaticMeshTrianglesCatchABody) {
    auto ground = GameObject::Create("ground");
    auto mesh = ground->AddComponent<MeshCollider>();
    // Both triangles are wound so that the cross product of their edges points up, towards the
    // falling ball. The indices share the diagonal from corner 0 to corner 2.
    mesh->SetTriangles({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    ExpectBounds(mesh->bounds(), Vector3::zero(), Vector3(5, 0, 5), "mesh");
    auto ball = Testing::MakeSphere("ball", Vector3(0, 2, 0), 0.5f, true);
    Steps(60);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST(Collider, IgnoredPairsSurviveDisableAndAreNoOpsForTheSameCollider) {
    MakeFloor();
    auto box = MakeBox("box", Vector3(0, 0.5f, 0), Vector3::one(), true);
    // The probe sphere spans y -0.6 to -0.4, below the box's underside at 0, so it finds the floor
    // alone. The size is asserted because floor[0] is used from here on.
    auto floor = Physics::OverlapSphere(Vector3(0, -0.5f, 0), 0.1f);
    ASSERT_EQ(floor.size(), 1u);
    auto boxCollider = box->GetComponent<Collider>();
    Physics::IgnoreCollision(boxCollider, boxCollider);
    EXPECT_FALSE(Physics::GetIgnoreCollision(boxCollider, boxCollider));
    Physics::IgnoreCollision(boxCollider, floor[0]);
    // The pair was stored as box, floor and is asked for in reverse: the order of the two
    // colliders must not matter.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floor[0], boxCollider));
    boxCollider->set_enabled(false);
    boxCollider->set_enabled(true);
    EXPECT_TRUE(Physics::GetIgnoreCollision(boxCollider, floor[0]));
    Steps(25);
    EXPECT_LT(box->transform()->position().y, -0.5f);  // fell through the floor
    Physics::IgnoreCollision(boxCollider, floor[0], false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(boxCollider, floor[0]));
}

// Ignoring layers 3 and 7 must work whichever of the two objects carries which layer, and must
// leave 3 with 3 and 7 with 8 alone.
TEST(Collider, LayerMatrixDecidesWhichLayersCollide) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    struct Case {
        int floorLayer, boxLayer;
        bool lands;
    };
    const Case cases[] = {{0, 0, true}, {3, 7, false}, {7, 3, false}, {3, 3, true}, {7, 8, true}};
    for (const Case& c : cases) {
        auto floor = MakeFloor();
        floor->set_layer(c.floorLayer);
        auto box = MakeBox("box", Vector3(0, 0.5f, 0), Vector3::one(), true);
        box->set_layer(c.boxLayer);
        Steps(25);
        // A box that lands stays near y 0.5, and one that passes through the floor is far below
        // 0.4 by now.
        EXPECT_EQ(box->transform()->position().y > 0.4f, c.lands) << c.floorLayer << " " << c.boxLayer;
        // Removed immediately so that the next case does not collide with leftovers from this one.
        Object::DestroyImmediate(floor);
        Object::DestroyImmediate(box);
    }
    // The matrix outlives this test's objects, so the pair is switched back on for tests that run
    // later.
    Physics::IgnoreLayerCollision(3, 7, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
}

}  // namespace
}  // namespace Engine
