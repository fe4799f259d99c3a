/*
 * Exercises module startup through a real service locator, with test modules that write their
 * steps to a shared journal. The fixture installs a logger and the modules initializer, each test
 * adds its own modules, and RunAll steps engine frames until the startup routine ends. Results are
 * read from the journal, the raised events and the captured log, so the journal and log are
 * emptied before each test.
 */
#include "publisher-sdk/core/modules_initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/core_installers.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/logger.h"
#include "publisher-sdk/core/sdk_test_modules.h"
#include "publisher-sdk/core/service_locator.h"

namespace QuenloSDK::Module::Core {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Locator = DependencyInjection::Implementation::ServiceLocator;

// Each test gets a fresh locator, but Journal() and the captured log outlive the fixture, hence
// the clearing in SetUp.
class ModulesInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        ::Engine::Debug::ClearCaptured();
        locator.AddInstaller(
            std::make_shared<LoggerInstaller>(nullptr, std::make_shared<Logger>(LogLevel::Info)));
        locator.AddInstaller(std::make_shared<ModulesInitializerInstaller>());
    }
    // Runs InitializeAllModules to its end, stepping frames.
    void RunAll() {
        // Tests that call ProcessInstallers themselves reach it a second time here; the journals
        // expected afterwards hold no further install entries.
        locator.ProcessInstallers();
        ASSERT_TRUE(Modules());
        auto handle = ::Engine::RoutineScheduler::StartDetached(Modules()->InitializeAllModules());
        // At most 50 frames of 0.02, one second of engine time, so a routine that never ends fails
        // the assertion below and does not hang the run.
        for (int i = 0; i < 50 && handle.IsRunning(); ++i) ::Engine::Step(0.02);
        ASSERT_FALSE(handle.IsRunning());
    }
    std::shared_ptr<IModulesInitializer> Modules() { return locator.Resolve<IModulesInitializer>(); }
    static std::vector<std::string> Errors() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    }
    Locator locator;
};

// Covers the order of starts, the order of the two events after each module, and the late
// PostInitialize round.
TEST_F(ModulesInitializerTest, ModulesStartOneAfterAnotherInTypeOrderWithProgressAndEvents) {
    // Added in reverse order, and a declining module among them.
    locator.AddInstaller(std::make_shared<AdvertisingModule>(2));
    locator.AddInstaller(std::make_shared<RemoteConfigModule>(1));
    locator.AddInstaller(std::make_shared<DecliningModule>());
    locator.AddInstaller(std::make_shared<AnalyticsModule>(1));
    locator.AddInstaller(std::make_shared<PrivacyModule>(3));
    locator.ProcessInstallers();
    // Installation follows the order of adding, unlike the starts below, and the declining module
    // leaves no entry.
    EXPECT_THAT(Journal(), ElementsAre("install Advertising", "install RemoteConfig", "install Analytics",
                                       "install PrivacyPolicy"));
    Journal().clear();

    auto modules = Modules();
    modules->ModuleInitializationProgress().Add(
        [](float p) { Journal().push_back(::Engine::Format("progress {0}", p)); });
    modules->OnModuleInitialized().Add(
        [](ModuleType t) { Journal().push_back("done " + ::Engine::Enum::ToString(t)); });
    RunAll();
    // Four registered modules make the step 1/4, so the declining one is not counted. Progress
    // comes before "done" because it is raised first. The value 1 appears twice: once as 4 x 0.25
    // after Advertising and once from the closing raise.
    EXPECT_THAT(
        Journal(),
        ElementsAre("start PrivacyPolicy", "end PrivacyPolicy", "progress 0.25", "done PrivacyPolicy",
                    "start Analytics", "end Analytics", "progress 0.5", "done Analytics",
                    "start RemoteConfig", "end RemoteConfig", "progress 0.75", "done RemoteConfig",
                    "start Advertising", "end Advertising", "progress 1", "done Advertising", "progress 1",
                    "post PrivacyPolicy", "post Analytics", "post RemoteConfig", "post Advertising"));
    EXPECT_TRUE(modules->IsModuleInitialized(ModuleType::Analytics));
    // Att was never added, so the lookup finds nothing and answers false.
    EXPECT_FALSE(modules->IsModuleInitialized(ModuleType::Att));
}

