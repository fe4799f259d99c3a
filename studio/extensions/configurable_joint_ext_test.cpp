/*
 * Checks joint targets mainly by their physical result: a body is built at its start rotation,
 * given a joint with a stiff drive, handed a target and stepped until it should have settled
 * there. The rotation is set before the joint is added, because the start value passed to the
 * extension must be the rotation the joint was made at. The last two tests do no stepping and
 * compare the joint's properties directly. Errors are read from the engine's captured log, which
 * is shared state, so a test that expects two messages in turn clears it in between.
 */
#include "studio/extensions/configurable_joint_ext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "studio/core/extension_messages.h"

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::ConfigurableJoint;
using Engine::ConfigurableJointMotion;
using Engine::Debug;
using Engine::GameObject;
using Engine::JointDrive;
using Engine::LogType;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Rigidbody;
using Engine::RotationDriveMode;
using Engine::Vector3;
using ::testing::ElementsAre;

// Stands for "no limit", both as the drives' maximum force and as the breaking force and torque
// expected of a character joint.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Leaves the object unrotated. Callers that need a start rotation set it on the result before they
// add a joint.
Ref<GameObject> Box(const char* name, Vector3 position, Vector3 size, float mass) {
    auto go = GameObject::Create(name);
    go->transform()->set_position(position);
    go->AddComponent<Engine::BoxCollider>()->set_size(size);
    go->AddComponent<Rigidbody>()->set_mass(mass);
    return go;
}

// Advances by whole fixed steps, so the simulated time depends on n and not on the wall clock.
void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Step(Engine::Time::fixedDeltaTime());
}

// Leaves only rotation free and gives the same strong drive to the slerp, X and YZ settings. Slerp
// mode uses the first and XYAndZ the other two, so one helper serves both modes.
void Drive(ConfigurableJoint& j, RotationDriveMode mode) {
    j.set_xMotion(ConfigurableJointMotion::Locked);
    j.set_yMotion(ConfigurableJointMotion::Locked);
    j.set_zMotion(ConfigurableJointMotion::Locked);
    j.set_rotationDriveMode(mode);
    // Spring 2000, damper 50, unlimited force, acceleration mode off. The damper makes the body
    // come to rest instead of swinging about the target.
    const JointDrive drive{2000, 50, kInf, false};
    j.set_slerpDrive(drive);
    j.set_angularXDrive(drive);
    j.set_angularYZDrive(drive);
}

// The parent's rotation is in world space, while start and target are relative to the parent. The
// two axes span the joint's frame and need be neither unit length nor perpendicular.
struct LocalCase {
    RotationDriveMode mode;
    Vector3 axis, secondary;
    Quaternion parentRotation, start, target;
};

TEST(ConfigurableJointExtTest, LocalTargetSettlesTheBoneAtTheWantedLocalRotation) {
    // The cases go from aligned axes with no start rotation to a turned parent, a turned start and
    // skewed axes. In the last one the axes' dot product is 0.3, so the frame has to be made
    // orthogonal before it is used.
    const LocalCase cases[] = {
        {RotationDriveMode::Slerp, Vector3::right(), Vector3::up(), Quaternion::identity(),
         Quaternion::identity(), Quaternion::Euler(30, 0, 0)},
        {RotationDriveMode::Slerp, Vector3::forward(), Vector3::up(), Quaternion::Euler(0, 40, 0),
         Quaternion::Euler(0, 0, 20), Quaternion::Euler(10, 25, -15)},
        {RotationDriveMode::XYAndZ, Vector3::right(), Vector3::up(), Quaternion::Euler(0, 0, 30),
         Quaternion::identity(), Quaternion::Euler(0, 35, 20)},
        {RotationDriveMode::XYAndZ, Vector3(0, 1, 1), Vector3::right(), Quaternion::identity(),
         Quaternion::Euler(10, 0, 0), Quaternion::Euler(40, 0, 0)},
        {RotationDriveMode::Slerp, Vector3(1, 0, 1), Vector3(0, 1, 0.3f), Quaternion::Euler(-20, 0, 10),
         Quaternion::Euler(5, -30, 0), Quaternion::Euler(-25, 10, 30)},
    };
    // Under gravity the spring would come to rest where it balances the bone's weight, a little
    // off the target.
    Engine::Physics::set_gravity(Vector3::zero());
    for (const LocalCase& c : cases) {
        auto parent = Box("parent", Vector3(0, 3, 0), Vector3(0.4f, 0.4f, 0.4f), 5.0f);
        parent->transform()->set_rotation(c.parentRotation);
        // A kinematic parent is not turned by the drive's reaction, so the bone's local rotation
        // is measured against a fixed frame.
        parent->GetComponent<Rigidbody>()->set_isKinematic(true);
        auto bone = Box("bone", Vector3(0, 2.4f, 0), Vector3(0.2f, 0.8f, 0.2f), 2.0f);
        bone->transform()->SetParent(parent->transform());
        // Must come before the joint is added: c.start is passed on below as the rotation at the
        // joint's creation.
        bone->transform()->set_localRotation(c.start);
        auto j = bone->AddComponent<ConfigurableJoint>();
        j->set_connectedBody(parent->GetComponent<Rigidbody>());
        // The middle of the bone's top face, half its height of 0.8. With nothing rotated it lies
        // at 2.4 + 0.4 = 2.8, on the parent's lower face at 3 - 0.2.
        j->set_anchor(Vector3(0, 0.4f, 0));
        j->set_axis(c.axis);
        j->set_secondaryAxis(c.secondary);
        Drive(*j, c.mode);

        ConfigurableJointExt::SetTargetRotationLocal(*j, c.target, c.start);
        Steps(150);
        // The angle is in degrees. A spring only approaches its target, so the check allows a
        // small remainder.
        EXPECT_LT(Quaternion::Angle(bone->transform()->localRotation(), c.target), 1.0f)
            << Engine::ToString(c.mode) << " " << c.axis.ToString();
        // The next case builds its boxes in the same place, so these must be gone before it steps
        // the world.
        Engine::Object::DestroyImmediate(bone);
        Engine::Object::DestroyImmediate(parent);
    }
    // These joints are not configured in world space, so the local call has no reason to log in
    // any case.
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());
}

