#pragma once
// Quenlo: the SDK's static root. Its container is made on first use (with the logger, settings and
// modules-initializer installers); its instance on first use of Instance() (the persistent "Quenlo"
// object with the routine runner and the application-events dispatcher); Initialize() installs the
// pending installers and starts the modules in ModuleType order, reporting progress 0.1 .. 1, then
// fires the one-shot OnInitialized.
#include <functional>
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/imodule_initializer.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/module_type.h"
#include "publisher-sdk/core/service_locator.h"
#include "publisher-sdk/core/settings.h"
#include "publisher-sdk/core/web_presenter.h"

namespace QuenloSDK::Module::Core {

// Configuration hooks of the modules hang off this (it has no members).
class Configuration {};

class Quenlo final {
    ENGINE_RECORD_POLY(Quenlo, void, "QuenloSDK.Module.Core.Quenlo", "QuenloSDK.Module.Core")

    using Locator = DependencyInjection::Implementation::ServiceLocator;

    static constexpr const char* SDK_VERSION = "2.6.0";
    static constexpr float InitializationProgressBeforeModulesInit = 0.1f;
    static constexpr const char* RootObjectName = "Quenlo";

    static constexpr const char* AlreadyInitializedMessage = "Quenlo already initialized";
    static constexpr const char* AlreadyBegunMessage = "Quenlo initialization has already begun";
    static constexpr const char* MissingSettingsMessage =
        "QuenloSDKSettings not found in the resources: default settings are used";

    Quenlo(const Quenlo&) = delete;
    Quenlo& operator=(const Quenlo&) = delete;
    virtual ~Quenlo() = default;

    static ::Engine::EventSink<>& OnInstanceCreated();
    static ::Engine::EventSink<>& OnInitializationStarted();  // one-shot
    static ::Engine::EventSink<>& OnInitialized();            // one-shot
    static ::Engine::EventSink<float>& InitializationProgress();
    // Handlers as they stand when the modules start are the ones called.
    static ::Engine::EventSink<ModuleType>& ModuleInitialized();

    static const std::shared_ptr<Quenlo>& Instance();
    static const std::shared_ptr<Locator>& ServiceLocator();
    // The cached asset, else "QuenloSDKSettings" from the resources (cached when found); none when missing.
    static ::Engine::Ref<Core::Settings> Settings();
    static Core::Configuration& Configuration();
    // Made on first use with the current log level of the settings (defaults when there is no asset).
    static const std::shared_ptr<ILogger>& Logger();
    static std::shared_ptr<IModulesInitializer> ModulesInitializer();
    // Resolved at each use (the presenter is a component, and may be replaced or destroyed).
    static std::shared_ptr<IWebPresenter> WebPresenter();
    static bool IsInitialized();
    static float CurrentInitializationProgress();
    static void set_CurrentInitializationProgress(float value);

    static void Initialize();
    // The same start for a caller that runs routines itself.
    static ::Engine::Routine InitializeEnumerator();
    // At once when initialised, else once when OnInitialized fires.
    static void InvokeAfterInitialize(std::function<void()> action);

    const ::Engine::Ref<::Engine::GameObject>& RootObject() const { return _rootObject; }

private:
    struct Statics;
    Quenlo() = default;
    static Statics& State();
    static ::Engine::Routine InitializeRoutine();
    void Create();
    void AddDataSaverIfNeeded();
    void AddWebPresenterIfNeeded();

    std::shared_ptr<IInitObserver> _initObserver;
    float _initStartTime = 0;
    bool _isInitializationInvoked = false;
    ::Engine::Ref<::Engine::GameObject> _rootObject;
};

}  // namespace QuenloSDK::Module::Core
