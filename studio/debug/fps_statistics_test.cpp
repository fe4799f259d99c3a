/*
 * Checks the rate figures with plain numbers and no running engine: rounding, the uncounted first
 * sample, the moving average, the reset and the texts shown to the user.
 */
#include "studio/debug/fps_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/enum_type.h"

namespace Tarnwick::Core::Runtime::Debugging {
namespace {

// 30 / 0.4 gives 75. The halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Zero
// seconds gives 0 instead of a division result.
TEST(FpsStatistics, SamplesUseRealTimeAndRoundHalfToEven) {
    struct Case {
        int frames;
        float seconds;
        int fps;
    };
    const std::vector<Case> cases = {
        {59, 1.0f, 59}, {30, 0.4f, 75}, {5, 2.0f, 2}, {7, 2.0f, 4}, {1, 0.0f, 0}, {0, 0.5f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FpsStatistics::SampleFps(c.frames, c.seconds), c.fps) << c.frames;
}

TEST(FpsStatistics, FirstSampleOnlySetsCurrentThenAverageCoversTheLastThirty) {
    FpsStatistics stats;
    EXPECT_EQ(stats.LabelText("Min", stats.minFPS().Value()), "Min: ---");
    EXPECT_FALSE(stats.AddSample(10));
    EXPECT_EQ(stats.currentFPS().Value(), 10);
    EXPECT_EQ(stats.minFPS().Value(), FpsStatistics::StartMin);
    EXPECT_EQ(stats.maxFPS().Value(), 0);
    EXPECT_EQ(stats.averageFPS().Value(), 0);
    EXPECT_EQ(stats.LabelText("FPS", stats.currentFPS().Value()), "FPS: ---");

    // 31 counted samples: 1000 first, then thirty of 30..59.
    EXPECT_TRUE(stats.AddSample(1000));
    // The window holds 30 samples. 1000 and the values 30 to 58 fill it, and adding 59 pushes 1000
    // out, leaving a sum of 1335.
    for (int fps = 30; fps < 60; ++fps) stats.AddSample(fps);
    EXPECT_EQ(stats.cachedFPS().size(), 30u);
    EXPECT_EQ(stats.averageFPS().Value(), (30 + 59) * 30 / 2 / 30);  // 44.5 cut to 44
    EXPECT_EQ(stats.maxFPS().Value(), 1000) << "extremes cover every counted sample";
    EXPECT_EQ(stats.minFPS().Value(), 30);
    EXPECT_EQ(stats.LabelText("AVG", stats.averageFPS().Value()), "AVG: 44");
}

TEST(FpsStatistics, ClearRestoresStartValuesAndSkipsTheNextSample) {
    FpsStatistics stats(3);
    std::vector<int> seen;
    stats.currentFPS().ValueChanged().Add([&](const int&, const int& v) { seen.push_back(v); });
    stats.AddSample(50);
    stats.AddSample(60);
    stats.Clear();
    EXPECT_EQ(stats.currentFPS().Value(), -1);
    EXPECT_EQ(stats.minFPS().Value(), FpsStatistics::StartMin);
    EXPECT_EQ(stats.averageFPS().Value(), 0);
    EXPECT_TRUE(stats.cachedFPS().empty());
    // 40 is the first sample after Clear, so it stays out of the average, which is therefore 20
    // and not 30.
    EXPECT_FALSE(stats.AddSample(40));
    EXPECT_TRUE(stats.AddSample(20));
    EXPECT_EQ(stats.averageFPS().Value(), 20);
    // The listener also hears the -1 set by Clear and the uncounted 40, because the current rate
    // changes on every one of these calls.
    EXPECT_EQ(seen, (std::vector<int>{50, 60, -1, 40, 20}));
}

TEST(FpsStatistics, WidgetTextFollowsTheCurrentRateAndMebibytesCutFractions) {
    // The first argument alone decides whether dashes appear, which keeps the start value of the
    // minimum off the screen. A rate of 0 is a real reading, so the value is shown.
    EXPECT_EQ(FpsStatistics::WidgetText(-1, 2147483647), "---");
    EXPECT_EQ(FpsStatistics::WidgetText(-1, 0), "---");
    EXPECT_EQ(FpsStatistics::WidgetText(0, 55), "55");
    EXPECT_EQ(WholeMebibytes(900 * 1024), 0);
    // One byte short of 4 MiB: the shift leaves 4095 KiB, and dividing by 1024 cuts that to 3.
    EXPECT_EQ(WholeMebibytes(3 * 1048576 + 1048575), 3);
    EXPECT_EQ(::Engine::Enum::GetNames<FpsWidgetType>(),
              (std::vector<std::string>{"Disable", "Minimalistic", "Extended"}));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Debugging
