/*
 * Drives the SDK's static root through its whole start: a settings asset in a temporary content
 * folder, a first use of the container or instance, then simulated frames until the root reports
 * itself initialised. Tests compare what happened with exact lists, taken from a journal shared by
 * the root's event handlers and the fake modules, and from the captured log messages. Bindings,
 * installers, handlers and stored overrides have to be in place before the first use or start that
 * reads them, so the order of lines inside a test matters.
 */
#include "publisher-sdk/core/quenlo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/text/format.h"
#include "engine/core/url_opener.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/app_events_dispatcher.h"
#include "publisher-sdk/core/data_migration.h"
#include "publisher-sdk/core/object_binding.h"
#include "publisher-sdk/core/quenlo_bootstrap.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/core/sdk_test_modules.h"

namespace QuenloSDK::Module::Core {
namespace {

using namespace Testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Each test gets its own content and data folders, and starts with an empty journal and no
// captured messages, so the exact lists hold only its own entries.
class QuenloTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        Journal().clear();
        // Written before any use of the root, because a settings asset that has been found is
        // cached. Info and the disabled advertising differ from what a test sees without the
        // asset, which proves the file was read.
        WriteSettings(R"({"$type": "QuenloSDK.Module.Core.Settings",
                          "_coreSettings": {"_isAdvertisingEnabled": false},
                          "_loggingSettings": {"_releaseBuildLogLevel": "Info"}})");
    }
    // Runs before the fixture's members are destroyed, so the data directory is switched away
    // while _data still exists.
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    void WriteSettings(const std::string& json) {
        ::Engine::Testing::WriteFile(_content / "resources/QuenloSDKSettings.asset.json", json);
    }
    static std::vector<std::string> Warnings() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Warning);
    }
    // Searches the persistent scene instead of asking Quenlo::Instance(), which would create the
    // very object being looked for.
    static bool HasRootObject() {
        for (const auto& go : ::Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            if (go->name() == Quenlo::RootObjectName) return true;
        return false;
    }
    // Records the root's events in the journal.
    static void Listen() {
        Quenlo::OnInitializationStarted().Add([] { Journal().push_back("started"); });
        Quenlo::InitializationProgress().Add(
            [](float p) { Journal().push_back(::Engine::Format("progress {0}", p)); });
        Quenlo::ModuleInitialized().Add(
            [](ModuleType t) { Journal().push_back("module " + ::Engine::Enum::ToString(t)); });
        Quenlo::OnInitialized().Add([] { Journal().push_back("initialized"); });
    }
    // Steps at most 50 frames of 0.02 s, one simulated second. The assertion only leaves this
    // helper when it fails; the calling test goes on.
    static void StepUntilInitialized() {
        for (int i = 0; i < 50 && !Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
        ASSERT_TRUE(Quenlo::IsInitialized());
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
};

TEST_F(QuenloTest, ContainerMadeBeforeTheInstanceAlreadyHoldsLoggerAndSettings) {
    // Only the container is asked for here, so the checks below show what exists before any
    // instance does.
    auto locator = Quenlo::ServiceLocator();
    ASSERT_TRUE(locator);
    EXPECT_EQ(locator->Resolve<ILogger>(), Quenlo::Logger());
    EXPECT_EQ(Quenlo::Logger()->GetLogLevel(), LogLevel::Info);
    ASSERT_TRUE(locator->Resolve<LoggingSettings>());
    ASSERT_TRUE(locator->Resolve<CoreSettings>());
    EXPECT_FALSE(locator->Resolve<CoreSettings>()->IsAdvertisingEnabled());
    // One side is a shared_ptr and the other an engine Ref, so the raw pointers are compared: both
    // must lead to the same asset.
    EXPECT_EQ(locator->Resolve<Settings>().get(), Quenlo::Settings().Get());
    EXPECT_FALSE(locator->Resolve<IModulesInitializer>());  // bound in the ordered pass
    EXPECT_FALSE(Quenlo::IsInitialized());
    EXPECT_FALSE(HasRootObject());
}

TEST_F(QuenloTest, InstanceLivesOnThePersistentObjectWithItsServices) {
    int created = 0;
    // Added before the first Instance() call, since that call creates the instance and raises the
    // event; the second call must leave the count at 1.
    Quenlo::OnInstanceCreated().Add([&] { ++created; });
    auto instance = Quenlo::Instance();
    EXPECT_EQ(Quenlo::Instance(), instance);
    EXPECT_EQ(created, 1);
    ASSERT_TRUE(instance->RootObject());
    EXPECT_EQ(instance->RootObject()->scene(), ::Engine::SceneRegistry::PersistentScene());
    auto locator = Quenlo::ServiceLocator();
    EXPECT_EQ(locator->Resolve<Quenlo>(), instance);
    // The cast to the interface makes both sides the same pointer type; RoutineRunner has two
    // bases, so the interface part may lie at another address than the component.
    EXPECT_EQ(locator->Resolve<IRoutineRunner>().get(),
              static_cast<IRoutineRunner*>(instance->RootObject()->GetComponent<RoutineRunner>().Get()));
    EXPECT_TRUE(locator->Resolve<IAppEventsDispatcher>());
    EXPECT_TRUE(locator->Resolve<IInitObserver>());
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Log),
                Contains("Quenlo:I: Start QuenloSDK initialization"));

    // A destroyed component resolves to none instead of a dangling object.
    ::Engine::Object::DestroyImmediate(instance->RootObject()->GetComponent<RoutineRunner>());
    EXPECT_FALSE(locator->Resolve<IRoutineRunner>());
}

