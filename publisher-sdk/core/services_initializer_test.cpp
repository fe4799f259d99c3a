/*
 * Drives the services initializer with fake services whose reports the tests send by hand, and
 * then checks the observer that times such services. Starts, hooks and results all go into one
 * shared journal, so a single list comparison proves their relative order. Frames advance only
 * when a test steps the engine, which makes the one-frame gap between starts visible.
 */
#include "publisher-sdk/core/services_initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/logger.h"
#include "publisher-sdk/core/sdk_test_modules.h"

namespace QuenloSDK::Module::Core {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes both hooks to the journal that also receives the "result" entries, so their order around
// the event can be checked.
class RecordingInitializer final : public ServicesInitializer {
protected:
    void BeforeInitializationCallback(InitializationStatus s) override {
        Journal().push_back("before " + ::Engine::Enum::ToString(s));
    }
    void AfterInitializationCallback(InitializationStatus s) override {
        Journal().push_back("after " + ::Engine::Enum::ToString(s));
    }
};

class ServicesInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        ::Engine::Debug::ClearCaptured();
        // The journal is static and cleared above, while this subscription belongs to the new
        // initializer of the current test.
        initializer.OnInitialized().Add(
            [](InitializationStatus s) { Journal().push_back("result " + ::Engine::Enum::ToString(s)); });
    }
    ::Engine::RoutineHandle Start(std::vector<std::shared_ptr<IInitializable>> services,
                                  bool tracking = false) {
        // The routine runs up to its first wait inside this call, so the first service has already
        // started when Start returns.
        return ::Engine::RoutineScheduler::StartDetached(
            initializer.Initialize(std::move(services), tracking));
    }
    RecordingInitializer initializer;
};

TEST_F(ServicesInitializerTest, ServicesStartByDescendingPriorityThenNameOneFrameApart) {
    auto gamma = std::make_shared<GammaService>(5);
    auto beta = std::make_shared<BetaService>(1);
    auto alpha = std::make_shared<AlphaService>(1);
    // Gamma goes first with priority 5. Alpha and Beta tie at 1 and are ordered by name, although
    // Beta was passed first.
    auto handle = Start({beta, gamma, alpha, beta}, true);  // a repeated service starts once
    EXPECT_THAT(Journal(), ElementsAre("init GammaService tracked"));
    ::Engine::Step(0.02);
    EXPECT_THAT(Journal(), ElementsAre("init GammaService tracked", "init AlphaService tracked"));
    ::Engine::Step(0.02);
    EXPECT_THAT(Journal(), ElementsAre("init GammaService tracked", "init AlphaService tracked",
                                       "init BetaService tracked"));
    EXPECT_FALSE(handle.IsRunning());  // ends after the last start, without waiting for results
    EXPECT_FALSE(initializer.IsInitialized());
}

