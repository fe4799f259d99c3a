/*
 * Checks nearest-point queries against answers worked out by hand. The shape tests place an object
 * with Node, add a collider, set its geometry and hand world-space probes to ExpectProbes. Centre
 * offset, rotation and scale are combined, so applying them in the wrong order shifts the result.
 * The remaining tests cover colliders out of the world, the world box against the real shape, and
 * mesh colliders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"

namespace Engine {
namespace {

// One query and its answer, both in world space. Making them equal also selects the exact
// comparison in ExpectProbes.
struct Probe {
    Vector3 point;
    Vector3 expected;  // == point: inside, given back exactly
};

void ExpectProbes(const Collider& c, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.point.ToString());
        const Vector3 got = c.ClosestPoint(p.point);
        // Inside, ClosestPoint returns its argument untouched, so the match must be exact.
        // Outside, the result goes through the rotation and back and picks up rounding, hence the
        // tolerance.
        if (p.expected.x == p.point.x && p.expected.y == p.point.y && p.expected.z == p.point.z) {
            EXPECT_EQ(got.x, p.point.x);
            EXPECT_EQ(got.y, p.point.y);
            EXPECT_EQ(got.z, p.point.z);
        } else {
            EXPECT_LT(Vector3::Distance(got, p.expected), 1e-5f) << got.ToString();
        }
    }
}

// The object has no parent, so its localScale is also its world scale. Angles are in degrees.
Ref<GameObject> Node(Vector3 position, Vector3 euler, Vector3 scale) {
    auto go = GameObject::Create("node");
    go->transform()->set_position(position);
    go->transform()->set_rotation(Quaternion::Euler(euler));
    go->transform()->set_localScale(scale);
    return go;
}

TEST(ColliderClosestPoint, BoxFollowsCentreRotationAndPerAxisScale) {
    // Half extents (1, 1, 2) along the node's axes; yawed 90°, so world X in [8, 12], Y in
    // [-0.5, 1.5], Z in [-1, 1].
    auto go = Node(Vector3(10, 0, 0), Vector3(0, 90, 0), Vector3(2, 1, 1));
    auto box = go->AddComponent<BoxCollider>();
    box->set_size(Vector3(1, 2, 4));
    box->set_center(Vector3(0, 0.5f, 0));
    // The second probe clamps on two axes, Y from 5 to 1.5 and Z from 5 to 1, while X is already
    // in range.
    ExpectProbes(*box, {
                           {{20, 0.5f, 0}, {12, 0.5f, 0}},
                           {{10, 5, 5}, {10, 1.5f, 1}},
                           {{0, -10, -10}, {8, -0.5f, -1}},
                           {{9.3f, 0.1f, 0.7f}, {9.3f, 0.1f, 0.7f}},
                       });
}

// The Y scale of -3 counts by its absolute value and beats 1 and 2 for the radius. The centre
// still scales per axis, so z 1 becomes z 2.
TEST(ColliderClosestPoint, SphereTakesTheLargestScale) {
    // Radius 0.5 × 3 about (0, 0, 2).
    auto go = Node(Vector3::zero(), Vector3::zero(), Vector3(1, -3, 2));
    auto sphere = go->AddComponent<SphereCollider>();
    sphere->set_radius(0.5f);
    sphere->set_center(Vector3(0, 0, 1));
    // (3, 4, 2) is offset by (3, 4, 0) from the centre, length 5, so the surface lies 1.5 × (0.6,
    // 0.8, 0) away. The last probe is the centre itself, where the offset has no direction.
    ExpectProbes(*sphere, {
                              {{0, 0, 10}, {0, 0, 3.5f}},
                              {{3, 4, 2}, {0.9f, 1.2f, 2}},
                              {{0.5f, -0.25f, 2.1f}, {0.5f, -0.25f, 2.1f}},
                              {{0, 0, 2}, {0, 0, 2}},
                          });
}

TEST(ColliderClosestPoint, CapsuleRoundsTheEndsOfItsCoreSegment) {
    // Along X, height 4 × 1 and radius 0.5 × 2: a core from -1 to 1 and radius 1; rolled 90°,
    // so the core runs along world Y.
    auto go = Node(Vector3::zero(), Vector3(0, 0, 90), Vector3(1, 2, 1));
    auto capsule = go->AddComponent<CapsuleCollider>();
    capsule->set_direction(0);
    capsule->set_radius(0.5f);
    capsule->set_height(4);
    // (0, -4, -4) is nearest to the core's end (0, -1, 0). The offset (0, -3, -4) has length 5,
    // and one radius along it gives (0, -1.6, -0.8).
    ExpectProbes(*capsule, {
                               {{0, 5, 0}, {0, 2, 0}},
                               {{3, 0.5f, 0}, {1, 0.5f, 0}},
                               {{0, -4, -4}, {0, -1.6f, -0.8f}},
                               {{0.5f, 1.2f, 0}, {0.5f, 1.2f, 0}},
                           });
}

TEST(ColliderClosestPoint, OutOfTheWorldTheClosestPointIsThePositionButBoundsStillAnswer) {
    auto go = Node(Vector3(0, 0, 0), Vector3::zero(), Vector3::one());
    auto box = go->AddComponent<BoxCollider>();
    const Vector3 far(5, 0, 0);
    EXPECT_TRUE(box->ClosestPoint(far) == Vector3(0.5f, 0, 0));

    box->set_enabled(false);
    EXPECT_TRUE(box->ClosestPoint(far) == far);
    EXPECT_TRUE(box->ClosestPointOnBounds(far) == Vector3(0.5f, 0, 0));
    box->set_enabled(true);
    go->SetActive(false);
    EXPECT_TRUE(box->ClosestPoint(far) == far);
    go->SetActive(true);
    // Reactivation restores the answer without a simulation step.
    EXPECT_TRUE(box->ClosestPoint(far) == Vector3(0.5f, 0, 0));
}

TEST(ColliderClosestPoint, OnBoundsUsesTheWorldBoxOfARotatedShape) {
    // A unit box yawed 45°: its world box reaches sqrt(0.5) along X and Z.
    auto go = Node(Vector3(1, 0, 0), Vector3(0, 45, 0), Vector3::one());
    auto box = go->AddComponent<BoxCollider>();
    const float reach = std::sqrt(0.5f);
    EXPECT_LT(Vector3::Distance(box->ClosestPointOnBounds(Vector3(5, 0, 5)), Vector3(1 + reach, 0, reach)),
              1e-5f);
    // Along the box's own axes the offset (4, 0, 5) measures about 6.36 and 0.71. Both exceed the
    // half size 0.5, so both clamp and the answer is a corner instead of a point on a face.
    EXPECT_LT(Vector3::Distance(box->ClosestPoint(Vector3(5, 0, 5)), Vector3(1, 0, reach)),
              1e-5f);  // a corner
    const Vector3 inside(1.1f, 0.2f, -0.3f);
    EXPECT_EQ(box->ClosestPointOnBounds(inside).x, inside.x);
}

TEST(ColliderClosestPoint, MeshCollidersGiveThePositionBackWithAWarning) {
    auto go = Node(Vector3::zero(), Vector3::zero(), Vector3::one());
    auto mesh = go->AddComponent<MeshCollider>();
    mesh->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    // Drops earlier messages, because the check below compares the whole list and expects exactly
    // one warning.
    Debug::ClearCaptured();
    EXPECT_TRUE(mesh->ClosestPoint(Vector3(0, 3, 0)) == Vector3(0, 3, 0));
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning),
              std::vector<std::string>{ColliderText::ClosestPointUnsupported});
}

}  // namespace
}  // namespace Engine