TEST_F(QuenloTest, StartWithoutModulesReportsProgressAndFiresOnce) {
    Listen();
    Quenlo::Initialize();
    StepUntilInitialized();
    // With no modules the progress goes from the fixed 0.1 straight to 1. The list is exact, so an
    // extra, missing or reordered event fails the test.
    EXPECT_THAT(Journal(), ElementsAre("started", "progress 0.1", "progress 1", "progress 1", "initialized"));
    EXPECT_EQ(Quenlo::CurrentInitializationProgress(), 1.0f);
    EXPECT_TRUE(Quenlo::OnInitialized().IsEmpty());  // one-shot: cleared after firing
    // Nothing was bound for saving data, so the start supplied the preferences-based saver itself.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<PreferencesDataSaver>(Quenlo::ServiceLocator()->Resolve<IDataSaver>()));
    EXPECT_TRUE(Quenlo::ServiceLocator()->Resolve<IDataServiceMigration>());

    Quenlo::Initialize();
    // The single entry also proves that the first start logged no warning.
    EXPECT_THAT(Warnings(), ElementsAre("Quenlo:W: Quenlo already initialized"));
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Log),
                Contains(testing::StartsWith("Quenlo:I: QuenloSDK initialization time ")));
}

TEST_F(QuenloTest, ModulesStartInTypeOrderWithRootProgressAndOnlyEarlyModuleListeners) {
    auto locator = Quenlo::ServiceLocator();
    // Advertising is added first although PrivacyPolicy starts first, so the journal can tell the
    // order of adding from the order of types.
    locator->AddInstaller(std::make_shared<AdvertisingModule>(2));
    locator->AddInstaller(std::make_shared<PrivacyModule>(1));
    Listen();
    // Added once the modules have started: never called.
    Quenlo::ModuleInitialized().Add([](ModuleType) {
        // Listen() added one handler and this is the second, so the count is 2 on the first module
        // and the late listener goes in as the third. On the second module the count is 3 and
        // nothing more is added.
        if (Quenlo::ModuleInitialized().Count() < 3)
            Quenlo::ModuleInitialized().Add([](ModuleType) { Journal().push_back("late listener"); });
    });
    Quenlo::Initialize();
    StepUntilInitialized();
    // Installing follows the order of adding and happens only after "started"; starting follows
    // ModuleType. The 0.9 left after 0.1 is shared by two modules: 0.1 + 0.45 = 0.55, then 1. Each
    // module's progress comes before its event, and the post steps wait until both modules have
    // ended.
    EXPECT_THAT(
        Journal(),
        ElementsAre("started", "install Advertising", "install PrivacyPolicy", "progress 0.1",
                    "start PrivacyPolicy", "end PrivacyPolicy", "progress 0.55", "module PrivacyPolicy",
                    "start Advertising", "end Advertising", "progress 1", "module Advertising", "progress 1",
                    "post PrivacyPolicy", "post Advertising", "progress 1", "initialized"));
}

TEST_F(QuenloTest, InvokeAfterInitializeRunsOnceEitherWay) {
    int early = 0, late = 0;
    Quenlo::InvokeAfterInitialize([&] {
        EXPECT_TRUE(Quenlo::IsInitialized());
        ++early;
    });
    Quenlo::Initialize();
    // Initialize() only sets the start going; the action has to wait for later frames.
    EXPECT_EQ(early, 0);
    StepUntilInitialized();
    ::Engine::StepFrames(2, 0.02);
    // Two more frames have passed since the start ended, so a repeated call would show here.
    EXPECT_EQ(early, 1);
    Quenlo::InvokeAfterInitialize([&] { ++late; });
    // No frame is stepped in between: once initialised, the action runs inside the call itself.
    EXPECT_EQ(late, 1);
}

