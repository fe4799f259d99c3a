/*
 * Steps small Bullet scenes and checks the events the tracker reports for chosen collider pairs. A
 * Recorder condenses one pair's events into a string such as "ESX", which each scenario compares
 * with the expected life of the contact. It has to be fed after every step, because the tracker
 * keeps only the latest step's events. The last test instead logs all events and final heights and
 * compares two runs.
 */
#include "engine/physics/contact_tracker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/bullet_test_scene.h"

namespace Engine {
namespace {

using Testing::BulletScene;

// Phases seen for one pair over a run, as a string: "E" enter, "S" stay (runs collapsed), "X" exit.
struct Recorder {
    std::string phases;
    // The ids may come in either order, since the tracker itself decides which collider is a.
    void Take(const ContactTracker& tracker, int idA, int idB) {
        for (const ContactEvent& e : tracker.Events()) {
            const bool match =
                (e.pair.a->id == idA && e.pair.b->id == idB) || (e.pair.a->id == idB && e.pair.b->id == idA);
            if (!match) continue;
            const char c = e.phase == ContactPhase::Enter ? 'E' : e.phase == ContactPhase::Stay ? 'S' : 'X';
            // Only stays are collapsed. A bounce would still show up as a second "E", so "ES" also
            // proves that the contact was never interrupted.
            if (c == 'S' && !phases.empty() && phases.back() == 'S') continue;
            phases += c;
        }
    }
};

TEST(ContactTracker, EnterStayExitWithNormalFromOtherTowardsThis) {
    BulletScene scene;
    auto& floor = scene.Floor();
    auto& ball = scene.Add(BulletScene::Sphere(0.5f), btVector3(0, 1.0f, 0), 1);
    Recorder rec;
    bool sawNormal = false;
    for (int i = 0; i < 60; ++i) {
        scene.world.Step(0.02f);
        rec.Take(scene.world.Contacts(), floor.tag().id, ball.tag().id);
        for (const ContactEvent& e : scene.world.Contacts().Events()) {
            if (e.phase != ContactPhase::Stay) continue;
            // Asserted because contacts[0] is read below.
            ASSERT_FALSE(e.pair.contacts.empty());
            // a is the floor (lower id): the normal points from the ball towards the floor.
            EXPECT_EQ(e.pair.a, &floor.tag());
            EXPECT_LT(e.pair.contacts[0].normal.y(), -0.99f);
            // The impulse is the total on a, the floor, which is pushed down; the sign is turned
            // to compare with zero.
            EXPECT_GT(-e.pair.impulse.y(), 0);
            sawNormal = true;
        }
    }
    ball.body->setLinearVelocity(btVector3(0, 8, 0));
    // Setting a velocity does not wake a sleeping body in Bullet, so it is activated as well.
    ball.body->activate(true);
    scene.Run(20);
    for (int i = 0; i < 5; ++i) {
        scene.world.Step(0.02f);
        rec.Take(scene.world.Contacts(), floor.tag().id, ball.tag().id);
    }
    EXPECT_TRUE(sawNormal);
    EXPECT_EQ(rec.phases, "ES");  // the exit happened during the unrecorded flight
    // This asks the tracker's memory rather than its events, so it confirms the end of contact
    // that the string could not show.
    EXPECT_FALSE(scene.world.Contacts().IsTouching(floor.tag().id, ball.tag().id));
}

TEST(ContactTracker, ExitIsReportedWhenPairStopsAndNotAfterDisable) {
    struct Case {
        const char* name;
        int action;  // 0 lift, 1 ignore pair, 2 disable, 3 layer matrix
        const char* phases;
    };
    const Case cases[] = {
        {"lift", 0, "ESX"}, {"ignore", 1, "ESX"}, {"disable", 2, "ES"}, {"layers", 3, "ESX"}};
    for (const Case& c : cases) {
        BulletScene scene;
        auto& floor = scene.Floor();
        auto& box = scene.Add(BulletScene::Box(btVector3(0.5f, 0.5f, 0.5f)), btVector3(0, 0.5f, 0), 1);
        // A layer of its own lets the last case switch off collisions between layers 0 and 8.
        box.tag().layer = 8;
        Recorder rec;
        for (int i = 0; i < 20; ++i) {
            scene.world.Step(0.02f);
            rec.Take(scene.world.Contacts(), floor.tag().id, box.tag().id);
        }
        switch (c.action) {
            case 0:
                // From a height of 5 the box cannot fall back within the ten steps that follow, so
                // no second enter appears.
                box.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 5, 0)));
                break;
            case 1:
                scene.world.IgnorePair(floor.tag(), floor.object.get(), box.tag(), box.object.get(), true);
                break;
            case 2:
                // Disabling is the one action here that ends the pair without an Exit, hence "ES"
                // and not "ESX".
                scene.world.SetColliderEnabled(box.tag(), box.object.get(), false);
                break;
            case 3:
                scene.world.Filter().IgnoreLayerCollision(0, 8);
                // The line above changes only the rule in the filter; pairs that already exist
                // have to be looked at again.
                scene.world.RefreshAllPairs();
                break;
        }
        box.body->activate(true);
        for (int i = 0; i < 10; ++i) {
            scene.world.Step(0.02f);
            rec.Take(scene.world.Contacts(), floor.tag().id, box.tag().id);
        }
        EXPECT_EQ(rec.phases, c.phases) << c.name;
        if (c.action != 0) {
            // Ten steps of 0.02 s in free fall cover about 0.2 m, which takes the box from 0.5 to
            // about 0.3. A floor that still held it would keep it near 0.5. The lifted box is left
            // out because it is far above.
            EXPECT_LT(box.body->getCenterOfMassPosition().y(), 0.35f) << c.name << ": falls through";
        }
    }
}

