/*
 * Runs joints in small simulated scenes and compares the settled poses, reported breaks and joint
 * states with values worked out by hand. Most tests build boxes, add and configure a joint,
 * advance with Steps and then read transforms or a BreakListener. Steps also finishes frames, so
 * destroyed references read null after it; tests that look inside a frame call Simulate directly.
 * Scenes that loop over cases destroy their objects at the end of each round.
 */
#include "engine/physics/joint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/script_behaviour.h"
#include "engine/physics/component_ragdoll.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/spring_joint.h"

namespace Engine {
namespace {

using Testing::MakeBox;
using Testing::MakeFloor;
using Testing::Steps;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Keeps every reported magnitude, so the size of the list counts the breaks and its entries show
// their strength.
class BreakListener : public ScriptBehaviour {
    ENGINE_TYPE_PLAIN(BreakListener, ScriptBehaviour, "Engine.Tests.BreakListener", "Engine")

public:
    std::vector<float> breaks;
    void OnJointBreak(float force) override { breaks.push_back(force); }
};

float AngleBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

// Locks the three linear axes at the anchor and leaves the angular settings to the caller, giving
// a ball joint that can only turn.
Ref<ConfigurableJoint> Pivot(const Ref<GameObject>& bone, const Ref<Rigidbody>& connected, Vector3 anchor) {
    auto j = bone->AddComponent<ConfigurableJoint>();
    j->set_connectedBody(connected);
    j->set_anchor(anchor);
    j->set_xMotion(ConfigurableJointMotion::Locked);
    j->set_yMotion(ConfigurableJointMotion::Locked);
    j->set_zMotion(ConfigurableJointMotion::Locked);
    return j;
}

// The parent's rotation is in world space; rest is the bone's local rotation before the joint is
// added, and target goes to set_targetRotation.
struct DriveCase {
    RotationDriveMode mode;
    Vector3 axis, secondary;
    Quaternion parentRotation, rest, target;
};

TEST(ConfigurableJoint, LocalDriveSettlesAtTheGoalFromTargetRotation) {
    const DriveCase cases[] = {
        {RotationDriveMode::Slerp, Vector3::right(), Vector3::up(), Quaternion::identity(),
         Quaternion::identity(), Quaternion::Euler(30, 0, 0)},
        {RotationDriveMode::Slerp, Vector3::forward(), Vector3::up(), Quaternion::Euler(0, 40, 0),
         Quaternion::Euler(0, 0, 20), Quaternion::Euler(10, 25, -15)},
        {RotationDriveMode::XYAndZ, Vector3::right(), Vector3::up(), Quaternion::Euler(0, 0, 30),
         Quaternion::identity(), Quaternion::Euler(0, 35, 20)},
        {RotationDriveMode::XYAndZ, Vector3(0, 1, 1), Vector3::right(), Quaternion::identity(),
         Quaternion::Euler(10, 0, 0), Quaternion::Euler(40, 0, 0)},
    };
    for (const DriveCase& c : cases) {
        // Without gravity the drive carries no load, so it can settle on its goal without sagging.
        Physics::set_gravity(Vector3::zero());
        auto parent = MakeBox("parent", Vector3(0, 3, 0), Vector3(0.4f, 0.4f, 0.4f), true, 5.0f);
        parent->transform()->set_rotation(c.parentRotation);
        // A kinematic parent is not pushed back by the drive, so the bone alone does the turning.
        parent->GetComponent<Rigidbody>()->set_isKinematic(true);
        auto bone = MakeBox("bone", Vector3(0, 2.4f, 0), Vector3(0.2f, 0.8f, 0.2f), true, 2.0f);
        bone->transform()->SetParent(parent->transform());
        // Set before the joint is added, so the captured start pose already contains the rest
        // rotation.
        bone->transform()->set_localRotation(c.rest);
        auto j = Pivot(bone, parent->GetComponent<Rigidbody>(), Vector3(0, 0.4f, 0));
        j->set_axis(c.axis);
        j->set_secondaryAxis(c.secondary);
        j->set_rotationDriveMode(c.mode);
        // The same drive goes into the slerp and the per-axis slots, so each mode finds one
        // whichever it reads.
        const JointDrive drive{2000, 50, kInf, false};
        j->set_slerpDrive(drive);
        j->set_angularXDrive(drive);
        j->set_angularYZDrive(drive);
        j->set_targetRotation(c.target);
        Steps(150);
        const Quaternion frame = j->JointFrame();
        // The target is expressed in the joint frame and applied inverted: the frame and its
        // inverse carry it into the bone's space, on top of the rest pose. With rest and frame
        // both the identity, a target of 30 degrees about x settles at -30 degrees about x.
        const Quaternion expected =
            c.rest * frame * Quaternion::Inverse(c.target) * Quaternion::Inverse(frame);
        EXPECT_LT(AngleBetween(bone->transform()->localRotation(), expected), 1.0f) << ToString(c.mode);
        Object::DestroyImmediate(bone);
        Object::DestroyImmediate(parent);
    }
}

TEST(ConfigurableJoint, WorldSpaceDriveTurnsTheBodyUprightAtTheRequestedYaw) {
    MakeFloor();
    auto hips = MakeBox("hips", Vector3(0, 1, 0), Vector3(0.4f, 0.3f, 0.3f), true, 10.0f);
    hips->transform()->set_rotation(Quaternion::Euler(0, 0, 25));  // leaning at the start
    auto j = hips->AddComponent<ConfigurableJoint>();
    j->set_configuredInWorldSpace(true);
    j->set_rotationDriveMode(RotationDriveMode::Slerp);
    j->set_slerpDrive(JointDrive{3000, 60, kInf, false});
    // Upright at yaw 90: goal = R⁻¹ · S_world with J the identity, so R = S_world · goal⁻¹.
    const Quaternion goal = Quaternion::Euler(0, 90, 0);
    // The start rotation S is the 25 degree lean. Putting R = S · goal⁻¹ into R⁻¹ · S gives goal ·
    // S⁻¹ · S, which is the goal again, so the lean cancels out.
    j->set_targetRotation(Quaternion::Euler(0, 0, 25) * Quaternion::Inverse(goal));
    Steps(200);
    EXPECT_LT(AngleBetween(hips->transform()->rotation(), goal), 1.5f);
}

// Each case leaves one limit infinite, so only the other one can cause the break.
struct BreakCase {
    const char* what;
    Vector3 anchor;  // from the body's centre
    float breakForce, breakTorque;
    float expected;  // magnitude reported
};

TEST(Joint, BreakForceAndBreakTorqueEachBreakOnceAndDestroyTheJoint) {
    // A 4 kg body held still against gravity: 39.24 N, and 39.24 N·m about an anchor 1 m aside.
    const BreakCase cases[] = {
        {"force", Vector3::zero(), 30.0f, kInf, 39.24f},
        {"torque", Vector3(1, 0, 0), kInf, 30.0f, 39.24f},
    };
    for (const BreakCase& c : cases) {
        auto go = MakeBox("held", Vector3(0, 5, 0), Vector3::one(), true, 4.0f);
        auto ear = go->AddComponent<BreakListener>();
        auto j = go->AddComponent<FixedJoint>();
        j->set_anchor(c.anchor);
        // Ten times the limit, 300 against a load of 39.24, must hold; infinity times ten is still
        // infinity.
        j->set_breakForce(c.breakForce * 10);
        j->set_breakTorque(c.breakTorque * 10);
        Steps(25);
        EXPECT_TRUE(ear->breaks.empty()) << c.what;
        EXPECT_NEAR(go->transform()->position().y, 5.0f, 0.02f) << c.what;
        // Lowered on the live joint: 30 is now below the 39.24 it carries, so the very next step
        // has to break it.
        j->set_breakForce(c.breakForce);
        j->set_breakTorque(c.breakTorque);
        Steps(1);
        ASSERT_EQ(ear->breaks.size(), 1u) << c.what;
        // The tolerance is five percent, about 1.96 either side of 39.24.
        EXPECT_NEAR(ear->breaks[0], c.expected, 0.05f * c.expected) << c.what;
        EXPECT_TRUE(j == nullptr) << c.what;  // destroyed at the end of the frame
        Steps(10);
        // Further steps must not report the same break again.
        EXPECT_EQ(ear->breaks.size(), 1u) << c.what;
        EXPECT_LT(go->transform()->position().y, 4.9f) << c.what;  // free to fall
        Object::DestroyImmediate(go);
    }
}

TEST(Joint, DestroyingTwiceIsHarmlessAndTheConstraintGoesAtOnce) {
    auto go = MakeBox("held", Vector3(0, 5, 0), Vector3::one(), true);
    auto j = go->AddComponent<FixedJoint>();
    Steps(3);
    EXPECT_NEAR(go->transform()->position().y, 5.0f, 1e-3f);
    Object::Destroy(j);
    Object::Destroy(j);
    Physics::Simulate(0.02f);  // within the frame: the joint no longer holds
    // One step of 0.02 s in free fall gives 9.81 · 0.02 = 0.196 m/s downwards, well past the
    // threshold; a joint still holding would leave it near zero.
    EXPECT_LT(go->GetComponent<Rigidbody>()->velocity().y, -0.1f);
    Steps(1);
    EXPECT_TRUE(j == nullptr);
    // Destroys through a reference that already reads null.
    Object::DestroyImmediate(j);
}

// Compares addresses and never follows the pointer, so it can also be asked about a joint that has
// been freed.
bool Listed(const Joint* j) {
    const auto& joints = PhysicsWorld::Get().Joints();
    return std::find(joints.begin(), joints.end(), j) != joints.end();
}

// Created -> InWorld on enable and back on disable; a break leaves it Broken and still in the world
// (disabling and changing it change nothing), and destroying it takes it out for good.
TEST(Joint, StateFollowsEnableBreakAndDestroyAndTheWorldListsItWhileInWorldOrBroken) {
    auto go = MakeBox("held", Vector3(0, 5, 0), Vector3::one(), true, 4.0f);
    // Inactive before the joint is added, so the Created state can be seen before any enable.
    go->SetActive(false);
    auto j = go->AddComponent<FixedJoint>();
    EXPECT_EQ(j->State(), JointState::Created);
    EXPECT_FALSE(Listed(j.Get()));
    go->SetActive(true);
    EXPECT_EQ(j->State(), JointState::InWorld);
    EXPECT_TRUE(Listed(j.Get()));
    Steps(2);
    EXPECT_TRUE(j->Bullet() != nullptr);
    go->SetActive(false);
    EXPECT_EQ(j->State(), JointState::Created);
    EXPECT_FALSE(Listed(j.Get()));
    EXPECT_TRUE(j->Bullet() == nullptr);
    go->SetActive(true);
    Steps(2);
    EXPECT_NEAR(go->transform()->position().y, 5.0f, 0.02f);  // held again

    // The held 4 kg body loads the joint with about 39 N, so a limit of 1 N breaks it in the next
    // step.
    j->set_breakForce(1.0f);
    PhysicsWorld::Get().Simulate(Time::fixedDeltaTime());  // the break, before its callbacks
    EXPECT_EQ(j->State(), JointState::Broken);
    EXPECT_TRUE(j->IsBroken());
    EXPECT_TRUE(j->Bullet() == nullptr);
    EXPECT_TRUE(Listed(j.Get()));
    // Enabling again must not bring a Broken joint back to InWorld, and the anchor change below
    // must not rebuild it, as it would for an InWorld joint.
    go->SetActive(false);
    go->SetActive(true);
    j->set_anchor(Vector3(0.1f, 0, 0));
    Physics::SyncTransforms();
    EXPECT_EQ(j->State(), JointState::Broken);
    EXPECT_TRUE(Listed(j.Get()));
    EXPECT_TRUE(j->Bullet() == nullptr);  // not rebuilt

    // The object lives until the frame ends, so its state can still be read through this pointer
    // right after Destroy.
    Joint* raw = j.Get();
    Object::Destroy(j);
    EXPECT_EQ(raw->State(), JointState::Destroyed);
    EXPECT_FALSE(Listed(raw));
    Steps(1);
    EXPECT_TRUE(j == nullptr);
    Object::DestroyImmediate(go);
}

// Destroyed before it ever joined the world: the world never lists it.
TEST(Joint, AJointDestroyedWhileCreatedNeverJoins) {
    auto go = MakeBox("idle", Vector3(0, 5, 0), Vector3::one(), true);
    // The joint is added and destroyed while the object is inactive, so it is never enabled.
    go->SetActive(false);
    auto j = go->AddComponent<FixedJoint>();
    Joint* raw = j.Get();
    Object::DestroyImmediate(j);
    go->SetActive(true);
    EXPECT_FALSE(Listed(raw));
    Steps(2);
    EXPECT_LT(go->transform()->position().y, 5.0f);  // nothing holds it
    Object::DestroyImmediate(go);
}

TEST(Joint, AMissingBodyIsAddedWithAnError) {
    auto go = GameObject::Create("lonely");
    // Drops earlier messages so that the count below covers this joint alone.
    Debug::ClearCaptured();
    go->AddComponent<FixedJoint>();
    EXPECT_TRUE(go->GetComponent<Rigidbody>() != nullptr);
    EXPECT_EQ(Debug::CapturedMessages(LogType::Error).size(), 1u);
}

TEST(Joint, FixedJointKeepsTheRelativePoseOfItsCreation) {
    auto a = MakeBox("a", Vector3(0, 5, 0), Vector3::one(), true);
    auto b = MakeBox("b", Vector3(1.5f, 5.5f, 0), Vector3::one(), true);
    // The pose must be final before the joint is added, since this is what the weld has to keep.
    b->transform()->set_rotation(Quaternion::Euler(0, 0, 30));
    auto j = b->AddComponent<FixedJoint>();
    j->set_connectedBody(a->GetComponent<Rigidbody>());
    // Both bodies fall alike, so gravity alone would not test the weld; spinning one forces the
    // joint to carry the other round.
    a->GetComponent<Rigidbody>()->set_angularVelocity(Vector3(0, 2, 0));
    Steps(30);
    // The start offset is (1.5, 5.5, 0) - (0, 5, 0) = (1.5, 0.5, 0), seen from the unrotated first
    // body.
    const Vector3 rel = a->transform()->InverseTransformPoint(b->transform()->position());
    EXPECT_NEAR(rel.x, 1.5f, 0.02f);
    EXPECT_NEAR(rel.y, 0.5f, 0.02f);
    const Quaternion relRot = Quaternion::Inverse(a->transform()->rotation()) * b->transform()->rotation();
    EXPECT_LT(AngleBetween(relRot, Quaternion::Euler(0, 0, 30)), 1.0f);
}

TEST(SpringJoint, HangsBeyondItsSlackBandByWeightOverSpring) {
    auto go = MakeBox("weight", Vector3(0, 5, 0), Vector3(0.2f, 0.2f, 0.2f), true, 2.0f);
    auto s = go->AddComponent<SpringJoint>();
    // Otherwise the connected anchor would be captured from the body's own position.
    s->set_autoConfigureConnectedAnchor(false);
    s->set_connectedAnchor(Vector3(0, 8, 0));  // a world point
    s->set_spring(200);
    s->set_damper(20);
    s->set_maxDistance(2);
    s->set_tolerance(0.025f);
    // Drag helps the bouncing die out before the height is read.
    go->GetComponent<Rigidbody>()->set_drag(1);
    Steps(400);
    // The weight stretches the spring by 2 · 9.81 / 200 = 0.0981 m past the slack length of 2.025
    // m, so it hangs at about 5.877. It starts 3 m below the anchor, already beyond the band, and
    // is pulled up.
    const float expected = 8 - (2 + 0.025f + 2 * 9.81f / 200);
    EXPECT_NEAR(go->transform()->position().y, expected, 0.02f);
}

TEST(ComponentRagdoll, StandsOnItsDrivesAndFallsApartWhenItsJointsBreak) {
    MakeFloor();
    Testing::ComponentRagdoll rig(Vector3::zero());
    std::vector<Ref<BreakListener>> ears;
    for (auto& bone : rig.bones) ears.push_back(bone->AddComponent<BreakListener>());
    Ref<Transform> head = rig.bones[2]->transform();
    Steps(150);
    EXPECT_GT(head->position().y, 1.35f);
    EXPECT_LT(std::fabs(head->position().x), 0.1f);
    for (auto& j : rig.joints) j->set_breakForce(1.0f);
    // The balance joint gets a torque limit, unlike the others, which get a force limit.
    rig.balance->set_breakTorque(1.0f);
    Steps(1);
    // A break is reported to the scripts on the joint's own object, so one entry per bone means
    // one broken joint on each.
    for (size_t i = 0; i < rig.bones.size(); ++i)
        EXPECT_EQ(ears[i]->breaks.size(), 1u) << rig.bones[i]->name();
    for (auto& j : rig.joints) EXPECT_TRUE(j == nullptr);
    EXPECT_TRUE(rig.balance == nullptr);
    Steps(100);
    EXPECT_LT(head->position().y, 0.7f);  // the head rolled off its shoulders
}

}  // namespace
}  // namespace Engine
