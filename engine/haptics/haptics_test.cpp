/*
 * Plays presets with the switch on and then off, and compares the two records.
 */
#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

TEST(HapticsTest, TheSwitchDecidesWhatVibratesAndEveryRequestIsRecorded) {
    // The record is shared by the whole process, so presets left by another test would break the
    // exact comparisons below.
    Statics::ResetAll();
    Haptics::Play(HapticTypes::MediumImpact);
    Haptics::Play(HapticTypes::None);
    Haptics::SetHapticsActive(false);
    Haptics::Play(HapticTypes::Success);
    EXPECT_EQ(Haptics::Requested(),
              (std::vector<HapticTypes>{HapticTypes::MediumImpact, HapticTypes::None, HapticTypes::Success}));
    // None is dropped for its value, Success because the switch was off by then.
    EXPECT_EQ(Haptics::Played(), std::vector<HapticTypes>{HapticTypes::MediumImpact});
    Statics::ResetAll();
    EXPECT_TRUE(Haptics::HapticsActive());
    EXPECT_TRUE(Haptics::Requested().empty());
}

}  // namespace
}  // namespace Engine
