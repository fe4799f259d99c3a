/*
 * Steps the analysis page through simulated frames and checks its labels, statistics, widgets and
 * memory readings. The fixture adds the component, and each test then starts the panel, either
 * hidden or opened through Open. Sampling advances in runs of 30 frames of 1/60 s, which makes 60
 * the expected rate, while memory figures come from a profiler override that is removed after each
 * test.
 */
#include "studio/debug/analysis_provider.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/profiler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/scenes/scene_manager.h"
#include "engine/ui/panel_test_input.h"
#include "studio/debug/debug_test_support.h"
#include "studio/debug/fps_widgets.h"

namespace DebugTest {
namespace {

class AnalysisTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Added before a test calls Start, so the page is already present when the panel starts.
        analysis = object->AddComponent<Dbg::AnalysisProvider>();
    }
    // The override is static state; without this reset one test's memory figures would reach the
    // next.
    void TearDown() override { Engine::Profiler::Override({}); }
    void Open() {
        Start();
        // Start leaves the panel hidden, so a single toggle opens it.
        panel->ToggleDrawing();
        ASSERT_TRUE(panel->IsEnabledPanel());
    }
    // Frames of 1/60 s until the next sample has been taken (0.5 s of game time).
    static void NextSample() {
        // Tied to the default _fpsFrequency of 0.5: 30 / 60 s is one interval, and another default
        // would shift the sample counts in these tests.
        for (int i = 0; i < 30; ++i) Frame();
    }
    std::vector<std::string> FpsLabels() const {
        return {analysis->fpsLabel()->text(), analysis->minLabel()->text(), analysis->maxLabel()->text(),
                analysis->avgLabel()->text()};
    }
    static std::vector<std::string> Texts(Dbg::ExtendedFPSWidget& w) {
        return {w.fpsLabel().text(), w.minLabel().text(), w.maxLabel().text(), w.avgLabel().text()};
    }

    Engine::Ref<Dbg::AnalysisProvider> analysis;
};

TEST_F(AnalysisTest, FirstSampleSetsOnlyTheCurrentRateAndClearStartsOver) {
    Open();
    EXPECT_EQ(FpsLabels(), (std::vector<std::string>{"FPS: ---", "Min: ---", "Max: ---", "AVG: ---"}));
    NextSample();
    EXPECT_EQ(analysis->statistics().currentFPS().Value(), 60);
    EXPECT_EQ(FpsLabels()[0], "FPS: ---") << "the first sample enters no statistics";
    NextSample();
    EXPECT_EQ(FpsLabels(), (std::vector<std::string>{"FPS: 60", "Min: 60", "Max: 60", "AVG: 60"}));

    analysis->ClearFps();
    EXPECT_EQ(FpsLabels(), (std::vector<std::string>{"FPS: ---", "Min: ---", "Max: ---", "AVG: ---"}));
    // -1 stands for a rate not yet measured, which the labels show as dashes.
    EXPECT_EQ(analysis->statistics().currentFPS().Value(), -1);
    NextSample();
    // Clearing starts over completely, so the first sample is left out again and only the second
    // one counts.
    EXPECT_FALSE(analysis->statistics().HasCountedSamples());
    NextSample();
    EXPECT_TRUE(analysis->statistics().HasCountedSamples());
}

TEST_F(AnalysisTest, CountingGoesOnWhileClosedAndPausesWithGameTime) {
    Start();  // hidden at start
    NextSample();
    NextSample();
    EXPECT_TRUE(analysis->statistics().HasCountedSamples());
    EXPECT_EQ(FpsLabels()[0], "FPS: ---") << "labels are written only while the panel is open";
    panel->ToggleDrawing();
    // No frame runs between the toggle and this check, so the text must come from the refresh in
    // FollowPanel and not from a new sample.
    EXPECT_EQ(FpsLabels()[0], "FPS: 60") << "opening the panel refreshes them";

    const auto before = analysis->statistics().cachedFPS().size();
    // At scale 0 the sampling wait makes no progress, however many frames pass, and the single
    // frame at normal speed is too short to complete it.
    Engine::Time::set_timeScale(0.0f);
    for (int i = 0; i < 120; ++i) Frame();
    Engine::Time::set_timeScale(1.0f);
    Frame();
    EXPECT_EQ(analysis->statistics().cachedFPS().size(), before);
}

TEST_F(AnalysisTest, LoadAndUnloadInOneFrameRestartCountingOnceTwoFramesLater) {
    Open();
    NextSample();
    NextSample();
    // Unlike ClearFps, a scene change keeps the samples already counted, so the checks compare
    // against this size.
    const auto counted = analysis->statistics().cachedFPS().size();
    ::Engine::Testing::RaiseAsOwner(Engine::SceneManager::sceneLoaded(),
                                    Engine::SceneRegistry::GetActiveScene(), Engine::LoadSceneMode::Single);
    ::Engine::Testing::RaiseAsOwner(Engine::SceneManager::sceneUnloaded(),
                                    Engine::SceneRegistry::GetActiveScene());
    // The old sample never completes; the new first sample is uncounted, the one after counts.
    NextSample();
    NextSample();
    // Counting resumes two frames after the events, so the new samples fall at about frames 32 and
    // 62. After 60 frames only the first, uncounted one has been taken.
    EXPECT_EQ(analysis->statistics().cachedFPS().size(), counted);
    NextSample();
    // Frame 90 lies past the second sample but before the third at about 92, so exactly one is
    // added.
    EXPECT_EQ(analysis->statistics().cachedFPS().size(), counted + 1);
}