TEST(ConfigurableJointExtTest, WorldTargetSettlesTheBodyAtTheWantedWorldRotation) {
    struct Case {
        Vector3 axis, secondary;
        Quaternion start, target;
    };
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 0, 25), Quaternion::Euler(0, 90, 0)},
        {Vector3(0, 1, 1), Vector3::right(), Quaternion::Euler(10, 20, 0), Quaternion::Euler(-30, 0, 15)},
    };
    Engine::Physics::set_gravity(Vector3::zero());
    for (const Case& c : cases) {
        auto hips = Box("hips", Vector3(0, 1, 0), Vector3(0.4f, 0.3f, 0.3f), 10.0f);
        hips->transform()->set_rotation(c.start);
        auto j = hips->AddComponent<ConfigurableJoint>();
        // Has to be set before SetTargetRotation, which logs an error for a joint that is not in
        // world space. There is no connected body here.
        j->set_configuredInWorldSpace(true);
        j->set_axis(c.axis);
        j->set_secondaryAxis(c.secondary);
        Drive(*j, RotationDriveMode::Slerp);

        ConfigurableJointExt::SetTargetRotation(*j, c.target, c.start);
        Steps(200);
        EXPECT_LT(Quaternion::Angle(hips->transform()->rotation(), c.target), 1.0f) << c.axis.ToString();
        Engine::Object::DestroyImmediate(hips);
    }
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());
}

TEST(ConfigurableJointExtTest, MismatchedSpacesLogAndSetTheTargetAnyway) {
    auto go = Box("joint owner", Vector3(0, 0, 0), Vector3(1, 1, 1), 1.0f);
    auto j = go->AddComponent<ConfigurableJoint>();
    // Turns about different axes do not commute, so the two product orders expected below give
    // different quaternions and cannot be mistaken for each other.
    const Quaternion target = Quaternion::Euler(0, 0, 40), start = Quaternion::Euler(0, 10, 0);

    ConfigurableJointExt::SetTargetRotation(*j, target, start);  // a local joint
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(ExtensionText::WorldTargetOnLocalJoint));
    // The message carries the joint as its context, not the game object that owns it.
    EXPECT_EQ(Debug::Captured().back().contextInstanceId, j->GetInstanceID());
    // Axis x and secondary y make the frame the identity: the target is start * inverse(target).
    EXPECT_EQ(j->targetRotation(), start * Quaternion::Inverse(target));

    // Without this the first message would still be in the list, and the match on exactly one
    // element below would fail.
    Debug::ClearCaptured();
    j->set_configuredInWorldSpace(true);
    ConfigurableJointExt::SetTargetRotationLocal(*j, target, start);
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), ElementsAre(ExtensionText::LocalTargetOnWorldJoint));
    EXPECT_EQ(j->targetRotation(), Quaternion::Inverse(target) * start);
}

// Break limits, drive mode and maximum force start at values other than the expected ones, so the
// checks show that the set-up changed them. Spring 100, damper 5 and acceleration mode must come
// through unchanged.
TEST(ConfigurableJointExtTest, SetupAsCharacterJoint) {
    auto go = Box("bone", Vector3(0, 0, 0), Vector3(1, 1, 1), 1.0f);
    auto j = go->AddComponent<ConfigurableJoint>();
    j->set_breakForce(50);
    j->set_breakTorque(60);
    j->set_rotationDriveMode(RotationDriveMode::XYAndZ);
    j->set_slerpDrive(JointDrive{100, 5, 10, true});

    ConfigurableJointExt::SetupAsCharacterJoint(*j);

    for (ConfigurableJointMotion m : {j->xMotion(), j->yMotion(), j->zMotion()})
        EXPECT_EQ(m, ConfigurableJointMotion::Locked);
    for (ConfigurableJointMotion m : {j->angularXMotion(), j->angularYMotion(), j->angularZMotion()})
        EXPECT_EQ(m, ConfigurableJointMotion::Limited);
    EXPECT_EQ(j->breakForce(), kInf);
    EXPECT_EQ(j->breakTorque(), kInf);
    EXPECT_EQ(j->rotationDriveMode(), RotationDriveMode::Slerp);
    const JointDrive drive = j->slerpDrive();
    EXPECT_EQ(drive.positionSpring, 100);
    EXPECT_EQ(drive.positionDamper, 5);
    EXPECT_TRUE(drive.useAcceleration);
    EXPECT_EQ(drive.maximumForce, kInf);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
