/*
 * Runs the SDK from one lazily built set of statics: settings, logger, service container and the
 * Quenlo instance, each made on first use. Instance() creates a root object that survives scene
 * loads, adds the SDK's components to it and binds them in the container. Initialize and
 * InitializeEnumerator both lead to InitializeRoutine, which fills missing services, processes the
 * installers, runs the modules and raises the final events. Progress and module events are relayed
 * from the modules initializer to the static events, so listeners can subscribe before any
 * instance exists.
 */
#include "publisher-sdk/core/quenlo.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/object.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/app_events_dispatcher.h"
#include "publisher-sdk/core/app_state.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/core_installers.h"
#include "publisher-sdk/core/data_migration.h"
#include "publisher-sdk/core/logger.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/object_binding.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/core/screen_orientation_service.h"
#include "publisher-sdk/core/text_translation_manager.h"

namespace QuenloSDK::Module::Core {

void Quenlo::Describe(::Engine::TypeBuilder<Quenlo>&) {}

// All static state sits in one struct so that Reset can bring it back to its starting values
// together; a new field needs a line there too.
struct Quenlo::Statics {
    std::shared_ptr<Quenlo> _instance;
    std::unique_ptr<Core::Configuration> _configuration;
    std::shared_ptr<Locator> _serviceLocator;
    std::shared_ptr<ILogger> _logger;
    ::Engine::Ref<Core::Settings> _settings;
    float _initializationProgress = 0;
    bool IsInitialized = false;
    ::Engine::Event<> OnInstanceCreated;
    ::Engine::Event<> OnInitializationStarted;
    ::Engine::Event<> OnInitialized;
    ::Engine::Event<float> InitializationProgress;
    ::Engine::Event<ModuleType> ModuleInitialized;

