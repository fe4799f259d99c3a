/*
 * Checks how a drive table resolves a bone: the first matching entry or else the fallback, then
 * the multiplier. Also covers the stock tables, overflow of the force limit and the bone set
 * rebuilt after loading.
 */
#include "game/characters/rig_drive_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/animator_culling_mode.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::HumanoidBone;

// Head is in both entries, so a wins and doubles to 200, 20, 2000, where b would have given 400,
// 40, 4000. Hips is in neither and takes d.
TEST(RigDriveConfigTest, TheFirstOverrideNamingABoneWinsAndEveryValueIsScaled) {
    const JointDriveConfig a{100, 10, 1000}, b{200, 20, 2000}, d{50, 5, 500};
    RigDriveConfig config(d, {RigDriveConfig::Override({HumanoidBone::Head, HumanoidBone::Neck}, a),
                              RigDriveConfig::Override({HumanoidBone::Head}, b)});
    config.multiplier = 2.0f;
    struct Case {
        HumanoidBone bone;
        JointDriveConfig expected;
    };
    const Case cases[] = {
        {HumanoidBone::Head, a * 2.0f},
        {HumanoidBone::Neck, a * 2.0f},
        {HumanoidBone::Hips, d * 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bone));
        EXPECT_EQ(config.GetConfigForBone(c.bone), c.expected);
    }
    // The expected values above use the same multiplication as the code under test, so this pins
    // it to literal numbers.
    EXPECT_EQ((a * 2.0f), (JointDriveConfig{200, 20, 2000}));
}

TEST(RigDriveConfigTest, FactoriesGiveTheirDrivesForEveryBone) {
    const RigDriveConfig zero = RigDriveConfig::Zero();
    const RigDriveConfig standard = RigDriveConfig::Default();
    EXPECT_TRUE(zero.Overrides().empty());
    ASSERT_EQ(standard.Overrides().size(), 1u);
    EXPECT_TRUE(standard.Overrides()[0].ForBones().empty());
    // Neither multiplier is touched, so the drives must come back unscaled.
    for (int i = 0; i < ::Engine::HumanoidBoneCount; ++i) {
        const auto bone = static_cast<HumanoidBone>(i);
        EXPECT_EQ(zero.GetConfigForBone(bone), JointDriveConfig::Zero());
        EXPECT_EQ(standard.GetConfigForBone(bone), JointDriveConfig::Default());
    }
    EXPECT_EQ(JointDriveConfig::Default(), (JointDriveConfig{1500, 10, std::numeric_limits<float>::max()}));
}

// Default's maximumForce is already the largest float, so doubling overflows to infinity while the
// spring just goes from 1500 to 3000. The infinite limit must also survive the round trip through
// the engine's JointDrive.
TEST(RigDriveConfigTest, TheLargestForceDoubledIsInfinite) {
    RigDriveConfig config = RigDriveConfig::Default();
    config.multiplier = 2.0f;
    const JointDriveConfig drive = config.GetConfigForBone(HumanoidBone::Spine);
    EXPECT_TRUE(std::isinf(drive.maximumForce));
    EXPECT_EQ(drive.positionSpring, 3000.0f);
    const ::Engine::JointDrive physics = drive.ToJointDrive();
    EXPECT_FALSE(physics.useAcceleration);
    EXPECT_EQ(JointDriveConfig(physics), drive);
}

TEST(RigDriveConfigTest, ALoadedOverrideCollapsesRepeatedBones) {
    RigDriveConfig::Override entry;
    // Fills the serialized list directly and calls the hook by hand, as a load would; cachedBones
    // is derived from that list.
    entry._forBones = {HumanoidBone::LeftHand, HumanoidBone::LeftHand};
    entry.OnAfterDeserialize();
    EXPECT_EQ(entry.cachedBones.size(), 1u);
    EXPECT_EQ(entry.cachedBones.count(HumanoidBone::LeftHand), 1u);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
