/*
 * Builds whole ragdoll characters, runs the physics for a number of steps and reads back poses,
 * joint drives, masses and collision settings. The callback given to RagdollCharacter adjusts the
 * rig before start-up, so the tests use it for settings that start-up must pick up, and the first
 * step comes before checks that depend on start-up. The animation bones are the input and the
 * physics bones the output: a test bends the former and expects the latter to follow, through
 * drives while physics is on and by direct posing while it is off.
 */
#include "game/characters/active_ragdoll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"
#include "game/characters/ragdoll_test_rig.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::HumanoidBone;
using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Testing::Steps;
using Testing::RagdollCharacter;

// Converts the engine's drive to the config type, so that one equality covers the values a config
// holds.
void ExpectDrive(const ::Engine::JointDrive& drive, const JointDriveConfig& expected) {
    EXPECT_EQ(JointDriveConfig(drive), expected);
}

// The three rotational drives must carry the same values, so a joint with only one or two of them
// updated fails here.
void ExpectDrives(const ::Engine::ConfigurableJoint& joint, const JointDriveConfig& expected) {
    ExpectDrive(joint.slerpDrive(), expected);
    ExpectDrive(joint.angularYZDrive(), expected);
    ExpectDrive(joint.angularXDrive(), expected);
}

TEST(ActiveRagdollTest, HoldsItsPoseUnderGravityAndGoesLimpWithoutDrives) {
    ::Engine::Testing::MakeFloor();
    RagdollCharacter standing;
    // Placed three units away along x so that the two characters cannot hold each other up when
    // one collapses.
    RagdollCharacter limp([](RagdollCharacter& c) { c.root->transform()->set_position({3, 0, 0}); });
    Steps(1);
    // Both switches are needed to go limp: alignment drives the joints of the other bones, while
    // the hips have a balance drive of their own that would stay active.
    limp.ragdoll->set_AlignToAnimations(false);
    limp.ragdoll->set_BalanceEnabled(false);
    Steps(150);
    const auto head = standing.physicsBones.at(HumanoidBone::Head);
    // A head above 1.35 and within 0.1 of its starting line means the body neither sagged nor
    // toppled. The limp one has to drop below 1.0, which shows that the drives and not the
    // colliders keep the first one up.
    EXPECT_GT(head->position().y, 1.35f);
    EXPECT_LT(std::fabs(head->position().x), 0.1f);
    EXPECT_TRUE(standing.ragdoll->Grounded());
    EXPECT_LT(limp.physicsBones.at(HumanoidBone::Head)->position().y, 1.0f);
    // The animation rig is carried along with the physics rig's root.
    EXPECT_EQ(standing.animationRoot->transform()->position(),
              standing.ragdoll->PhysicsRig()->transform()->position());
}

TEST(ActiveRagdollTest, JointsFollowTheAnimatedLocalRotation) {
    struct Case {
        const char* name;
        Quaternion bent;
    };
    // Two axes and both signs about z are tried, because a joint target with a swapped axis or an
    // inverted sign could still pass with a single rotation.
    const Case cases[] = {
        {"about x", Quaternion::Euler(30, 0, 0)},
        {"about z, inwards", Quaternion::Euler(0, 0, 30)},
        {"about z, outwards", Quaternion::Euler(0, 0, -25)},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        ::Engine::Statics::ResetAll();
        ::Engine::Testing::MakeFloor();
        RagdollCharacter c([](RagdollCharacter& rig) {
            // An unlimited elbow, so only the drive decides where the forearm goes.
            auto elbow = rig.Joint(HumanoidBone::LeftLowerArm);
            elbow->set_angularXMotion(::Engine::ConfigurableJointMotion::Free);
            elbow->set_angularYMotion(::Engine::ConfigurableJointMotion::Free);
            elbow->set_angularZMotion(::Engine::ConfigurableJointMotion::Free);
        });
        // Only the animation bone is turned. The physics forearm can reach this rotation just
        // through its joint, which is what the test measures.
        c.animationBones.at(HumanoidBone::LeftLowerArm)->set_localRotation(t.bent);
        Steps(100);
        // The tolerance is wide because a spring drive working against gravity settles close to
        // its target and not exactly on it.
        EXPECT_LT(Quaternion::Angle(c.physicsBones.at(HumanoidBone::LeftLowerArm)->localRotation(), t.bent),
                  5.0f);
        EXPECT_GT(c.physicsBones.at(HumanoidBone::Head)->position().y, 1.35f);
    }
}

