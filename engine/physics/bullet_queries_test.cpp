/*
 * Runs the queries against a fixed row of shapes along the x axis and compares which were hit and
 * in what order. Row builds the scene, and Names turns a result into a string of item indices that
 * the case tables can state directly. Each box reaches 0.5 either side of its centre, so the
 * expected strings can be worked out by hand.
 */
#include "engine/physics/bullet_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/bullet_test_scene.h"

namespace Engine {
namespace {

using Testing::BulletScene;

// A row of unit boxes along +x at x = 2, 4, 6 (layers 0, 1, 0; the middle one optionally a
// trigger), a sphere at x = 8 and a box around the origin at x = 0 that rays start inside.
struct Row {
    BulletScene scene;
    std::vector<BulletScene::Thing*> items;
    explicit Row(bool middleTrigger) {
        // Without gravity the sphere, the one item added with mass 1, stays at x = 8 during the
        // step.
        scene.world.SetGravity(btVector3(0, 0, 0));
        items.push_back(
            &scene.Add(BulletScene::Box(btVector3(0.5f, 0.5f, 0.5f)), btVector3(0, 0, 0), 0, false));
        for (int i = 1; i <= 3; ++i)
            items.push_back(&scene.Add(BulletScene::Box(btVector3(0.5f, 0.5f, 0.5f)),
                                       btVector3(2.0f * i, 0, 0), 0, false, i == 2 && middleTrigger));
        items.push_back(&scene.Add(BulletScene::Sphere(0.5f), btVector3(8, 0, 0), 1));
        // Item 2 is the box at x = 4; the boxes at x = 2 and x = 6 are items 1 and 3.
        items[2]->tag().layer = 1;
        scene.world.Step(0.02f);  // broadphase boxes
    }
    // Digits follow the order of the hits, so comparing the string checks membership, sorting and
    // duplicates at once.
    std::string Names(const std::vector<QueryHit>& hits) const {
        std::string s;
        for (const QueryHit& h : hits)
            for (size_t i = 0; i < items.size(); ++i)
                if (h.collider == &items[i]->tag()) s += std::to_string(i);
        return s;
    }
};

TEST(BulletQueries, RaysAndSweepsFilterAndSortTable) {
    struct Case {
        const char* name;
        bool trigger;
        int kind;  // 0 ray, 1 sphere cast
        btVector3 origin;
        btScalar maxDistance;
        uint32_t mask;
        bool hitTriggers;
        const char* expected;
    };
    const btScalar inf = std::numeric_limits<btScalar>::infinity();
    // A ray of length 4 reaches box 2, whose face is at 3.5, but not box 3 at 5.5. The sweep from
    // x = 1.2 with radius 0.3 already reaches box 1 at 1.5, so that is skipped, and box 0 lies
    // behind it.
    const Case cases[] = {
        {"ray from inside skips the container", false, 0, {0, 0, 0}, inf, ~0u, true, "1234"},
        {"ray cut by distance", false, 0, {0, 0, 0}, 4.0f, ~0u, true, "12"},
        {"ray mask without layer 1", false, 0, {0, 0, 0}, inf, ~2u, true, "134"},
        {"ray ignores triggers", true, 0, {0, 0, 0}, inf, ~0u, false, "134"},
        {"ray hits triggers", true, 0, {0, 0, 0}, inf, ~0u, true, "1234"},
        {"sweep overlapping start is skipped", false, 1, {1.2f, 0, 0}, inf, ~0u, true, "234"},
        {"sweep mask", false, 1, {-3, 0, 0}, inf, 1u, true, "0134"},
    };
    for (const Case& c : cases) {
        Row row(c.trigger);
        const QueryFilter filter{c.mask, c.hitTriggers};
        // The ray's direction has length 3, so a distance of 1.5 below also shows that it was
        // normalised.
        auto hits = c.kind == 0 ? BulletQueries::Raycast(row.scene.world.World(), c.origin,
                                                         btVector3(3, 0, 0), c.maxDistance, filter)
                                : BulletQueries::SphereCast(row.scene.world.World(), c.origin, 0.3f,
                                                            btVector3(1, 0, 0), c.maxDistance, filter);
        EXPECT_EQ(row.Names(hits), c.expected) << c.name;
        if (c.kind == 0 && !hits.empty() && hits[0].collider == &row.items[1]->tag()) {
            EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f) << c.name;
            EXPECT_NEAR(hits[0].normal.x(), -1, 1e-3f) << c.name;
            EXPECT_NEAR(hits[0].point.x(), 1.5f, 1e-3f) << c.name;
        }
        // From x = -3 box 0 is ahead of the sphere and is the first hit, not a container to skip.
        if (c.kind == 1 && c.origin.x() == -3) {
            EXPECT_NEAR(hits[0].distance, 2.5f - 0.3f, 1e-2f) << c.name;
        }
    }
    Row row(false);
    // The origin is outside the row and the filter accepts everything, so the zero direction alone
    // makes this empty.
    EXPECT_TRUE(BulletQueries::Raycast(row.scene.world.World(), {-5, 0, 0}, {0, 0, 0}, inf, {}).empty());
}

TEST(BulletQueries, OverlapSphereListsEachColliderOnceInCreationOrder) {
    Row row(true);
    struct Case {
        btVector3 center;
        btScalar radius;
        QueryFilter filter;
        const char* expected;
    };
    // Radius 1.6 about x = 5 spans 3.4 to 6.6 and meets boxes 2 and 3, while 0.4 fits in the gap
    // between them. Radius 0.6 about x = 1 spans 0.4 to 1.6 and meets boxes 0 and 1. In the last
    // case mask 1 removes box 2 on layer 1.
    const Case cases[] = {
        {{5, 0, 0}, 1.6f, {}, "23"}, {{5, 0, 0}, 1.6f, {~0u, false}, "3"},
        {{5, 0, 0}, 0.4f, {}, ""},   {{1, 0, 0}, 0.6f, {}, "01"},
        {{100, 0, 0}, 5, {}, ""},    {{7, 0, 0}, 3.5f, {1u, true}, "34"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            row.Names(BulletQueries::OverlapSphere(row.scene.world.World(), c.center, c.radius, c.filter)),
            c.expected)
            << c.center.x() << " r " << c.radius;
}

}  // namespace
}  // namespace Engine