TEST_F(QuenloTest, SecondStartWhileRunningWarnsAndEndsWithTheFirst) {
    Quenlo::ServiceLocator()->AddInstaller(std::make_shared<AnalyticsModule>(3));
    Quenlo::Initialize();
    // The warning is expected before any frame is stepped, so the second routine must run up to
    // its first wait as soon as it is started.
    auto second = ::Engine::RoutineScheduler::StartDetached(Quenlo::InitializeEnumerator());
    EXPECT_THAT(Warnings(), ElementsAre("Quenlo:W: Quenlo initialization has already begun"));
    EXPECT_TRUE(second.IsRunning());
    StepUntilInitialized();
    ::Engine::Step(0.02);
    // One extra frame lets the second routine notice that the first has ended.
    EXPECT_FALSE(second.IsRunning());
    // The second caller waited for the first start and did not start the module again.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "start Analytics"), 1);
}

TEST_F(QuenloTest, WithoutAWebPresenterTheNativeOneOpensTheBrowser) {
    Quenlo::Initialize();
    StepUntilInitialized();
    auto presenter = Quenlo::WebPresenter();
    ASSERT_TRUE(presenter);
    // The start put the native presenter on the root object because none was bound.
    EXPECT_TRUE(Quenlo::Instance()->RootObject()->GetComponent<NativeWebPresenter>());
    presenter->Show("https://example.org/terms");
    EXPECT_THAT(::Engine::UrlOpener::OpenedUrls(), ElementsAre("https://example.org/terms"));
}

TEST_F(QuenloTest, ABoundWebPresenterIsKept) {
    Quenlo::Instance();
    // The presenter sits on an object of its own, so a native one found on the root object below
    // could only have been added by the start.
    auto go = ::Engine::GameObject::Create("web");
    auto presenter = go->AddComponent<NativeWebPresenter>();
    Quenlo::ServiceLocator()->Bind<IWebPresenter>()->FromMethod(LiveObject<IWebPresenter>(presenter));
    Quenlo::Initialize();
    StepUntilInitialized();
    EXPECT_EQ(Quenlo::WebPresenter().get(), static_cast<IWebPresenter*>(presenter.Get()));
    EXPECT_FALSE(Quenlo::Instance()->RootObject()->GetComponent<NativeWebPresenter>());
}

TEST_F(QuenloTest, ABoundDataSaverIsKept) {
    // This has the same class as the default saver, so only the pointer comparison below can show
    // that it was not replaced.
    auto own = std::make_shared<PreferencesDataSaver>();
    Quenlo::ServiceLocator()->Bind<IDataSaver>()->FromInstance(own);
    Quenlo::Initialize();
    StepUntilInitialized();
    EXPECT_EQ(Quenlo::ServiceLocator()->Resolve<IDataSaver>(), own);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(QuenloTest, InitializeEnumeratorRunsTheWholeStartForItsCaller) {
    Listen();
    auto handle = ::Engine::RoutineScheduler::StartDetached(Quenlo::InitializeEnumerator());
    StepUntilInitialized();
    // The caller's routine has already ended in the frame in which the root became initialised.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(Journal(), ElementsAre("started", "progress 0.1", "progress 1", "progress 1", "initialized"));
}

TEST_F(QuenloTest, BootstrapInTheFirstSceneStartsTheSdkWhenItStarts) {
    auto go = ::Engine::GameObject::Create("bootstrap");
    go->AddComponent<QuenloBootstrap>();
    // Creates the instance before any frame has run; the bootstrap's Start, and with it the SDK's
    // start, comes only with the stepping below.
    EXPECT_FALSE(Quenlo::Instance() == nullptr);  // the instance alone starts nothing
    EXPECT_FALSE(Quenlo::IsInitialized());
    StepUntilInitialized();
}

// The override must be stored before the first Logger() call, which fixes the level. It wins over
// the asset's Info, and its letter case does not matter: "eRRor" gives Error.
TEST_F(QuenloTest, LoggerLevelFollowsTheStoredOverride) {
    ::Engine::StoredSettings::SetString(LoggingSettings::LogLevelPrefsKey, "eRRor");
    EXPECT_EQ(Quenlo::Logger()->GetLogLevel(), LogLevel::Error);
}

TEST_F(QuenloTest, MissingSettingsAssetIsReportedAndDefaultsServe) {
    // Removed before the first use, while no settings are cached yet.
    std::filesystem::remove(_content / "resources/QuenloSDKSettings.asset.json");
    auto locator = Quenlo::ServiceLocator();
    EXPECT_FALSE(Quenlo::Settings());
    EXPECT_EQ(Quenlo::Logger()->GetLogLevel(), LogLevel::Warning);  // the release default
    // The settings are looked up more than once above, yet the missing asset is reported a single
    // time.
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                ElementsAre(std::string("Quenlo:E: ") + Quenlo::MissingSettingsMessage));
    EXPECT_TRUE(locator->Resolve<LoggingSettings>());
    // Logging settings fall back to defaults, but core settings do not resolve without the asset,
    // so users of them must expect none. The start below still has to finish.
    EXPECT_FALSE(locator->Resolve<CoreSettings>());
    Quenlo::Initialize();
    StepUntilInitialized();
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