TEST(ActiveRagdollTest, DrivesComeFromTheConfigurationPerBoneAndTheHipsBalanceWhileGrounded) {
    ::Engine::Testing::MakeFloor();
    // Three configs that differ in every value, so a drive taken from the wrong source cannot
    // match by chance.
    const JointDriveConfig head{300, 3, 1000}, rest{1200, 12, 5000}, balance{2000, 20, 8000};
    RagdollCharacter c([&](RagdollCharacter& rig) {
        rig.ragdoll->rigDriveSettings() =
            RigDriveConfig(rest, {RigDriveConfig::Override({HumanoidBone::Head}, head)});
        rig.ragdoll->groundedBalanceDrive() = balance;
    });
    Steps(1);
    ExpectDrives(*c.Joint(HumanoidBone::Head), head);
    ExpectDrives(*c.Joint(HumanoidBone::Spine), rest);
    ExpectDrives(*c.Joint(HumanoidBone::LeftLowerLeg), rest);
    Steps(5);
    // Asserted first, because the hips carry the balance drive only while the character is
    // grounded; without ground contact the next check would fail for a different reason.
    ASSERT_TRUE(c.ragdoll->Grounded());
    ExpectDrives(*c.Joint(HumanoidBone::Hips), balance);  // hips is left to the balance drive
    c.ragdoll->set_BalanceEnabled(false);
    // Turning balance off is checked after a step, whereas turning alignment off below must zero
    // the drives within the call itself.
    Steps(1);
    ExpectDrives(*c.Joint(HumanoidBone::Hips), JointDriveConfig::Zero());
    c.ragdoll->set_AlignToAnimations(true);  // unchanged: the drives stay
    ExpectDrives(*c.Joint(HumanoidBone::Head), head);
    c.ragdoll->set_AlignToAnimations(false);
    ExpectDrives(*c.Joint(HumanoidBone::Head), JointDriveConfig::Zero());
    Steps(1);  // no longer following: the zero drives stay
    ExpectDrives(*c.Joint(HumanoidBone::Spine), JointDriveConfig::Zero());
}

TEST(ActiveRagdollTest, InitScalesMassesAndDrivesWithTheCharacter) {
    const JointDriveConfig balance{1000, 10, 100};
    RagdollCharacter unit([&](RagdollCharacter& c) { c.ragdoll->groundedBalanceDrive() = balance; });
    // The same starting balance drive goes into both characters, so any difference after start-up
    // comes from the scale of 2.
    RagdollCharacter twice([&](RagdollCharacter& c) { c.ragdoll->groundedBalanceDrive() = balance; },
                           {2, 2, 2});
    ::Engine::Step(0.02);
    const auto unitBodies = unit.ragdoll->PhysicsRig()->Rigidbodies();
    const auto twiceBodies = twice.ragdoll->PhysicsRig()->Rigidbodies();
    // The loop indexes both lists with the same i, so it needs equal sizes, and it relies on both
    // rigs listing their bodies in the same order.
    ASSERT_EQ(unitBodies.size(), twiceBodies.size());
    for (std::size_t i = 0; i < unitBodies.size(); ++i)
        EXPECT_FLOAT_EQ(twiceBodies[i]->mass(), 2 * unitBodies[i]->mass());
    // The rig's drives scale through a multiplier kept beside them, while the balance drive is
    // itself replaced by its scaled value.
    EXPECT_EQ(twice.ragdoll->rigDriveSettings().multiplier, 2.0f);
    EXPECT_EQ(twice.ragdoll->groundedBalanceDrive(), balance * 2.0f);
    EXPECT_EQ(unit.ragdoll->groundedBalanceDrive(), balance);
    // Solver settings reach every body.
    EXPECT_EQ(unitBodies[0]->solverIterations(), 12);
    EXPECT_EQ(unitBodies[0]->maxAngularVelocity(), 30.0f);
}