    void Reset() {
        // The container goes first: its bindings may point into the instance's objects.
        if (_serviceLocator) _serviceLocator->Dispose();
        _serviceLocator.reset();
        _instance.reset();
        _configuration.reset();
        _logger.reset();
        _settings = nullptr;
        _initializationProgress = 0;
        IsInitialized = false;
        // Handlers are dropped along with the state, so subscribers have to register again after a
        // reset.
        OnInstanceCreated.Clear();
        OnInitializationStarted.Clear();
        OnInitialized.Clear();
        InitializationProgress.Clear();
        ModuleInitialized.Clear();
    }
};

Quenlo::Statics& Quenlo::State() {
    // A local type nobody else can name, so no other code can ask for the same static by its tag.
    struct StateTag;
    return ::Engine::TaggedStatic<Statics, StateTag>();
}

::Engine::EventSink<>& Quenlo::OnInstanceCreated() {
    return State().OnInstanceCreated;
}
::Engine::EventSink<>& Quenlo::OnInitializationStarted() {
    return State().OnInitializationStarted;
}
::Engine::EventSink<>& Quenlo::OnInitialized() {
    return State().OnInitialized;
}
::Engine::EventSink<float>& Quenlo::InitializationProgress() {
    return State().InitializationProgress;
}
::Engine::EventSink<ModuleType>& Quenlo::ModuleInitialized() {
    return State().ModuleInitialized;
}

bool Quenlo::IsInitialized() {
    return State().IsInitialized;
}
float Quenlo::CurrentInitializationProgress() {
    return State()._initializationProgress;
}
// Stores before raising, so a handler that reads CurrentInitializationProgress sees the value it
// was called with.
void Quenlo::set_CurrentInitializationProgress(float value) {
    State()._initializationProgress = value;
    State().InitializationProgress.Raise(value);
}

Core::Configuration& Quenlo::Configuration() {
    auto& s = State();
    if (!s._configuration) s._configuration = std::make_unique<Core::Configuration>();
    return *s._configuration;
}

::Engine::Ref<Core::Settings> Quenlo::Settings() {
    auto& s = State();
    // An empty reference is not remembered as a failure: each call tries the load again until it
    // yields an object.
    if (!s._settings) s._settings = ::Engine::Resources::Load<Core::Settings>(Core::Settings::ResourceName);
    return s._settings;
}

// The level is read once, when the logger is made; settings that become available later do not
// change it. Without settings, a default LoggingSettings supplies the level.
const std::shared_ptr<ILogger>& Quenlo::Logger() {
    auto& s = State();
    if (!s._logger) {
        auto settings = Settings();
        const LogLevel level =
            settings ? settings->GetLoggingSettings().CurrentLogLevel() : LoggingSettings().CurrentLogLevel();
        s._logger = std::make_shared<Core::Logger>(level);
    }
    return s._logger;
}

const std::shared_ptr<Quenlo::Locator>& Quenlo::ServiceLocator() {
    auto& s = State();
    if (s._serviceLocator) return s._serviceLocator;
    // Stored before it is filled, so a nested ServiceLocator() call during the setup gets this
    // container and does not start a second one.
    s._serviceLocator = std::make_shared<Locator>();
    Locator& locator = *s._serviceLocator;
    auto settings = Settings();
    locator.SetLogger(Logger());
    locator.Bind<AppUtility>()->AsSingleton<AppUtility>(true);
    // Missing settings are logged but not fatal: logging falls back to defaults and only the
    // SettingsInstaller is left out.
    if (!settings) Logger()->LogError(MissingSettingsMessage);
    // Builds a separate LoggingSettings object, so the installer does not hold a pointer into the
    // settings asset.
    auto logging =
        std::make_shared<LoggingSettings>(settings ? settings->GetLoggingSettings() : LoggingSettings());
    locator.AddInstaller(std::make_shared<LoggerInstaller>(std::move(logging), Logger()));
    if (settings) locator.AddInstaller(std::make_shared<SettingsInstaller>(settings));
    // Installers are only queued here; InitializeRoutine processes them.
    locator.AddInstaller(std::make_shared<ModulesInitializerInstaller>());
    locator.Bind<ITextTranslationManager>()->AsSingleton<TextTranslationManager>(true);
    return s._serviceLocator;
}

std::shared_ptr<IModulesInitializer> Quenlo::ModulesInitializer() {
    return ServiceLocator()->Resolve<IModulesInitializer>();
}

const std::shared_ptr<Quenlo>& Quenlo::Instance() {
    auto& s = State();
    if (!s._instance) {
        // Set before Create, so anything inside Create that asks for the instance finds it and
        // does not build another.
        s._instance.reset(new Quenlo());
        s._instance->Create();
        // Raised once the bindings exist, so a handler can already resolve the core services.
        s.OnInstanceCreated.Raise();
    }
    return s._instance;
}

// Runs once per instance. The root object comes first because the components are added to it, and
// the observer is started before its time is read for _initStartTime.
void Quenlo::Create() {
    auto& locator = *ServiceLocator();
    _rootObject = ::Engine::GameObject::Create(RootObjectName);
    ::Engine::Object::DontDestroyOnLoad(_rootObject.Get());

    auto observer = std::make_shared<InitObserver>(Logger());
    _initObserver = observer;
    locator.Bind<IInitObserver>()->FromInstance(observer);
    observer->InitStarted();
    _initStartTime = observer->CurrentTime();

    auto dispatcher = _rootObject->AddComponent<AppEventsDispatcher>();
    auto runner = _rootObject->AddComponent<RoutineRunner>();
    auto orientation = _rootObject->AddComponent<ScreenOrientationService>();

    // The instance is bound without ownership: the root's statics own it.
    locator.Bind<Quenlo>()->FromMethod([]() -> std::shared_ptr<Quenlo> { return State()._instance; });
    locator.Bind<MainThreadDispatcher>()->AsSingleton<MainThreadDispatcher>(true);
    locator.Bind<ScreenUtility>()->AsSingleton<ScreenUtility>(true);
    // The engine owns these components, so the container looks them up at each resolve and gives
    // none once they are destroyed.
    locator.Bind<IAppEventsDispatcher>()->FromMethod(LiveObject<IAppEventsDispatcher>(dispatcher));
    locator.Bind<IRoutineRunner>()->FromMethod(LiveObject<IRoutineRunner>(runner));
    locator.Bind<IScreenOrientationService>()->FromMethod(LiveObject<IScreenOrientationService>(orientation));
    AppState::Initialize();
}

void Quenlo::Initialize() {
    if (IsInitialized()) {
        Logger()->LogWarning(AlreadyInitializedMessage);
        return;
    }
    // Called for its effect: Create binds the IRoutineRunner that is resolved next.
    Instance();
    auto runner = ServiceLocator()->Resolve<IRoutineRunner>();
    if (!runner) {
        Logger()->LogError("Quenlo: no routine runner is bound");
        return;
    }
    // Returns once the routine is handed to the runner; use InitializeEnumerator to await the end,
    // or InvokeAfterInitialize to be called then.
    runner->Run(InitializeRoutine());
}

::Engine::Routine Quenlo::InitializeEnumerator() {
    if (IsInitialized()) {
        Logger()->LogWarning(AlreadyInitializedMessage);
        co_return;
    }
    Instance();
    co_await InitializeRoutine();
}

// A null action is ignored. After initialization the action runs at once inside this call; before
// it, the action waits in OnInitialized, which is cleared after its raise, so it runs a single
// time.
void Quenlo::InvokeAfterInitialize(std::function<void()> action) {
    if (!action) return;
    if (IsInitialized()) {
        action();
        return;
    }
    OnInitialized().Add(std::move(action));
}

std::shared_ptr<IWebPresenter> Quenlo::WebPresenter() {
    return ServiceLocator()->Resolve<IWebPresenter>();
}

// Adds the native presenter only when none resolves and the root object is alive, so a presenter
// bound earlier takes precedence.
void Quenlo::AddWebPresenterIfNeeded() {
    auto& locator = *ServiceLocator();
    if (locator.Resolve<IWebPresenter>() || !_rootObject) return;
    auto native = _rootObject->AddComponent<NativeWebPresenter>();
    locator.UnBind<IWebPresenter>();  // a binding without a live presenter
    locator.Bind<IWebPresenter>()->FromMethod(LiveObject<IWebPresenter>(native));
}

// The saver is settled first because the default migrator is built around whichever saver now
// resolves.
void Quenlo::AddDataSaverIfNeeded() {
    auto& locator = *ServiceLocator();
    if (!locator.Resolve<IDataSaver>()) locator.Bind<IDataSaver>()->AsSingleton<PreferencesDataSaver>(true);
    if (!locator.Resolve<IDataServiceMigration>())
        locator.Bind<IDataServiceMigration>()->FromInstance(
            std::make_shared<DefaultDataServiceMigrator>(locator.Resolve<IDataSaver>()));
}

::Engine::Routine Quenlo::InitializeRoutine() {
    std::shared_ptr<Quenlo> self = Instance();
    // No co_await stands between this test and the setting of the flag, so a second call on the
    // main thread sees it set. That call then waits for the first to finish and does not run the
    // steps itself.
    if (self->_isInitializationInvoked) {
        Logger()->LogWarning(AlreadyBegunMessage);
        ::Engine::WaitUntil initialized{[] { return IsInitialized(); }};
        co_await initialized;
        co_return;
    }
    self->AddWebPresenterIfNeeded();
    self->_isInitializationInvoked = true;
    State().OnInitializationStarted.RaiseThenClear();

    self->AddDataSaverIfNeeded();
    auto locator = ServiceLocator();
    locator->ProcessInstallers();
    // Core's time is counted from Create, not from this routine, so it covers building the root
    // object as well as the installers.
    if (self->_initObserver) self->_initObserver->SetModuleInitTime(ModuleType::Core, self->_initStartTime);
    set_CurrentInitializationProgress(InitializationProgressBeforeModulesInit);

    if (auto modules = locator->Resolve<IModulesInitializer>()) {
        // The relay calls the handlers in this snapshot, so one has to be added to
        // ModuleInitialized before this point to hear about modules.
        auto listeners = State().ModuleInitialized.Snapshot();
        modules->OnModuleInitialized().Add([listeners](ModuleType type) {
            for (const auto& entry : *listeners) entry.handler(type);
        });
        modules->ModuleInitializationProgress().Add([](float progress) {
            // Module progress fills the last 0.9 of the range: a reported 0.5 becomes 0.45 plus
            // the starting share set above.
            set_CurrentInitializationProgress(0.9f * progress + InitializationProgressBeforeModulesInit);
        });
        ::Engine::Routine all = modules->InitializeAllModules();
        co_await all;
    } else {
        // The routine carries on after this error, so waiting callers still get full progress and
        // OnInitialized.
        Logger()->LogError("Quenlo: no modules initializer is bound");
    }

    ::Engine::WaitForEndOfFrame endOfFrame;
    // Awaited even when no module ran, so completion is held until the end of a frame.
    co_await endOfFrame;
    set_CurrentInitializationProgress(1.0f);
    if (self->_initObserver) self->_initObserver->InitCompleted();
    // Set before the raise: a handler that calls InvokeAfterInitialize has its action run at once,
    // where otherwise it would join a list about to be cleared.
    State().IsInitialized = true;
    State().OnInitialized.RaiseThenClear();
}

}  // namespace QuenloSDK::Module::Core