// Two modules give a step of 0.5, and only Analytics adds it, so the closing raise has to jump
// from 0.5 to 1.
TEST_F(ModulesInitializerTest, AStartedModuleIsSkippedButCountsInTheStep) {
    auto started = std::make_shared<PrivacyModule>(0);
    locator.AddInstaller(started);
    locator.AddInstaller(std::make_shared<AnalyticsModule>(0));
    locator.ProcessInstallers();
    auto pre = ::Engine::RoutineScheduler::StartDetached(started->Initialize());
    // The module has to be finished before RunAll, without a frame step, or the pass would start
    // it again.
    ASSERT_TRUE(started->IsInitialized());
    Journal().clear();
    Modules()->ModuleInitializationProgress().Add(
        [](float p) { Journal().push_back(::Engine::Format("progress {0}", p)); });
    RunAll();
    // PrivacyPolicy has no start entry here but still takes part in the PostInitialize round.
    EXPECT_THAT(Journal(), ElementsAre("start Analytics", "end Analytics", "progress 0.5", "progress 1",
                                       "post PrivacyPolicy", "post Analytics"));
}

// Triggers the three refusals of AddInitializer in turn: null, duplicate type, and a call after
// the pass.
TEST_F(ModulesInitializerTest, RefusedInitializersAreLogged) {
    locator.ProcessInstallers();
    auto modules = Modules();
    EXPECT_FALSE(modules->AddInitializer(nullptr));
    EXPECT_TRUE(modules->AddInitializer(std::make_shared<AnalyticsModule>()));
    EXPECT_FALSE(modules->AddInitializer(std::make_shared<AnalyticsModule>()));
    RunAll();
    // PrivacyPolicy is a type not yet registered, so only the completed pass can be the ground for
    // refusal.
    EXPECT_FALSE(modules->AddInitializer(std::make_shared<PrivacyModule>()));
    EXPECT_THAT(
        Errors(),
        ElementsAre("Quenlo:E: Initializer cannot be null.", "Quenlo:E: Analytics initializer already added!",
                    "Quenlo:E: Cannot add module initializer, when modules already initialized."));
}

TEST_F(ModulesInitializerTest, NoModulesStillReportsFullProgressAndASecondPassDoesNothing) {
    locator.ProcessInstallers();
    std::vector<float> progress;
    Modules()->ModuleInitializationProgress().Add([&](float p) { progress.push_back(p); });
    RunAll();
    // The second routine returns at its first check, so it ends without raising anything.
    RunAll();
    // With an empty map the loop body never runs; the single entry is the closing raise of the
    // first pass.
    EXPECT_THAT(progress, ElementsAre(1.0f));
}

// The initializer resolves IInitObserver when its pass begins, so the observer has to be bound
// before RunAll.
TEST_F(ModulesInitializerTest, ModuleTimesGoToTheObserver) {
    auto observer = std::make_shared<InitObserver>(std::make_shared<Logger>(LogLevel::Info));
    locator.Bind<IInitObserver>()->FromInstance(observer);
    observer->InitStarted();
    locator.AddInstaller(std::make_shared<AnalyticsModule>(2));
    locator.ProcessInstallers();
    RunAll();
    ASSERT_EQ(observer->ModuleInfos().count(ModuleType::Analytics), 1u);
    const ModuleInfo& info = observer->ModuleInfos().at(ModuleType::Analytics);
    // The observer's name for the entry is the enum text with "Module" appended.
    EXPECT_EQ(info.Name, "AnalyticsModule");
    EXPECT_GT(info.InitTime, 0.0f);
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Log),
                testing::Contains(HasSubstr("Quenlo:I: AnalyticsModule Initialization time: (+")));
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