TEST(ActiveRagdollTest, ThePhysicsRigNeverCollidesWithItself) {
    RagdollCharacter c;
    ::Engine::Step(0.02);
    const auto colliders = c.ragdoll->PhysicsRig()->Colliders();
    // The count guards the loop: an empty list would pass it without checking anything. With 11
    // colliders it checks 11 * 10 = 110 ordered pairs, so each pair is asked about in both orders.
    ASSERT_EQ(colliders.size(), 11u);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            if (i == j) continue;
            EXPECT_TRUE(::Engine::Physics::GetIgnoreCollision(colliders[i], colliders[j])) << i << ", " << j;
        }
    }
}

TEST(ActiveRagdollTest, TargetRotationKeepsOnlyTheYaw) {
    RagdollCharacter c;
    ::Engine::Step(0.02);
    // Until a target is set, the getter returns a quaternion with all four parts zero. That is not
    // the identity, whose w is 1, so a caller must not use it as a rotation.
    const Quaternion before = c.ragdoll->TargetRotation();
    EXPECT_EQ(before.x, 0.0f);
    EXPECT_EQ(before.y, 0.0f);
    EXPECT_EQ(before.z, 0.0f);
    EXPECT_EQ(before.w, 0.0f);
    ::Engine::Debug::ClearCaptured();
    // Pitch 30 and roll 10 must be dropped, leaving only the 90 degrees about y.
    c.ragdoll->set_TargetRotation(Quaternion::Euler(30, 90, 10));
    EXPECT_LT(Quaternion::Angle(c.ragdoll->TargetRotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
    EXPECT_TRUE(::Engine::Debug::CapturedMessages(::Engine::LogType::Error)
                    .empty());  // the hips joint is world-space
    // The target must also reach the hips joint: its target rotation has to have moved away from
    // identity.
    EXPECT_GT(Quaternion::Angle(c.Joint(HumanoidBone::Hips)->targetRotation(), Quaternion::identity()), 1.0f);
}

TEST(ActiveRagdollTest, SwitchingSamplesTheReferencePoseAtItsTimeOntoTheAnimationRig) {
    auto clip = ::Engine::ConfigAsset::CreateInstance<::Engine::AnimationClip>();
    clip->length = 2.0f;
    // The curve rises from 0 to 40 degrees over 2 seconds, so the pose at 1.5 seconds has the
    // spine at 40 * 1.5 / 2 = 30 degrees.
    clip->curves.push_back(
        {"hips/spine", "localEulerAngles.x", ::Engine::AnimationCurve::Linear(0, 0, 2, 40)});
    RagdollCharacter c([&](RagdollCharacter& rig) { rig.ragdoll->set_referencePose(clip, 1.5f); });
    Steps(1);
    const auto spine = c.animationBones.at(HumanoidBone::Spine);
    EXPECT_NEAR(spine->localEulerAngles().x, 0.0f, 1e-3f) << "initialisation does not reset the pose";
    c.ragdoll->set_AlignToAnimations(false);
    EXPECT_NEAR(spine->localEulerAngles().x, 30.0f, 1e-3f);
    // Cleared so that the second 30 degrees can come only from the physics switch and not remain
    // from the alignment switch.
    spine->set_localEulerAngles({0, 0, 0});
    c.ragdoll->set_PhysicsEnabled(false);
    EXPECT_NEAR(spine->localEulerAngles().x, 30.0f, 1e-3f);
}

TEST(ActiveRagdollTest, PhysicsToggleMakesOneRootJointAndRestartsBodiesFromRest) {
    ::Engine::Testing::MakeFloor();
    // The root gets a kinematic body of its own, to which the root joint can later tie the hips.
    RagdollCharacter c(
        [](RagdollCharacter& rig) { rig.root->AddComponent<::Engine::Rigidbody>()->set_isKinematic(true); });
    Steps(2);
    // A character that starts with physics on has no root joint yet; it appears only when physics
    // is switched off and on again.
    EXPECT_FALSE(c.ragdoll->RootJoint());
    c.ragdoll->set_PhysicsEnabled(true);  // unchanged: nothing happens
    EXPECT_FALSE(c.ragdoll->RootJoint());

    c.ragdoll->set_PhysicsEnabled(false);
    for (const auto& body : c.ragdoll->PhysicsRig()->Rigidbodies()) EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(c.ragdoll->RootJoint());
    c.ragdoll->set_PhysicsEnabled(true);
    for (const auto& body : c.ragdoll->PhysicsRig()->Rigidbodies()) {
        EXPECT_FALSE(body->isKinematic());
        // Read before any further step, so the zero velocity is what the switch itself left,
        // without gravity having acted.
        EXPECT_EQ(body->velocity(), ::Engine::Vector3::zero());
    }
    ASSERT_TRUE(c.ragdoll->RootJoint());
    EXPECT_EQ(c.ragdoll->RootJoint()->connectedBody(), c.ragdoll->PhysicsRig()->Hips().Rigidbody);
    EXPECT_EQ(c.root->GetComponents<::Engine::FixedJoint>().size(), 1u);
}

TEST(ActiveRagdollTest, KinematicModePosesThePhysicsRigFromTheAnimationEachFrame) {
    RagdollCharacter c;
    ::Engine::Step(0.02);
    c.ragdoll->set_PhysicsEnabled(false);
    const Quaternion bent = Quaternion::Euler(20, 0, 0);
    // Set after the switch, because switching can sample the reference pose onto the animation rig
    // and overwrite the bend.
    c.animationBones.at(HumanoidBone::Spine)->set_localRotation(bent);
    ::Engine::Step(0.02);
    // The tolerance is far tighter than for driven joints, since here the pose is set directly and
    // no spring has to settle.
    EXPECT_LT(Quaternion::Angle(c.physicsBones.at(HumanoidBone::Spine)->localRotation(), bent), 0.01f);
}

TEST(ActiveRagdollTest, BonesOwnTheirCollidersAndBoundsCoverTheRig) {
    RagdollCharacter c;
    Steps(1);
    const RigController& rig = *c.ragdoll->PhysicsRig();
    Bone head, spine;
    ASSERT_TRUE(rig.TryGetBone(HumanoidBone::Head, head));
    ASSERT_TRUE(rig.TryGetBone(HumanoidBone::Spine, spine));
    // The bones above the spine are nested below it, so a search through all descendants would
    // return more than one collider.
    EXPECT_EQ(spine.Colliders.size(), 1u);  // only its own node's
    EXPECT_EQ(head.Colliders.size(), 1u);
    Bone upperArm;
    ASSERT_TRUE(rig.TryGetBone(HumanoidBone::LeftUpperArm, upperArm));
    EXPECT_EQ(upperArm.Colliders.size(), 1u);
    Bone missing;
    // The rig has no body for this bone, and the lookup reports that through its result instead of
    // throwing.
    EXPECT_FALSE(rig.TryGetBone(HumanoidBone::LeftHand, missing));
    EXPECT_EQ(rig.ActiveBoneComponents().size(), 11u);
    Ref<BoneComponent> component;
    EXPECT_TRUE(rig.TryGetBoneComponent(HumanoidBone::Head, component));
    const ::Engine::Bounds bounds = rig.Bounds();
    // The limits bracket a standing figure: above head height, close to the floor and out to an
    // arm on the negative x side. Bounds that covered only the torso would miss at least one of
    // them.
    EXPECT_GT(bounds.max().y, 1.5f);
    EXPECT_LT(bounds.min().y, 0.1f);
    EXPECT_LT(bounds.min().x, -0.25f);
}

TEST(ActiveRagdollTest, AHipsWithoutAJointFailsTheCharactersStartUp) {
    RagdollCharacter c([](RagdollCharacter& rig) {
        ::Engine::Object::DestroyImmediate(rig.Joint(HumanoidBone::Hips).Get());
    });
    ::Engine::Debug::ClearCaptured();
    ::Engine::Step(0.02);
    EXPECT_FALSE(c.character->IsInitialized());
    bool reported = false;
    // Looks through all captured messages for the text as a substring, so other log entries or
    // words around it do not matter.
    for (const auto& entry : ::Engine::Debug::Captured())
        reported |= entry.message.find(ActiveRagdollText::NoHipsJoint) != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