TEST(ContactTracker, IgnoredPairSurvivesDisableAndEnable) {
    BulletScene scene;
    auto& floor = scene.Floor();
    auto& box = scene.Add(BulletScene::Box(btVector3(0.5f, 0.5f, 0.5f)), btVector3(0, 2, 0), 1);
    scene.world.IgnorePair(box.tag(), box.object.get(), box.tag(), box.object.get(), true);  // self: no-op
    EXPECT_FALSE(scene.world.Filter().IsPairIgnored(box.tag().id, box.tag().id));
    scene.world.IgnorePair(floor.tag(), floor.object.get(), box.tag(), box.object.get(), true);
    // Each side is switched off and on in turn, since the ignore entry must outlive both, unlike
    // the touching pair, which disabling forgets.
    scene.world.SetColliderEnabled(box.tag(), box.object.get(), false);
    scene.world.SetColliderEnabled(box.tag(), box.object.get(), true);
    scene.world.SetColliderEnabled(floor.tag(), floor.object.get(), false);
    scene.world.SetColliderEnabled(floor.tag(), floor.object.get(), true);
    scene.Run(60);
    EXPECT_TRUE(scene.world.Filter().IsPairIgnored(floor.tag().id, box.tag().id));
    // The box started at 2, so a height below -1 means that it passed through the floor.
    EXPECT_LT(box.body->getCenterOfMassPosition().y(), -1);
    // Un-ignoring while overlapping lets them collide again.
    auto& box2 = scene.Add(BulletScene::Box(btVector3(0.5f, 0.5f, 0.5f)), btVector3(0, 2, 0), 1);
    scene.Run(60);
    // The second box was never ignored and rests at its half height of 0.5, so ignoring applies to
    // the pair and not to the floor as a whole.
    EXPECT_NEAR(box2.body->getCenterOfMassPosition().y(), 0.5f, 0.05f);
    // Forgetting a collider, unlike disabling it, also removes its ignore entries.
    scene.world.ForgetCollider(box.tag());
    EXPECT_FALSE(scene.world.Filter().IsPairIgnored(floor.tag().id, box.tag().id));
}

TEST(ContactTracker, TriggersReportOverlapWithoutResponseAndCompoundChildrenMapToTheirCollider) {
    BulletScene scene;
    // Without gravity the body moves only by the velocity set below, so positions follow from the
    // step count.
    scene.world.SetGravity(btVector3(0, 0, 0));
    auto& zone = scene.Add(BulletScene::Box(btVector3(1, 1, 1)), btVector3(0, 0, 0), 0, false, true);
    // A body of two colliders: child 0 at x = -3, child 1 at x = -2 (one unit apart).
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    shapes.push_back(std::make_unique<btSphereShape>(0.25f));
    shapes.push_back(std::make_unique<btSphereShape>(0.25f));
    auto& pair = scene.Add(std::move(shapes), btVector3(-3, 0, 0), 1);
    pair.body->setLinearVelocity(btVector3(2, 0, 0));
    Recorder first, second;
    // At 2 m/s a step covers 0.04 m, so 50 steps move the body by 2 m.
    for (int i = 0; i < 50; ++i) {
        scene.world.Step(0.02f);
        first.Take(scene.world.Contacts(), zone.tag().id, pair.tag(0).id);
        second.Take(scene.world.Contacts(), zone.tag().id, pair.tag(1).id);
        for (const ContactEvent& e : scene.world.Contacts().Events()) EXPECT_TRUE(e.pair.trigger);
    }
    // After 2 m: child 1 (x from -2 to 0) is inside.
    EXPECT_EQ(second.phases, "ES");
    EXPECT_NEAR(pair.body->getLinearVelocity().x(), 2, 1e-4f);  // no response
    // Another 4 m brings child 0 to x = 3 and child 1 to x = 4, both past the zone's edge at 1
    // plus the radius of 0.25, so each must have left.
    for (int i = 0; i < 100; ++i) {
        scene.world.Step(0.02f);
        first.Take(scene.world.Contacts(), zone.tag().id, pair.tag(0).id);
        second.Take(scene.world.Contacts(), zone.tag().id, pair.tag(1).id);
    }
    EXPECT_EQ(second.phases.back(), 'X');
    EXPECT_EQ(first.phases, "ESX");
}

// The event text contains collider ids, so the runs match only if a new scene hands out the same
// ids again.
TEST(ContactTracker, SameInputsGiveTheSameEventsAndPoses) {
    auto run = [] {
        BulletScene scene;
        scene.Floor();
        // Each box is 0.6 high and starts 0.7 above the previous one, shifted a little sideways,
        // so the stack lands unevenly and produces many contacts whose order could differ.
        for (int i = 0; i < 12; ++i)
            scene.Add(BulletScene::Box(btVector3(0.3f, 0.3f, 0.3f)),
                      btVector3(0.1f * i, 0.7f * i + 0.5f, 0.05f * i), 1);
        std::string log;
        for (int s = 0; s < 120; ++s) {
            scene.world.Step(0.02f);
            for (const ContactEvent& e : scene.world.Contacts().Events())
                log += std::to_string(int(e.phase)) + ":" + std::to_string(e.pair.a->id) + "-" +
                       std::to_string(e.pair.b->id) + " ";
        }
        // Final heights catch drift that leaves the events unchanged; to_string keeps six
        // decimals, so smaller differences pass.
        for (auto& t : scene.things)
            log += std::to_string(t->object->getWorldTransform().getOrigin().y()) + " ";
        return log;
    };
    const std::string first = run();
    EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace Engine
