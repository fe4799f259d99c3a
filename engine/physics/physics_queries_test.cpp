/*
 * Checks ray, sphere-sweep and overlap queries against three walls standing in a row. The fixture
 * creates the walls in the opposite order to their distance from the ray's start, so sorting by
 * distance and listing by creation give different results and each can be tested. The trigger
 * setting is global state, which the first test changes and then restores.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_test_util.h"

namespace Engine {
namespace {

using Testing::MakeBox;

// Three walls along +Z: plain (layer 0) at z = 3, a trigger at z = 6, layer 5 at z = 9.
struct Walls {
    Ref<GameObject> plain, trigger, layered;
    Walls() {
        // The farthest wall is created first on purpose. Each is 1 deep, so the walls span z = 2.5
        // to 3.5, 5.5 to 6.5 and 8.5 to 9.5.
        layered = MakeBox("layered", Vector3(0, 0, 9), Vector3(4, 4, 1));
        layered->set_layer(5);
        trigger = MakeBox("trigger", Vector3(0, 0, 6), Vector3(4, 4, 1));
        trigger->GetComponent<Collider>()->set_isTrigger(true);
        plain = MakeBox("plain", Vector3(0, 0, 3), Vector3(4, 4, 1));
    }
};

// Reduces hits to object names, so that one comparison checks both membership and order.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->name());
    return out;
}

// One filter setting and the walls it should let through, nearest first.
struct QueryCase {
    int mask;
    QueryTriggerInteraction qti;
    bool globalHitsTriggers;
    std::vector<std::string> expected;
};

TEST(PhysicsQueries, RaysAndSweepsFilterByMaskAndTriggerInteractionAndSortByDistance) {
    Walls walls;
    const QueryCase cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, {"plain", "trigger", "layered"}},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, {"plain", "layered"}},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, {"plain", "layered"}},
        {Physics::AllLayers, QueryTriggerInteraction::Collide, false, {"plain", "trigger", "layered"}},
        {1 << 5, QueryTriggerInteraction::UseGlobal, true, {"layered"}},
        {~(1 << 5), QueryTriggerInteraction::UseGlobal, true, {"plain", "trigger"}},
    };
    const Ray ray(Vector3(0, 0, -1), Vector3(0, 0, 2));  // direction normalised
    for (const QueryCase& c : cases) {
        // Set for each row, since only the UseGlobal rows should react to it; the Ignore and
        // Collide rows use the opposite global value to prove they override it.
        Physics::set_queriesHitTriggers(c.globalHitsTriggers);
        EXPECT_EQ(Names(Physics::RaycastAll(ray, 100, c.mask, c.qti)), c.expected);
        EXPECT_EQ(Names(Physics::SphereCastAll(ray, 0.5f, 100, c.mask, c.qti)), c.expected);
        RaycastHit hit;
        // The single-hit form must agree with the first entry of the full list.
        ASSERT_TRUE(Physics::Raycast(ray, hit, 100, c.mask, c.qti));
        EXPECT_EQ(hit.collider->name(), c.expected.front());
    }
    // Later checks and tests rely on the default.
    Physics::set_queriesHitTriggers(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), hit));
    // From z = -1 to the near face at z = 2.5 is 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // A sphere of radius 0.5 touches that face when its centre is at z = 2, a travel of 3 from z =
    // -1.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, -1), 0.5f, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);  // the centre's travel
    // A limit of 3 ends short of the face, 3.5 away.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), 3.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), Vector3::zero(), 100.0f));
    EXPECT_FALSE(
        Physics::Raycast(Vector3(0, 0, 3), Vector3::back(), 100.0f));  // starts inside the only wall behind
}

TEST(PhysicsQueries, NonAllocFormsCutAtTheBuffer) {
    Walls walls;
    const Ray ray(Vector3(0, 0, -1), Vector3::forward());
    std::vector<RaycastHit> two(2);
    // Three walls are hit but only two slots exist, so the farthest is cut.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, two, 100, Physics::AllLayers), 2);
    EXPECT_EQ(Names(two), (std::vector<std::string>{"plain", "trigger"}));
    std::vector<RaycastHit> many(8);
    EXPECT_EQ(Physics::SphereCastNonAlloc(ray, 0.25f, many, 100, Physics::AllLayers), 3);
    std::vector<Ref<Collider>> one(1);
    // Radius 10 reaches all three walls, and the single slot goes to the first in creation order,
    // not the nearest.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 0, 6), 10, one), 1);
    EXPECT_TRUE(one[0] == walls.layered->GetComponent<Collider>());  // created first
}

TEST(PhysicsQueries, OverlapsComeInCreationOrderWithMasksAndTriggers) {
    Walls walls;
    auto names = [](const std::vector<Ref<Collider>>& cs) {
        std::vector<std::string> out;
        for (const auto& c : cs) out.push_back(c->name());
        return out;
    };
    // The sphere spans z = 2 to 10 and so reaches into all three walls.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 6), 4)),
              (std::vector<std::string>{"layered", "trigger", "plain"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 6), 4, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"layered", "plain"}));
    // Mask 1 is the bit of layer 0, which leaves out the wall on layer 5.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 6), 4, 1)),
              (std::vector<std::string>{"trigger", "plain"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 6), 1)), (std::vector<std::string>{"trigger"}));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0, 3.5f), 0.1f));
    // The sphere covers z = 4.4 to 4.6, inside the gap between 3.5 and 5.5.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 0, 4.5f), 0.1f));
    // A collider moved by its transform is found where it now is.
    walls.plain->transform()->set_position(Vector3(20, 0, 0));
    // No SyncTransforms call comes before this: the query has to pick up the move itself.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(20, 0, 0), 0.1f));
}

}  // namespace
}  // namespace Engine