TEST_F(AnalysisTest, WidgetsFollowTheRatesAndLeaveWithTheirChoice) {
    Open();
    auto* widgets = panel->WidgetsContent();
    analysis->ChangeFpsWidget(2);
    auto* extended = dynamic_cast<Dbg::ExtendedFPSWidget*>(analysis->fpsWidget());
    ASSERT_NE(extended, nullptr);
    EXPECT_EQ(extended->parent(), widgets);
    EXPECT_EQ(Texts(*extended), (std::vector<std::string>{"---", "---", "---", "---"}));
    NextSample();
    // One sample sets only the current rate; the minimum, maximum and average still hold their
    // starting values, the largest int and two zeros.
    EXPECT_EQ(Texts(*extended), (std::vector<std::string>{"60", "2147483647", "0", "0"}))
        << "once the current rate exists every value shows";

    analysis->ChangeFpsWidget(1);
    auto* minimal = dynamic_cast<Dbg::MinimalisticFPSWidget*>(analysis->fpsWidget());
    ASSERT_NE(minimal, nullptr);
    // A single child proves that the extended widget left the layer when the minimalistic one
    // came.
    EXPECT_EQ(widgets->children().size(), 1u);
    // No sample was taken since the switch, so a new widget has to show the present value at once.
    EXPECT_EQ(minimal->fpsLabel().text(), "60");
    analysis->ClearFps();
    // No frame has passed either: the widget learns of the clear through the property it follows.
    EXPECT_EQ(minimal->fpsLabel().text(), "---");

    analysis->ChangeFpsWidget(0);
    EXPECT_EQ(analysis->fpsWidget(), nullptr);
    EXPECT_TRUE(widgets->children().empty());
    // 3 is the first index past the valid choices.
    EXPECT_THROW(analysis->ChangeFpsWidget(3), Engine::ArgumentOutOfRangeException);
}

// The widget dropdown in the open panel, through pointer input: a tap opens its menu over the page,
// a tap on a choice puts that widget up, a tap beside the menu closes it unchanged.
TEST_F(AnalysisTest, TapsOnTheWidgetDropdownChooseAWidget) {
    Open();
    Frame();
    const auto dropdowns = panel->Document().QueryAll<Dbg::DropdownField>();
    ASSERT_EQ(dropdowns.size(), 1u);
    auto* dropdown = dropdowns.front();
    const Engine::Rect box = dropdown->layout();
    // The taps below are aimed from this box, so an empty layout would make them meaningless.
    ASSERT_GT(box.height, 0.0f);
    const float x = box.x + box.width / 2;
    Engine::UIElements::Testing::Tap(Engine::UIElements::Testing::At(x, box.y + box.height / 2));
    ASSERT_TRUE(dropdown->isMenuOpen()) << "a tap opens the menu";
    // The third choice ("Extended") lies two item heights below the first, under the field.
    const float item = Dbg::DropdownField::menuItemHeight;
    // Half an item more hits the middle of the row, so the tap lands 2.5 item heights below the
    // field.
    Engine::UIElements::Testing::Tap(
        Engine::UIElements::Testing::At(x, box.y + box.height + 2 * item + item / 2));
    EXPECT_FALSE(dropdown->isMenuOpen());
    EXPECT_NE(dynamic_cast<Dbg::ExtendedFPSWidget*>(analysis->fpsWidget()), nullptr);
    EXPECT_EQ(dropdown->index(), 2);

    Engine::UIElements::Testing::Tap(Engine::UIElements::Testing::At(x, box.y + box.height / 2));
    ASSERT_TRUE(dropdown->isMenuOpen());
    // This fixed height has to stay clear of the open menu, or the tap would make a choice instead
    // of closing it.
    Engine::UIElements::Testing::Tap(Engine::UIElements::Testing::At(x, 1800));
    EXPECT_FALSE(dropdown->isMenuOpen()) << "a tap beside the menu closes it";
    EXPECT_EQ(dropdown->index(), 2);
}

TEST_F(AnalysisTest, MemoryLabelsRefreshWhileOpenAndSmallManagedUseKeepsItsText) {
    // The figures are reserved, allocated, managed heap and managed use. The last is above zero,
    // so the managed heap counts as supported, yet below the 1 MiB its label needs.
    Engine::Profiler::Override(Engine::MemoryFacts{512LL << 20, 200LL << 20, 8LL << 20, 900LL << 10});
    Open();
    ASSERT_TRUE(analysis->IsSupportedMonoMemory());
    // The memory loops wait for the end of a frame before their first reading.
    Frame();
    EXPECT_EQ(analysis->totalMemoryLabel()->text(), "Reserved: 512MB");
    EXPECT_EQ(analysis->usingMemoryLabel()->text(), "Using: 200MB");
    EXPECT_EQ(analysis->totalMonoMemoryLabel()->text(), "Total: 8MB");
    EXPECT_EQ(analysis->usingMonoMemoryLabel()->text(), "Using: ---") << "900 KiB leaves the label";

    Engine::Profiler::Override(Engine::MemoryFacts{512LL << 20, 300LL << 20, 8LL << 20, 3LL << 20});
    // 60 frames fill the default refresh interval of 1 s, and one more leaves room for rounding.
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_EQ(analysis->usingMonoMemoryLabel()->text(), "Using: 3MB");
    EXPECT_EQ(analysis->usingMemoryLabel()->text(), "Using: 300MB");

    panel->ToggleDrawing();
    // The new figures differ from those on display, so a refresh while closed would show up as
    // 1024MB.
    Engine::Profiler::Override(Engine::MemoryFacts{1LL << 30, 1LL << 30, 8LL << 20, 5LL << 20});
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_EQ(analysis->usingMemoryLabel()->text(), "Using: 300MB") << "no refresh while closed";
}

}  // namespace
}  // namespace DebugTest
