/*
 * Checks that the fog settings return what was set, fall back to their defaults on a reset, and
 * ignore non-finite numbers. The settings are static, so there is no object to create, and what
 * one case sets stays in the shared state until something resets it.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

TEST(RenderSettings, FogKeepsWhatIsSetAndResetsBetweenRuns) {
    RenderSettings::set_fog(true);
    RenderSettings::set_fogColor(Color::red());
    RenderSettings::set_fogMode(FogMode::Linear);
    RenderSettings::set_fogDensity(0.2f);
    RenderSettings::set_fogStartDistance(5.0f);
    RenderSettings::set_fogEndDistance(50.0f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_TRUE(RenderSettings::fogColor().Equals(Color::red()));
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.2f);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50.0f);

    // The values set above differ from the defaults, so the checks that follow can pass only if
    // the reset really replaced them.
    Statics::ResetAll();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 300.0f);
}

TEST(RenderSettings, NonFiniteDistancesAndDensityAreIgnored) {
    RenderSettings::set_fogDensity(0.05f);
    RenderSettings::set_fogStartDistance(2.0f);
    RenderSettings::set_fogEndDistance(20.0f);
    // Both values fail the finite test, so each setter must keep the number stored before the
    // loop, not fall back to the default.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        RenderSettings::set_fogDensity(bad);
        RenderSettings::set_fogStartDistance(bad);
        RenderSettings::set_fogEndDistance(bad);
    }
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 2.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 20.0f);
}

}  // namespace
}  // namespace Engine
