/*
 * Exercises breakable boxes, levers and moving walls against an engine clock that the tests step
 * themselves. Scenes are built in code and driven by handing collisions to the box, joining ropes
 * to a lever, setting a wall's progress or running frames with Seconds. The fixture starts the
 * tween engines first, because walls move by tween data. Several waits end just before or just
 * after the limit they check, so changing a step size or duration can tip a test over.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/box.h"
#include "game/level/lever.h"
#include "game/rope/rope_test_util.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

class LevelObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines(); }

    // Steps until the summed time reaches s, so the run is rounded up to whole frames: 1.05 s at
    // 0.02 takes 53 steps, or 1.06 s.
    static void Seconds(float s, float dt = 0.02f) {
        for (float t = 0; t < s; t += dt) ::Engine::Step(dt);
    }

    // A box at `at` made of `count` unit fragments side by side along x.
    Ref<Box> MakeBox(Vector3 at, int count, bool gravity) {
        auto object = GameObject::Create("box");
        // The object stays inactive until the body, the mesh collider and the fragments are in
        // place, so Box first becomes active with its whole hierarchy below it.
        object->SetActive(false);
        object->transform()->set_position(at);
        object->AddComponent<::Engine::Rigidbody>()->set_useGravity(gravity);
        object->AddComponent<::Engine::MeshCollider>()->set_convex(true);
        for (int i = 0; i < count; ++i) {
            auto f = GameObject::Create("fragment", object->transform().Get());
            // Centres the row on the object: three fragments sit at x -1, 0 and 1, two at -0.5 and
            // 0.5.
            f->transform()->set_localPosition(Vector3(static_cast<float>(i) - (count - 1) * 0.5f, 0, 0));
            f->AddComponent<::Engine::BoxCollider>();
            f->AddComponent<::Engine::Rigidbody>();
        }
        auto box = object->AddComponent<Box>();
        object->SetActive(true);
        return box;
    }

    static ::Engine::Collision Hit(float speed, Vector3 point) {
        ::Engine::Collision c;
        c._relativeVelocity = Vector3(0, -speed, 0);
        c._contacts.push_back(::Engine::ContactPoint{point, Vector3::up(), 0.0f, {}, {}});
        return c;
    }
};

TEST_F(LevelObjectsTest, BoxShedsTheNearestFragmentOnHardHitsOutsideItsInvincibility) {
    auto box = MakeBox(Vector3(0, 5, 0), 3, false);
    ::Engine::Step(0.02);
    ASSERT_EQ(box->AttachedFragments().size(), 3u);
    for (const auto& f : box->AttachedFragments()) {
        EXPECT_TRUE(f->Rigidbody->isKinematic());
        EXPECT_FALSE(f->Collider->enabled());
    }
    auto mesh = box->GetComponent<::Engine::MeshCollider>();
    // Eight corners for each of the three unit cubes; the count falls to 16 once one fragment is
    // gone.
    EXPECT_EQ(mesh->vertices().size(), 24u);

    auto right = box->AttachedFragments()[2];
    auto hit = Hit(10, right->transform()->position());
    box->OnCollisionEnter(hit);  // still invincible
    EXPECT_EQ(box->AttachedFragments().size(), 3u);
    Seconds(1.05f);
    EXPECT_FALSE(box->Invincible());

    // Below the break speed nothing; exactly at it the nearest fragment goes; a second hit within
    // 0.2 s is ignored.
    auto slow = Hit(2.99f, right->transform()->position());
    box->OnCollisionEnter(slow);
    EXPECT_EQ(box->AttachedFragments().size(), 3u);
    // The contact lies 0.2 beside the fragment's centre, yet nearer to it than to its neighbours 1
    // unit apart, so the choice has to go by distance and not by an exact match.
    auto exact = Hit(3.0f, right->transform()->position() + Vector3(0.2f, 0, 0));
    box->OnCollisionEnter(exact);
    ASSERT_EQ(box->AttachedFragments().size(), 2u);
    EXPECT_EQ(box->DetachedFragments().front(), right);
    // A shed fragment becomes an ordinary body: physics moves it, its collider is on, and it hangs
    // under the shared fragments root instead of the box.
    EXPECT_FALSE(right->Rigidbody->isKinematic());
    EXPECT_TRUE(right->Collider->enabled());
    EXPECT_EQ(right->transform()->parent(), Box::FragmentsRoot());
    EXPECT_EQ(mesh->vertices().size(), 16u);
    auto again = Hit(10, box->AttachedFragments()[0]->transform()->position());
    box->OnCollisionEnter(again);
    EXPECT_EQ(box->AttachedFragments().size(), 2u);

    Seconds(0.25f);
    // Of these two hits the first takes a fragment and starts the 0.2 s pause again, so the second
    // is ignored. That leaves one fragment for the hit after the next wait.
    box->OnCollisionEnter(again);
    box->OnCollisionEnter(again);
    Seconds(0.25f);
    auto last = Hit(10, box->AttachedFragments()[0]->transform()->position());
    box->OnCollisionEnter(last);
    EXPECT_TRUE(box->AttachedFragments().empty());
    EXPECT_FALSE(mesh->enabled());  // nothing left to collide with

    // Fallen fragments shrink away after their lifetime (at most 2 s) and removal (0.5 s).
    Seconds(2.6f);
    for (const auto& f : box->DetachedFragments()) {
        EXPECT_FALSE(f->gameObject()->activeSelf());
        EXPECT_LT(f->transform()->localScale().x, 0.01f);
    }
}

TEST_F(LevelObjectsTest, BoxDroppedOnTheGroundBreaksThroughPhysicsAndSleepsAwayWithItsSection) {
    auto ground = GameObject::Create("ground");
    ground->AddComponent<::Engine::BoxCollider>()->set_size(Vector3(20, 1, 20));
    ground->transform()->set_position(Vector3(0, -0.5f, 0));
    // The fall from y 9 has to last longer than the invincibility, or the landing would shed
    // nothing.
    auto box = MakeBox(Vector3(0, 9, 0), 2, true);
    Seconds(2.0f);
    EXPECT_EQ(box->AttachedFragments().size(), 1u);  // one landing, one fragment
    ASSERT_EQ(box->DetachedFragments().size(), 1u);

    box->OnActorDeactivated();
    // The box goes to sleep about 5 s after its deactivation: still active at 4.9 s, inactive at
    // 5.1 s together with the fragment it had shed.
    Seconds(4.9f);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->DetachedFragments().front()->gameObject()->activeSelf());
}

class LeverTest : public LevelObjectsTest {
protected:
    Ref<MovingWall> MakeWall(const std::string& name, float duration, Vector3 target) {
        auto root = GameObject::Create(name);
        // The part is created before the rod and so is child 0 of the wall, which the tests rely
        // on when they read GetChild(0).
        auto part = GameObject::Create(name + " part", root->transform().Get());
        auto rod = GameObject::Create(name + " rod", root->transform().Get());
        auto goal = GameObject::Create(name + " target");
        // The goal has no parent, so target is a world position.
        goal->transform()->set_position(target);
        auto wall = root->AddComponent<MovingWall>();
        wall->set_Parts(part->transform(), rod->transform(), goal->transform());
        ::Tarnwick::Tweening::Runtime::BaseTweenData data;
        data.duration = duration;
        wall->set_TweenData(data);
        return wall;
    }

    // A rope from the lever to a wall: finite when both ends are hit points.
    void Join(const Ref<ActivateLever>& lever, bool finite) {
        // Overwrites the remembered rope, so a test that compares it with ActivatingRope has to do
        // so before the next Join.
        rope = rig.pool->Get();
        auto post = GameObject::Create("post");
        rope->MakeConnection(
            Ropes::ConnectionPoint::Static(lever->transform(), lever->transform()->position(), Vector3::up()),
            Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 0, -3), Vector3::up()), finite);
    }

    Ropes::Testing::RopeRig rig{3};
    Ref<Ropes::Rope> rope;
};

TEST_F(LeverTest, AFiniteRopeMovesBothWallsAndTheLeverSpringsBackOnlyAfterBothArrived) {
    auto fast = MakeWall("fast", 0.2f, Vector3(0, 0, 2));
    // The durations differ so that there is a moment, 0.3 s in, when one wall has arrived and the
    // other has not.
    auto slow = MakeWall("slow", 0.6f, Vector3(4, 0, 0));
    auto lever = GameObject::Create("lever")->AddComponent<ActivateLever>();
    lever->set_Activatables({fast, slow});
    lever->set_Retract(true);
    int raised = 0;
    lever->Activated_Event().AddListener([&] { ++raised; });
    ::Engine::Step(0.02);

    Join(lever, false);  // from the gun: no activation
    EXPECT_FALSE(lever->Activated());
    EXPECT_EQ(raised, 0);

    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        Join(lever, true);
        EXPECT_TRUE(lever->Activated());
        EXPECT_EQ(lever->ActivatingRope(), rope);
        EXPECT_EQ(raised, use + 1);
        Seconds(0.3f);
        EXPECT_LT((fast->transform()->GetChild(0)->position() - Vector3(0, 0, 2)).magnitude(), 1e-4f);
        EXPECT_TRUE(lever->Activated());  // the slow wall is still moving
        Join(lever, true);                // a pressed lever ignores more ropes
        EXPECT_EQ(raised, use + 1);
        // With the 0.3 s before, this outlasts the slow wall's 0.6 s; only then does the lever let
        // go of its rope.
        Seconds(0.4f);
        EXPECT_LT((slow->transform()->GetChild(0)->position() - Vector3(4, 0, 0)).magnitude(), 1e-4f);
        EXPECT_FALSE(lever->Activated());
        EXPECT_FALSE(lever->ActivatingRope());
    }
}

TEST_F(LeverTest, WithoutRetractTheLeverStaysPressedAndAWallOfNoDurationArrivesAtOnce) {
    auto wall = MakeWall("wall", 0.0f, Vector3(1, 0, 0));
    int arrived = 0;
    wall->ActivationCompleted.Add([&] { ++arrived; });
    auto lever = GameObject::Create("lever")->AddComponent<ActivateLever>();
    lever->set_Activatables({wall});
    ::Engine::Step(0.02);
    Join(lever, true);
    // No frame has run since Join, so a wall with duration 0 finishes within the activation
    // itself.
    EXPECT_EQ(arrived, 1);
    EXPECT_LT((wall->transform()->GetChild(0)->position() - Vector3(1, 0, 0)).magnitude(), 1e-4f);
    Seconds(0.3f);
    EXPECT_TRUE(lever->Activated());
}

TEST_F(LevelObjectsTest, WallProgressClampsThePartButStretchesTheRodUnclamped) {
    auto parent = GameObject::Create("parent");
    parent->transform()->set_position(Vector3(1, 0, 0));
    auto part = GameObject::Create("part", parent->transform().Get());
    auto rod = GameObject::Create("rod", parent->transform().Get());
    auto goal = GameObject::Create("goal");
    goal->transform()->set_position(Vector3(4, 0, 0));  // 3 along x in the parent's space
    auto wall = GameObject::Create("wall")->AddComponent<MovingWall>();
    wall->set_Parts(part->transform(), rod->transform(), goal->transform());
    wall->set_ReferenceScale(Vector3(1, 2, 3));
    struct Case {
        float t, partX, rodX;
    };
    // The part moves to 3t with t held to 0..1, while the rod's x scale is 1 + 6t without limits:
    // t 0.5 gives 1.5 and 4, t 1.5 gives 3 and 10, t -1 gives 0 and -5. Going from 1.5 back to -1
    // also shows that SetProgress does not build on the previous call.
    for (const Case c : {Case{0, 0, 1}, Case{0.5f, 1.5f, 4}, Case{1.5f, 3, 10}, Case{-1, 0, -5}}) {
        SCOPED_TRACE(c.t);
        wall->SetProgress(c.t);
        EXPECT_NEAR(part->transform()->localPosition().x, c.partX, 1e-5f);
        EXPECT_NEAR(rod->transform()->localScale().x, c.rodX, 1e-5f);
        EXPECT_EQ(rod->transform()->localScale().y, 2);
        EXPECT_EQ(rod->transform()->localScale().z, 3);
    }
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
