/*
 * Checks name lookup, mask building and renaming on the shared layer table, and the numbering of
 * HumanoidBone. The table outlives each test: a name set in one stays visible to the next until
 * Statics::ResetAll brings the defaults back, so a new test that relies on default names has to
 * allow for that.
 */
#include "engine/core/math/layer_mask.h"

#include <gtest/gtest.h>

#include "engine/core/base/statics.h"
#include "engine/core/math/humanoid_bone.h"

namespace Engine {
namespace {

TEST(LayerMask, DefaultNameTable) {
    // Lookup is case-sensitive, so "water" finds nothing while "Water" is layer 4.
    struct Case {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                 {"", -1},       {"water", -1},        {"Nope", -1}};
    for (const auto& c : cases) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    // Layer 3 is in range but has no built-in name; 32 and -1 lie just outside the range and give
    // the same result.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(LayerMask, GetMaskSetsTheNamedBits) {
    EXPECT_EQ(LayerMask::GetMask("Default", "UI"), 1 | 32);
    // Water is layer 4, so its bit is 1 << 4 = 16; the other two names resolve to -1 and add
    // nothing.
    EXPECT_EQ(LayerMask::GetMask({"Water", "Missing", ""}), 16);
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Ignore Raycast"}), 4);
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::GetMask("Top"), static_cast<int>(0x80000000u));
    const LayerMask m = 36;
    EXPECT_EQ(m.value, 36);
    EXPECT_EQ(static_cast<int>(m), 36);
}

TEST(LayerMask, RenamedLayersResetWithTheStatics) {
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(0, "Renamed");
    // Index 40 is past the last slot, so this call has to leave the table as it was.
    LayerMask::SetLayerName(40, "Ignored");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    // Slot 0 holds a single name, so renaming it makes the old one unknown.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), -1);
    Statics::ResetAll();
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

TEST(HumanoidBone, FixedNumbering) {
    struct Case {
        HumanoidBone bone;
        int number;
    } cases[] = {{HumanoidBone::Hips, 0},
                 {HumanoidBone::Head, 10},
                 {HumanoidBone::RightHand, 18},
                 {HumanoidBone::Jaw, 23},
                 {HumanoidBone::LeftThumbProximal, 24},
                 {HumanoidBone::LeftLittleDistal, 38},
                 {HumanoidBone::RightThumbProximal, 39},
                 {HumanoidBone::RightIndexIntermediate, 43},
                 {HumanoidBone::RightLittleDistal, 53},
                 {HumanoidBone::UpperChest, 54},
                 {HumanoidBone::LastBone, 55}};
    // The sampled values pin both ends of the finger runs: 24 to 38 on the left and 39 to 53 on
    // the right, 15 numbers each.
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.bone), c.number);
}

}  // namespace
}  // namespace Engine
