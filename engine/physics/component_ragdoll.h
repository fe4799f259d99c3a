/*
 * Builds the whole rig in the constructor, from a table of bones given in one upright rest pose.
 * Each row becomes an object with a collider and a body, then a joint to a parent built in an
 * earlier pass of the loop. The finished objects and joints stay reachable through the public
 * members, and the balance drive is added to the hips last.
 */
#pragma once
// Test and benchmark rig made of components: an 11-bone humanoid (hips root, spine, head, arms,
// legs) nested as transforms, each bone a body with one collider and, but for the hips, a
// configurable joint to its parent with locked pivot, limited swing and a slerp drive holding the
// rest pose. A world-space drive on the hips keeps the rig upright.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace Engine::Testing {

struct ComponentRagdoll {
    std::vector<Ref<GameObject>> bones;          // [0] is the hips
    // Offset by one from bones: joints[i] belongs to bones[i + 1].
    std::vector<Ref<ConfigurableJoint>> joints;  // one per bone but the hips
    Ref<ConfigurableJoint> balance;              // on the hips

    explicit ComponentRagdoll(Vector3 at, const std::string& prefix = "") {
        struct Spec {
            const char* name;
            int parent;
            bool sphere;
            // Centre and pivot are measured from `at` in the rest pose, not from the parent bone.
            // A sphere uses only half.x, as its radius.
            Vector3 half, center, pivot;
            float mass;
        };
        // Parents must come before their children, because the loop looks up bones[parent] while
        // the list is still growing. The lower legs reach down to 0.21 - 0.2 = 0.01, so the rig
        // stands just above `at`. The masses add up to 55.
        const Spec specs[] = {
            {"hips", -1, false, {0.15f, 0.09f, 0.1f}, {0, 0.9f, 0}, {0, 0, 0}, 10},
            {"spine", 0, false, {0.15f, 0.15f, 0.1f}, {0, 1.16f, 0}, {0, 1.0f, 0}, 10},
            {"head", 1, true, {0.12f, 0, 0}, {0, 1.45f, 0}, {0, 1.32f, 0}, 4},
            {"upperArmL", 1, false, {0.05f, 0.13f, 0.05f}, {-0.24f, 1.14f, 0}, {-0.24f, 1.28f, 0}, 2},
            {"upperArmR", 1, false, {0.05f, 0.13f, 0.05f}, {0.24f, 1.14f, 0}, {0.24f, 1.28f, 0}, 2},
            {"lowerArmL", 3, false, {0.04f, 0.1f, 0.04f}, {-0.24f, 0.9f, 0}, {-0.24f, 1.0f, 0}, 1.5f},
            {"lowerArmR", 4, false, {0.04f, 0.1f, 0.04f}, {0.24f, 0.9f, 0}, {0.24f, 1.0f, 0}, 1.5f},
            {"upperLegL", 0, false, {0.07f, 0.2f, 0.07f}, {-0.1f, 0.61f, 0}, {-0.1f, 0.81f, 0}, 7},
            {"upperLegR", 0, false, {0.07f, 0.2f, 0.07f}, {0.1f, 0.61f, 0}, {0.1f, 0.81f, 0}, 7},
            {"lowerLegL", 7, false, {0.06f, 0.2f, 0.06f}, {-0.1f, 0.21f, 0}, {-0.1f, 0.41f, 0}, 5},
            {"lowerLegR", 8, false, {0.06f, 0.2f, 0.06f}, {0.1f, 0.21f, 0}, {0.1f, 0.41f, 0}, 5},
        };
        const float inf = std::numeric_limits<float>::infinity();
        // 0.8 radians in degrees, about 45.8, because the joint limits below are set in degrees.
        const float limitDeg = 0.8f * 57.29578f;
        for (const Spec& s : specs) {
            Ref<GameObject> bone = GameObject::Create(prefix + s.name);
            if (s.parent >= 0)
                bone->transform()->SetParent(bones[static_cast<size_t>(s.parent)]->transform());
            // Sets the world position after parenting, so the table's offsets are not added to the
            // parent's.
            bone->transform()->set_position(at + s.center);
            if (s.sphere)
                bone->AddComponent<SphereCollider>()->set_radius(s.half.x);
            else
                bone->AddComponent<BoxCollider>()->set_size(s.half * 2.0f);
            Ref<Rigidbody> body = bone->AddComponent<Rigidbody>();
            body->set_mass(s.mass);
            body->set_angularDrag(0);
            bones.push_back(bone);
            // The hips have no parent to join; their only joint is the balance drive below.
            if (s.parent < 0) continue;
            Ref<ConfigurableJoint> j = bone->AddComponent<ConfigurableJoint>();
            j->set_connectedBody(bones[static_cast<size_t>(s.parent)]->GetComponent<Rigidbody>());
            // The anchor is relative to the bone's own origin. For the spine it is 1.0 - 1.16 =
            // -0.16 along Y, just under the box. Plain subtraction is enough because the bones
            // start unrotated and unscaled.
            j->set_anchor(s.pivot - s.center);
            j->set_xMotion(ConfigurableJointMotion::Locked);
            j->set_yMotion(ConfigurableJointMotion::Locked);
            j->set_zMotion(ConfigurableJointMotion::Locked);
            j->set_angularXMotion(ConfigurableJointMotion::Limited);
            j->set_angularYMotion(ConfigurableJointMotion::Limited);
            j->set_angularZMotion(ConfigurableJointMotion::Limited);
            j->set_lowAngularXLimit(SoftJointLimit{-limitDeg, 0, 0});
            j->set_highAngularXLimit(SoftJointLimit{limitDeg, 0, 0});
            j->set_angularYLimit(SoftJointLimit{limitDeg, 0, 0});
            j->set_angularZLimit(SoftJointLimit{limitDeg, 0, 0});
            j->set_rotationDriveMode(RotationDriveMode::Slerp);
            // The first two values grow with the bone's mass, so heavy and light bones are held
            // alike: the spine gets 8000 and 40, a lower arm 1200 and 6.
            j->set_slerpDrive(JointDrive{40 * s.mass * 20, 4 * s.mass, inf, false});
            joints.push_back(j);
        }
        // No connected body is set here, so this drive does not act against another bone. Its
        // values are fixed and do not scale with mass as those of the other joints do.
        balance = bones[0]->AddComponent<ConfigurableJoint>();
        balance->set_configuredInWorldSpace(true);
        balance->set_rotationDriveMode(RotationDriveMode::Slerp);
        balance->set_slerpDrive(JointDrive{1500, 10, inf, false});
    }
};

}  // namespace Engine::Testing