TEST_F(ServicesInitializerTest, OneFailureAmongSuccessesGivesFailedAndKeepsTheSuccessfulAvailable) {
    auto alpha = std::make_shared<AlphaService>();
    auto beta = std::make_shared<BetaService>();
    auto gamma = std::make_shared<GammaService>();
    Start({alpha, beta, gamma});
    ::Engine::StepFrames(3, 0.02);
    // Drops the "init" entries, so the checks below see only what the reports cause.
    Journal().clear();
    alpha->Report(InitializationStatus::Success);
    beta->Report(InitializationStatus::Failed);
    // Two of three have reported, one of them a failure, and still nothing is announced: a failure
    // does not end the pass early.
    EXPECT_THAT(Journal(), IsEmpty());
    gamma->Report(InitializationStatus::Success);
    EXPECT_THAT(Journal(), ElementsAre("before Failed", "result Failed", "after Failed"));
    EXPECT_TRUE(initializer.IsInitialized());
    // The order is that of the reports, and Beta is missing because it failed.
    EXPECT_THAT(initializer.AvailableServices(), ElementsAre(alpha, gamma));
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: Service BetaService initialized with status Failed"));
    // Gamma is already available and no longer awaited, so this report changes neither list. The
    // size of 3 is the before, result and after entries from above.
    gamma->Report(InitializationStatus::Success);  // the pass is over: no second result
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(ServicesInitializerTest, ASuccessReportedDuringItsStartIsCounted) {
    auto alpha = std::make_shared<AlphaService>();
    // Makes Alpha report from within its own Initialize call, before Beta has been started.
    alpha->OnServiceInitializationStart().Add(
        [&](IInitializable&) { alpha->Report(InitializationStatus::Success); });
    auto beta = std::make_shared<BetaService>();
    Start({alpha, beta});
    EXPECT_FALSE(initializer.IsInitialized());  // beta is still out
    ::Engine::Step(0.02);
    beta->Report(InitializationStatus::Success);
    // Alpha's early success is remembered without ending the pass; the result follows only after
    // Beta's report.
    EXPECT_THAT(Journal(), ElementsAre("init AlphaService", "init BetaService", "before Success",
                                       "result Success", "after Success"));
}

TEST_F(ServicesInitializerTest, NoServicesReportsNoneAtOnceWithoutTheAfterHook) {
    Start({});
    // An empty list takes a separate path that raises the event directly, so no "after" entry
    // appears.
    EXPECT_THAT(Journal(), ElementsAre("before None", "result None"));
    EXPECT_TRUE(initializer.IsInitialized());
}

TEST_F(ServicesInitializerTest, ServicesMayOutliveTheirInitializer) {
    auto alpha = std::make_shared<AlphaService>();
    {
        // With a single service the routine never waits for a frame, so it has ended before this
        // object is destroyed at the end of the block.
        RecordingInitializer shortLived;
        ::Engine::RoutineScheduler::StartDetached(shortLived.Initialize({alpha}, false));
    }
    // The destructor has removed its handler, so the report that follows reaches nobody.
    EXPECT_EQ(alpha->OnServiceInitialized().Count(), 0u);
    EXPECT_NO_FATAL_FAILURE(alpha->Report(InitializationStatus::Success));
}

TEST(InitObserverTest, ServiceTimesAreRecordedFromStartToTheFirstFinalResult) {
    ::Engine::Debug::ClearCaptured();
    InitObserver observer(std::make_shared<Logger>(LogLevel::Info));
    observer.InitStarted();
    auto alpha = std::make_shared<AlphaService>();
    observer.SubscribeToInitializer(*alpha, ModuleType::Analytics, "Alpha");
    // A repeated subscription is ignored: the single record below keeps the first name, "Alpha".
    observer.SubscribeToInitializer(*alpha, ModuleType::Analytics, "Alpha again");  // once per service
    alpha->Initialize(false);
    ::Engine::Step(0.25);
    alpha->Report(InitializationStatus::None);  // not a result
    // Warning counts as a final result and closes the record, while the None before it did not.
    // The Success after it adds no second record.
    alpha->Report(InitializationStatus::Warning);
    alpha->Report(InitializationStatus::Success);  // no longer listened to
    const auto& records = observer.ModuleInfos().at(ModuleType::Analytics).Records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Name, "Alpha");
    EXPECT_FALSE(records[0].IsUserDependent);
    EXPECT_GT(records[0].Time, 0.0f);

    std::optional<QuenloInitInfo> ready;
    observer.OnInitDataReady().Add([&](const QuenloInitInfo& info) { ready = info; });
    // Adds a unit by hand and marks it as user dependent. It becomes Records[1], the only record
    // that UserDependentTime sums up here.
    observer.SetModuleUnitInitTime(ModuleType::Analytics, "consent", 0.0f, true);
    const float total = observer.InitCompleted();
    // InitCompleted raises the event before it returns, so the data is already there, with the
    // same total as the return value.
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->InitTime, total);
    EXPECT_EQ(ready->ModuleInfos.at(ModuleType::Analytics).UserDependentTime(),
              ready->ModuleInfos.at(ModuleType::Analytics).Records[1].Time);
    const auto logs = ::Engine::Debug::CapturedMessages(::Engine::LogType::Log);
    EXPECT_EQ(logs.front(), "Quenlo:I: Start QuenloSDK initialization");
    EXPECT_EQ(logs.back(), ::Engine::Format("Quenlo:I: QuenloSDK initialization time {0}", total));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
