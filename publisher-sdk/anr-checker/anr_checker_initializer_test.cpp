/*
 * Checks the start-up step from asset to service: tests write assets through the fixture, run
 * BeforeSceneLoaded, then compare the recording platform with what the SDK container resolves. The
 * platforms are recorders, so no monitor thread runs.
 */
#include "publisher-sdk/anr-checker/anr_checker_initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/run_on_load.h"
#include "publisher-sdk/anr-checker/anr_checker_test_support.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::AnrChecker {
namespace {

using Testing::AnrCheckerFixture;
using ::testing::Contains;
using ::testing::ElementsAre;

class AnrCheckerInitializerTest : public AnrCheckerFixture {
protected:
    // Resolves anew at each call and gives null when nothing is bound, which the disabled case
    // relies on.
    static std::shared_ptr<Core::IAnrChecker> Bound() {
        return Core::Quenlo::ServiceLocator()->Resolve<Core::IAnrChecker>();
    }
};

TEST_F(AnrCheckerInitializerTest, WatchdogIsMadeFromTheSettingsStartedAndBound) {
    struct Case {
        const char* name;
        std::string asset;  // members of the settings asset; none: no asset
        // Kept apart from the members because an asset that sets nothing is a different case from
        // no asset at all.
        bool hasAsset;
        const char* sdkLogLevel;
        AnrCheckerPlatformArguments expected;
    };
    // Expected values follow the field order of AnrCheckerPlatformArguments: interval, timeout,
    // health-check timeout, log level, killing, restart, all threads, stack lines. Info gives log
    // level 0, Warning and Error give 1, so the asset's own _logLevel of 0 comes out as 1. The
    // cases without an asset stand first because Restart keeps the content folder, where a file
    // written by an earlier case would still lie.
    const Case cases[] = {
        {"no asset, SDK logs information", "", false, "Info", {1500, 2000, 800, 0, true, true, false, 3}},
        {"no asset, SDK logs warnings", "", false, "Warning", {1500, 2000, 800, 1, true, true, false, 3}},
        {"asset with its own values",
         R"("_checkerSettings": {"_checkInterval": 500, "_checkTimeout": 700, "_healthCheckTimeout": 100,
            "_useAutoKilling": false, "_useAutoRestart": false, "_logAllThreads": true,
            "_maxLinesNumberForStackTraceCache": 10, "_logLevel": 0})",
         true,
         "Error",
         {500, 700, 100, 1, false, false, true, 10}},
        {"negative stack lines become three",
         R"("_checkerSettings": {"_maxLinesNumberForStackTraceCache": -1})",
         true,
         "Info",
         {1500, 2000, 800, 0, true, true, false, 3}},
        {"asset with nothing set", "", true, "Info", {1500, 2000, 800, 0, true, true, false, 3}},
    };
    for (const Case& c : cases) {
        Restart();
        WriteSdkSettings(c.sdkLogLevel);
        if (c.hasAsset) WriteAnrSettings(c.asset);
        AnrCheckerInitializer::BeforeSceneLoaded();
        ASSERT_EQ(platforms.size(), 1u) << c.name;
        EXPECT_EQ(platforms[0]->arguments, c.expected) << c.name;
        EXPECT_THAT(platforms[0]->calls, ElementsAre("start")) << c.name;
        auto bound = std::dynamic_pointer_cast<AnrChecker>(Bound());
        ASSERT_TRUE(bound) << c.name;
        // The bound service must wrap the very recorder the factory made, so pointers are
        // compared.
        EXPECT_EQ(bound->Platform(), platforms[0]) << c.name;
    }
}

// The early return comes before the checker is constructed, so neither the factory nor the
// container is touched.
TEST_F(AnrCheckerInitializerTest, DisabledAssetStartsAndBindsNothing) {
    WriteAnrSettings(R"("_isEnabled": false)");
    AnrCheckerInitializer::BeforeSceneLoaded();
    EXPECT_TRUE(platforms.empty());
    EXPECT_FALSE(Bound());
    EXPECT_FALSE(AnrChecker::IsInitialized());
}

// The verbosity is not among the platform arguments, so it is checked on the bound service
// instead.
TEST_F(AnrCheckerInitializerTest, VerbosityOfTheAssetReachesTheService) {
    WriteAnrSettings(R"("_checkerSettings": {"_analyticsVerbosityLevel": "All"})");
    AnrCheckerInitializer::BeforeSceneLoaded();
    ASSERT_TRUE(Bound());
    EXPECT_EQ(Bound()->GetEventSettings(), AnrCheckerAnalyticsVerbosityLevel::All);
}

// The second checker is refused before it makes a platform, and the service resolved afterwards
// must still be the first one.
TEST_F(AnrCheckerInitializerTest, SecondStartKeepsTheFirstWatchdog) {
    AnrCheckerInitializer::BeforeSceneLoaded();
    auto first = Bound();
    AnrCheckerInitializer::BeforeSceneLoaded();
    EXPECT_EQ(Bound(), first);
    EXPECT_EQ(platforms.size(), 1u);
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                Contains(testing::HasSubstr("One Anr Checker is already active")));
}

TEST_F(AnrCheckerInitializerTest, RegistersForTheBeforeFirstScenePhase) {
    AnrCheckerInitializer::RegisterRunOnLoad();
    EXPECT_THAT(::Engine::RunOnLoad::Names(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad),
                Contains(AnrCheckerInitializer::RunOnLoadName));
    ::Engine::RunOnLoad::RunPhase(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    // Running the phase proves that the registered callback really binds a checker, not just that
    // its name is listed.
    EXPECT_TRUE(Bound());
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
