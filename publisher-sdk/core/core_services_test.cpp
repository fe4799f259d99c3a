// The small services of the SDK's persistent object and the core settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/screen.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/core_settings.h"
#include "publisher-sdk/core/log_color.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/screen_orientation_service.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Changes only size and orientation and keeps the rest of the current profile. The safe area is
// cleared so that a rectangle made for another size does not stay behind. Callers step a frame
// afterwards to let the change reach the services.
void SetScreen(int width, int height, ::Engine::ScreenOrientation orientation) {
    ::Engine::DeviceProfile profile = ::Engine::Device::profile();
    profile.width = width;
    profile.height = height;
    profile.safeArea.reset();
    profile.orientation = orientation;
    ::Engine::Device::SetProfile(profile);
}

TEST(ScreenOrientationServiceTest, ReportsPlatformOrientationAndSizeChangesOnce) {
    // The portrait screen is in place for a frame before the service is resolved, so the later
    // landscape switch is the first change the handlers can see.
    SetScreen(1080, 1920, ::Engine::ScreenOrientation::Portrait);
    ::Engine::Step(0.02);
    Quenlo::Instance();
    auto service = Quenlo::ServiceLocator()->Resolve<IScreenOrientationService>();
    ASSERT_TRUE(service);
    // All four handlers write to one list, which lets the test check the order between different
    // events as well as their number.
    std::vector<std::string> events;
    service->OnOrientationChanged().Add(
        [&](Orientation o) { events.push_back("orientation " + ToString(o)); });
    service->OnPlatformOrientationChanged().Add(
        [&](::Engine::ScreenOrientation) { events.push_back("platform"); });
    service->OnScreenSizeChanged().Add(
        [&](::Engine::Vector2 s) { events.push_back(::Engine::Format("size {0}x{1}", s.x, s.y)); });
    service->AspectChanged().Add([&](float a) { events.push_back(::Engine::Format("aspect {0}", a)); });
    ::Engine::Step(0.02);
    // A frame without a change raises nothing, and subscribing does not replay the current state.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(service->CurrentOrientation(), Orientation::Portrait);

    SetScreen(1920, 1080, ::Engine::ScreenOrientation::LandscapeLeft);
    ::Engine::Step(0.02);
    // ElementsAre is strict about order: platform orientation first, then the SDK's own
    // orientation, then size and aspect.
    EXPECT_THAT(events, ElementsAre("platform", "orientation Landscape", "size 1920x1080",
                                    ::Engine::Format("aspect {0}", 1920.0f / 1080.0f)));
    // Cleared so that the next check sees only events of the second change.
    events.clear();
    SetScreen(1600, 900, ::Engine::ScreenOrientation::LandscapeLeft);  // same orientation, new size
    ::Engine::StepFrames(2, 0.02);
    // Two frames were stepped but each event appears once, so a change is reported when it happens
    // and not on every frame after it. The unchanged orientation stays silent.
    EXPECT_THAT(events, ElementsAre("size 1600x900", ::Engine::Format("aspect {0}", 1600.0f / 900.0f)));
}

TEST(LogColorTest, HexOfTheRgbBytes) {
    // Half of 255 is 127.5, which must round up to 128, hex 80. The alpha of 0.2 leaves no trace
    // in the text.
    EXPECT_EQ(LogColor::ColorToHex(::Engine::Color(1.0f, 0.5f, 0.0f, 0.2f)), "#FF8000");
    EXPECT_EQ(LogColor::ColorToHex(::Engine::Color(0.0f, 0.0f, 0.0f)), "#000000");
}

TEST(AppNativePauseUtilityTest, OnlyAChangeIsReported) {
    ::Engine::Debug::ClearCaptured();
    // The pause state is already false here, so of the three calls only the second is a change and
    // logs.
    AppNativePauseUtility::SetNativePause(false);
    AppNativePauseUtility::SetNativePause(true);
    AppNativePauseUtility::SetNativePause(true);
    EXPECT_TRUE(AppNativePauseUtility::IsNativePaused());
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: Native pausing on Android not implemented"));
}

TEST(MainThreadDispatcherTest, ActionsFromAnotherThreadRunAtTheNextFrame) {
    Quenlo::Instance();
    auto dispatcher = Quenlo::ServiceLocator()->Resolve<MainThreadDispatcher>();
    ASSERT_TRUE(dispatcher);
    std::vector<int> ran;
    std::thread worker([&] {
        dispatcher->Enqueue([&] { ran.push_back(1); });
        dispatcher->Enqueue([&] { ran.push_back(2); });
    });
    // Joining first guarantees that both actions are queued and that no other thread touches the
    // vector. The empty list then proves that Enqueue does not run an action on the calling
    // thread.
    worker.join();
    EXPECT_THAT(ran, IsEmpty());
    ::Engine::Step(0.02);
    // Both actions run within a single frame, in the order they were queued.
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST(CoreSettingsTest, DebugSwitchAnnouncesOnlyChanges) {
    CoreSettings settings;
    std::vector<bool> seen;
    CoreSettings::OnDebugAvailabilityStatusChanged().Add([&](bool on) { seen.push_back(on); });
    // Equal to the default value, so nothing is announced.
    settings.set_IsDebugEnabled(false);
    settings.set_IsDebugEnabled(true);
    settings.set_IsDebugEnabled(true);
    settings.set_IsDebugEnabled(false);
    // Four calls make two changes: off to on, and on to off.
    EXPECT_THAT(seen, ElementsAre(true, false));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
