/*
 * Checks the world through full simulations and the collision filter through a table of cases. The
 * scenes cover a driven humanoid that stands and then comes apart, two identical runs compared
 * value by value, and layers that let one ball through the floor and stop another.
 */
#include "engine/physics/bullet_world.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/bullet_ragdoll.h"

namespace Engine {
namespace {

using Testing::BulletRagdoll;
using Testing::BulletScene;

TEST(BulletWorld, RagdollStandsOnItsDrivesAndFallsApartWhenJointsBreak) {
    BulletScene scene;
    scene.Floor();
    BulletRagdoll rig(scene, btVector3(0, 0, 0), true);
    btRigidBody* head = rig.bones[2]->body;
    // 250 steps of 0.02 are five seconds. The head starts at y 1.45 and the hips at 0.9, so the
    // limits below allow each to sag by 0.1.
    scene.Run(250);
    EXPECT_GT(head->getCenterOfMassPosition().y(), 1.35f);
    EXPECT_GT(rig.bones[0]->body->getCenterOfMassPosition().y(), 0.8f);
    for (BulletJoint* j : rig.joints) EXPECT_TRUE(j->inWorld);

    // Weak joints: the weight of each limb breaks its joint, each exactly once.
    for (BulletJoint* j : rig.joints) j->breakForce = 5;
    rig.balance->breakTorque = 1e6f;  // checked, never reached
    // A multiset keeps duplicates, so a joint reported twice would fail the comparison below; a
    // plain set would hide it.
    std::multiset<BulletJoint*> broken;
    for (int i = 0; i < 150; ++i) {
        // Stepped one at a time because Breaks holds only the latest step's joints.
        scene.world.Step(0.02f);
        for (const JointBreak& b : scene.world.Breaks()) {
            EXPECT_GT(b.magnitude, 5);
            broken.insert(b.joint);
        }
    }
    EXPECT_EQ(broken, std::multiset<BulletJoint*>(rig.joints.begin(), rig.joints.end()));
    EXPECT_TRUE(rig.balance->inWorld);
    EXPECT_LT(head->getCenterOfMassPosition().y(), 0.5f);
}

TEST(BulletWorld, RagdollRunsAreReproducible) {
    auto run = [] {
        BulletScene scene;
        scene.Floor();
        BulletRagdoll a(scene, btVector3(0, 0, 0), true);
        BulletRagdoll b(scene, btVector3(0.3f, 0.5f, 0.1f), true);
        // The spine weighs 10, so this impulse adds a velocity of 3 along x and 1 along z.
        a.bones[1]->body->applyCentralImpulse(btVector3(30, 0, 10));
        scene.Run(150);
        std::vector<btScalar> out;
        // The floor and two rigs of 11 bones make 23 things, so 69 coordinates are compared.
        for (auto& t : scene.things)
            for (int i = 0; i < 3; ++i) out.push_back(t->object->getWorldTransform().getOrigin()[i]);
        return out;
    };
    // Exact equality is intended: any change in solving order would show up in the last digits.
    EXPECT_EQ(run(), run());
}

TEST(CollisionFilter, LayerMatrixAndPairsTable) {
    CollisionFilter f;
    f.IgnoreLayerCollision(3, 9);
    f.IgnoreLayerCollision(31, 31);
    f.IgnoreLayerCollision(40, 1);  // out of range: ignored
    f.IgnorePair(5, 6);
    struct Case {
        ColliderTag a, b;
        bool collides;
    };
    // Each tag lists id, layer and optionally enabled. Mirrored rows check that the order of the
    // two colliders does not matter.
    const Case cases[] = {
        {{1, 0}, {2, 0}, true},         {{1, 3}, {2, 9}, false},   {{1, 9}, {2, 3}, false},
        {{1, 3}, {2, 3}, true},         {{1, 31}, {2, 31}, false}, {{1, 31}, {2, 0}, true},
        {{5, 0}, {6, 0}, false},        {{6, 0}, {5, 0}, false},   {{5, 0}, {7, 0}, true},
        {{1, 0, false}, {2, 0}, false},  // disabled
        {{1, 40}, {2, 0}, false},        // invalid layer
    };
    for (const Case& c : cases) EXPECT_EQ(f.ShouldCollide(c.a, c.b), c.collides) << c.a.id << "/" << c.b.id;
    EXPECT_TRUE(f.GetIgnoreLayerCollision(9, 3));
    EXPECT_EQ(f.CollisionMask(3) & (1u << 9), 0u);
    f.IgnoreLayerCollision(3, 9, false);
    EXPECT_FALSE(f.GetIgnoreLayerCollision(3, 9));
    // A collider paired with itself must not be stored.
    f.IgnorePair(4, 4);
    EXPECT_FALSE(f.IsPairIgnored(4, 4));
    f.ForgetCollider(6);
    EXPECT_FALSE(f.IsPairIgnored(5, 6));
}

TEST(CollisionFilter, LayerMatrixKeepsBodiesApartInTheWorld) {
    BulletScene scene;
    auto& floor = scene.Floor();
    floor.tag().layer = 4;
    auto& through = scene.Add(BulletScene::Sphere(0.3f), btVector3(-1, 1, 0), 1);
    through.tag().layer = 5;
    auto& stays = scene.Add(BulletScene::Sphere(0.3f), btVector3(1, 1, 0), 1);
    stays.tag().layer = 6;
    scene.world.Filter().IgnoreLayerCollision(4, 5);
    scene.Run(60);
    // In 60 steps (1.2 s) a free ball falls about 7 units, from y 1 to about -6.
    EXPECT_LT(through.body->getCenterOfMassPosition().y(), -1);
    // Resting on the floor's top at y 0, the centre sits one radius up.
    EXPECT_NEAR(stays.body->getCenterOfMassPosition().y(), 0.3f, 0.02f);
}

}  // namespace
}  // namespace Engine
