/*
 * Runs whole scenes of floors, boxes and triggers for a number of steps and checks which physics
 * messages the scripts on them hear, and in what order. Each Listener writes a message to its own
 * log and to one log shared by all listeners. Tests about a single object compare its own log,
 * while the test of order across objects reads the shared one and has to clear it first, since it
 * outlives a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/script_behaviour.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"

namespace Engine {
namespace {

using Testing::MakeBox;
using Testing::MakeFloor;
using Testing::Steps;

// Records the physics messages its object hears.
class Listener : public ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Listener, ScriptBehaviour, "Engine.Tests.PhysicsListener", "Engine")

public:
    std::vector<std::string> log;
    std::vector<Vector3> normals;
    Vector3 lastRelativeVelocity;
    static std::vector<std::string>& Global() {
        static std::vector<std::string> g;
        return g;
    }
    // A box named "box" that lands on "floor" logs "enter:floor" for itself and "box enter:floor"
    // in the shared log. An empty reference is written as "?".
    void Note(const std::string& what, const Ref<Collider>& other) {
        log.push_back(what + ":" + (other ? other->name() : std::string("?")));
        Global().push_back(name() + " " + log.back());
    }
    void OnCollisionEnter(Collision& c) override {
        Note("enter", c.collider());
        // Enter and stay both append here, so normals.front() is the normal of the first message
        // heard. Reading contact 0 relies on these messages carrying at least one contact.
        normals.push_back(c.GetContact(0).normal);
        lastRelativeVelocity = c.relativeVelocity();
    }
    void OnCollisionStay(Collision& c) override {
        // rfind with position 0 is a prefix test, so a run of stays leaves one entry however many
        // steps it lasts. Only the last entry is looked at: a stay with a second collider straight
        // after the first is not logged either.
        if (log.empty() || log.back().rfind("stay", 0) != 0) Note("stay", c.collider());
        normals.push_back(c.GetContact(0).normal);
    }
    void OnCollisionExit(Collision& c) override { Note("exit", c.collider()); }
    void OnTriggerEnter(Collider& c) override { Note("tenter", Ref<Collider>(c)); }
    void OnTriggerStay(Collider& c) override {
        if (log.empty() || log.back().rfind("tstay", 0) != 0) Note("tstay", Ref<Collider>(c));
    }
    void OnTriggerExit(Collider& c) override { Note("texit", Ref<Collider>(c)); }
};

TEST(ContactCallbacks, EnterStayExitWithNormalsPointingAtTheReceiver) {
    Listener::Global().clear();
    auto floor = MakeFloor();
    auto floorEar = floor->AddComponent<Listener>();
    auto box = MakeBox("box", Vector3(0, 1.0f, 0), Vector3::one(), true);
    auto ear = box->AddComponent<Listener>();
    Steps(40);
    // An assertion rather than an expectation, because the next lines index the first two entries.
    ASSERT_GE(ear->log.size(), 2u);
    EXPECT_EQ(ear->log[0], "enter:floor");
    EXPECT_EQ(ear->log[1], "stay:floor");
    EXPECT_EQ(floorEar->log[0], "enter:box");
    // The box sees the floor pushing up; the floor sees the box pushing down.
    EXPECT_GT(ear->normals.front().y, 0.99f);
    EXPECT_LT(floorEar->normals.front().y, -0.99f);
    // Impact speed: the floor's velocity minus the box's, so pointing up.
    EXPECT_GT(ear->lastRelativeVelocity.y, 1.0f);
    // The upward speed breaks the contact, and the following steps give the exit time to reach
    // both sides.
    box->GetComponent<Rigidbody>()->set_velocity(Vector3(0, 5, 0));
    Steps(10);
    EXPECT_EQ(ear->log.back(), "exit:floor");
    EXPECT_EQ(floorEar->log.back(), "exit:box");
}

TEST(ContactCallbacks, TriggersNeedABodyOnOneSideAndTellBothSides) {
    auto zone = MakeBox("zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
    zone->GetComponent<Collider>()->set_isTrigger(true);
    auto zoneEar = zone->AddComponent<Listener>();
    auto wall = MakeBox("wall", Vector3(0, 0, 0), Vector3::one());  // static in a static trigger: nothing
    auto wallEar = wall->AddComponent<Listener>();
    auto mover = MakeBox("mover", Vector3(5, 0, 0), Vector3(0.5f, 0.5f, 0.5f), true);
    auto body = mover->GetComponent<Rigidbody>();
    // Kinematic, so the mover goes only where the test puts it and neither gravity nor contacts
    // shift it.
    body->set_isKinematic(true);
    auto moverEar = mover->AddComponent<Listener>();
    Steps(2);
    // The mover now spans x from 0.25 to 0.75, inside the zone's -1 to 1 and also overlapping the
    // wall, which ends at 0.5.
    mover->transform()->set_position(Vector3(0.5f, 0, 0));
    Steps(3);
    mover->transform()->set_position(Vector3(8, 0, 0));
    Steps(2);
    // The exact comparison also proves that the overlap with the static wall sent the mover
    // nothing. Several steps inside still give one "tstay:zone".
    EXPECT_EQ(moverEar->log, (std::vector<std::string>{"tenter:zone", "tstay:zone", "texit:zone"}));
    EXPECT_EQ(zoneEar->log, (std::vector<std::string>{"tenter:mover", "tstay:mover", "texit:mover"}));
    EXPECT_TRUE(wallEar->log.empty());
}

// The action is a plain function pointer, so the lambdas in the table cannot capture anything and
// get the box as an argument.
struct SilentEnd {
    const char* how;
    void (*end)(Ref<GameObject> box);
};

TEST(ContactCallbacks, NoExitAfterDisableDeactivationOrDestroy) {
    const SilentEnd cases[] = {
        {"disable", [](Ref<GameObject> g) { g->GetComponent<Collider>()->set_enabled(false); }},
        {"deactivate", [](Ref<GameObject> g) { g->SetActive(false); }},
        {"destroy", [](Ref<GameObject> g) { Object::Destroy(g); }},
        {"destroy collider", [](Ref<GameObject> g) { Object::Destroy(g->GetComponent<Collider>()); }},
    };
    for (const SilentEnd& c : cases) {
        auto floor = MakeFloor();
        auto floorEar = floor->AddComponent<Listener>();
        auto box = MakeBox("box", Vector3(0, 0.5f, 0), Vector3::one(), true);
        Steps(3);
        ASSERT_FALSE(floorEar->log.empty()) << c.how;
        c.end(box);
        Steps(3);
        // The last entry must still be the enter or stay from before the action; an exit in the
        // three steps after it would be at the back and fail the case.
        EXPECT_NE(floorEar->log.back().rfind("exit", 0), 0u) << c.how;
        Object::DestroyImmediate(floor);
        // The guard covers the destroy case, where the box may already be gone. Floor and box are
        // both removed so that the next case does not start among leftovers.
        if (box) Object::DestroyImmediate(box);
    }
}

TEST(ContactCallbacks, StaticAndKinematicPairsSendNoCollisions) {
    auto floor = MakeFloor();
    auto floorEar = floor->AddComponent<Listener>();
    // The centre is 0.3 lower than that of the box resting on the floor in the previous test, so
    // the shapes overlap and the silence comes from the kinds of body, not from a gap.
    auto kin = MakeBox("kinematic", Vector3(0, 0.2f, 0), Vector3::one(), true);
    kin->GetComponent<Rigidbody>()->set_isKinematic(true);
    auto kinEar = kin->AddComponent<Listener>();
    Steps(5);
    EXPECT_TRUE(floorEar->log.empty());
    EXPECT_TRUE(kinEar->log.empty());
}

struct TriggerFlip {
    const char* what;
    bool zoneStartsAsTrigger;
    int flips;                           // within one frame
    std::vector<std::string> afterFlip;  // what the ball hears in the next step
};

TEST(ContactCallbacks, FlippingIsTriggerWhileTouchingEndsThePairAndStartsTheOtherKind) {
    const TriggerFlip cases[] = {
        // Triggers are delivered before collisions within a step.
        {"collision to trigger", false, 1, {"tenter:zone", "exit:zone"}},
        {"trigger to collision", true, 1, {"texit:zone", "enter:zone"}},
        {"flipped back within the frame", false, 2, {"stay:zone"}},
        {"trigger flipped back within the frame", true, 2, {"tstay:zone"}},
    };
    for (const TriggerFlip& c : cases) {
        SCOPED_TRACE(c.what);
        auto zone = MakeBox("zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
        auto zoneCollider = zone->GetComponent<Collider>();
        zoneCollider->set_isTrigger(c.zoneStartsAsTrigger);
        // Weightless and resting against the zone's top face, or inside it when it is a trigger.
        auto ball = MakeBox("ball", Vector3(0, 1.4f, 0), Vector3(1, 1, 1), true);
        // The ball must stay in touch through the flip, so nothing may pull it away.
        ball->GetComponent<Rigidbody>()->set_useGravity(false);
        auto ear = ball->AddComponent<Listener>();
        Steps(3);
        ASSERT_FALSE(ear->log.empty());
        EXPECT_EQ(ear->log.front(), c.zoneStartsAsTrigger ? "tenter:zone" : "enter:zone");
        ear->log.clear();
        ear->log.push_back("-");  // so that the first stay of the next step is noted
        // One flip changes the kind and two restore it. The pair's kind is compared from step to
        // step, so a double flip within the frame goes unnoticed and gives a plain stay.
        for (int i = 0; i < c.flips; ++i) zoneCollider->set_isTrigger(!zoneCollider->isTrigger());
        Steps(1);
        ear->log.erase(ear->log.begin());
        // For "collision to trigger" the new trigger's enter comes before the old collision's
        // exit, although the tracker lists the exit first: delivery groups messages by kind.
        EXPECT_EQ(ear->log, c.afterFlip);
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(ball);
    }
}

TEST(ContactCallbacks, TriggersAreDeliveredBeforeCollisions) {
    Listener::Global().clear();
    MakeFloor();
    auto zone = MakeBox("zone", Vector3(5, 0.5f, 0), Vector3(2, 2, 2));
    zone->GetComponent<Collider>()->set_isTrigger(true);
    // Made first, so its collision pair is older than the trigger pair.
    auto box = MakeBox("box", Vector3(0, 0.5f, 0), Vector3::one(), true);
    box->AddComponent<Listener>();
    auto ball = MakeBox("ball", Vector3(5, 0.5f, 0), Vector3(0.5f, 0.5f, 0.5f), true);
    ball->AddComponent<Listener>();
    // A single step, so the box's collision and the ball's trigger both begin in it and compete
    // for first place. The zone carries no Listener, which leaves the ball to log the trigger.
    Steps(1);
    ASSERT_GE(Listener::Global().size(), 2u);
    EXPECT_EQ(Listener::Global()[0], "ball tenter:zone");
}

}  // namespace
}  // namespace Engine
