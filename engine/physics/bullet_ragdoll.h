#pragma once
// Test and benchmark rig: an 11-body humanoid (hips root, spine, head, arms, legs) with
// 10 joints of locked pivots and limited swings, standing on the floor of a BulletScene.
// Driven rigs hold their rest pose with slerp drives and a world-space drive on the hips.
#include <vector>

#include "engine/physics/bullet_test_scene.h"

namespace Engine::Testing {

struct BulletRagdoll {
    std::vector<BulletScene::Thing*> bones;  // [0] is the hips
    std::vector<BulletJoint*> joints;        // one per bone but the hips
    BulletJoint* balance = nullptr;          // hips drive towards upright (driven rigs only)

    // driven: drives of our own; otherwise Bullet's own 6-DOF angular springs (plain rig).
    BulletRagdoll(BulletScene& scene, const btVector3& at, bool driven) {
        struct Spec {
            int parent;
            bool sphere;
            btVector3 half;
            btVector3 center;
            btVector3 pivot;
            btScalar mass;
        };
        const Spec specs[] = {
            {-1, false, {0.15f, 0.09f, 0.1f}, {0, 0.9f, 0}, {0, 0, 0}, 10},                // hips
            {0, false, {0.15f, 0.15f, 0.1f}, {0, 1.16f, 0}, {0, 1.0f, 0}, 10},             // spine
            {1, true, {0.12f, 0, 0}, {0, 1.45f, 0}, {0, 1.32f, 0}, 4},                     // head
            {1, false, {0.05f, 0.13f, 0.05f}, {-0.24f, 1.14f, 0}, {-0.24f, 1.28f, 0}, 2},  // arms
            {1, false, {0.05f, 0.13f, 0.05f}, {0.24f, 1.14f, 0}, {0.24f, 1.28f, 0}, 2},
            {3, false, {0.04f, 0.1f, 0.04f}, {-0.24f, 0.9f, 0}, {-0.24f, 1.0f, 0}, 1.5f},
            {4, false, {0.04f, 0.1f, 0.04f}, {0.24f, 0.9f, 0}, {0.24f, 1.0f, 0}, 1.5f},
            {0, false, {0.07f, 0.2f, 0.07f}, {-0.1f, 0.61f, 0}, {-0.1f, 0.81f, 0}, 7},  // legs
            {0, false, {0.07f, 0.2f, 0.07f}, {0.1f, 0.61f, 0}, {0.1f, 0.81f, 0}, 7},
            {7, false, {0.06f, 0.2f, 0.06f}, {-0.1f, 0.21f, 0}, {-0.1f, 0.41f, 0}, 5},
            {8, false, {0.06f, 0.2f, 0.06f}, {0.1f, 0.21f, 0}, {0.1f, 0.41f, 0}, 5},
        };
        const btScalar inf = std::numeric_limits<btScalar>::infinity();
        for (const Spec& s : specs) {
            auto shapes = s.sphere ? BulletScene::Sphere(s.half.x()) : BulletScene::Box(s.half);
            BulletScene::Thing& bone = scene.Add(std::move(shapes), at + s.center, s.mass);
            bones.push_back(&bone);
            if (s.parent < 0) continue;
            btRigidBody* parent = bones[static_cast<size_t>(s.parent)]->body;
            BulletJoint& j = scene.Joint(bone.body, parent);
            const btVector3 pivot = at + s.pivot;
            const btTransform inBone(btQuaternion::getIdentity(),
                                     bone.body->getWorldTransform().inverse() * pivot);
            const btTransform inParent(btQuaternion::getIdentity(),
                                       parent->getWorldTransform().inverse() * pivot);
            auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*parent, *bone.body, inParent, inBone);
            c->setLinearLowerLimit(btVector3(0, 0, 0));
            c->setLinearUpperLimit(btVector3(0, 0, 0));
            const btScalar limit = btScalar(0.8);
            c->setAngularLowerLimit(btVector3(-limit, -limit, -limit));
            c->setAngularUpperLimit(btVector3(limit, limit, limit));
            if (driven) {
                j.Drive().SetSplit(DriveSplit::Slerp);
                j.Drive().SetSlerp({40 * s.mass * 20, 4 * s.mass, inf});
                j.Drive().SetPivot(inBone.getOrigin(), inParent.getOrigin(), true);
            } else {
                for (int axis = 3; axis < 6; ++axis) {
                    c->enableSpring(axis, true);
                    c->setStiffness(axis, 40 * s.mass * 20);
                    c->setDamping(axis, 4 * s.mass);
                }
                c->setEquilibriumPoint();
            }
            j.SetConstraint(std::move(c));
            j.SetAnchor(inBone.getOrigin());
            scene.world.AddJoint(&j);
            joints.push_back(&j);
        }
        if (driven) {
            BulletJoint& hips = scene.Joint(bones[0]->body, nullptr);
            hips.Drive().SetFrame(btQuaternion::getIdentity(), true);
            hips.Drive().SetSplit(DriveSplit::Slerp);
            hips.Drive().SetSlerp({1500, 10, inf});
            scene.world.AddJoint(&hips);
            balance = &hips;
        }
    }
};

}  // namespace Engine::Testing
