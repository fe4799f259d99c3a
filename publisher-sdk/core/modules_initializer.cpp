/*
 * Collects one initializer per module type, then runs them in sequence inside a single engine
 * routine. ResolveDependencies supplies the locator and logger, AddInitializer fills the map until
 * a pass has completed, and InitializeAllModules awaits each module before it turns to the next.
 * Two flags steer this: _isRunning turns away an overlapping pass, while _isInitialized closes
 * registration and makes later passes return at once.
 */
#include "publisher-sdk/core/modules_initializer.h"

#include <vector>

#include "engine/core/text/format.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/logger.h"

namespace QuenloSDK::Module::Core {

void ModulesInitializer::Describe(::Engine::TypeBuilder<ModulesInitializer>& t) {
    t.ImplementsAll<IModulesInitializer, DependencyInjection::IResolvable>();
}

void ModulesInitializer::ResolveDependencies(DependencyInjection::IServiceLocator& serviceLocator) {
    _serviceLocator = &serviceLocator;
    _logger = serviceLocator.Resolve<ILogger>();
}

// Until ResolveDependencies has obtained a logger, messages go to a function-local one at Info
// level, so an early refusal is still logged.
const ILogger& ModulesInitializer::Log() const {
    static const Logger fallback(LogLevel::Info);
    if (_logger) return *_logger;
    return fallback;
}

bool ModulesInitializer::AddInitializer(std::shared_ptr<IModuleInitializer> initializer) {
    if (_isInitialized) {
        Log().LogError("Cannot add module initializer, when modules already initialized.");
        return false;
    }
    if (!initializer) {
        Log().LogError("Initializer cannot be null.");
        return false;
    }
    const ModuleType type = initializer->Module();
    // The first initializer of a type keeps its place; a second is refused, not swapped in.
    if (_modulesInitializers.count(type)) {
        Log().LogError(::Engine::Format("{0} initializer already added!", ::Engine::Enum::ToString(type)));
        return false;
    }
    _modulesInitializers.emplace(type, std::move(initializer));
    return true;
}

bool ModulesInitializer::IsModuleInitialized(ModuleType type) const {
    auto it = _modulesInitializers.find(type);
    return it != _modulesInitializers.end() && it->second->IsInitialized();
}

::Engine::Routine ModulesInitializer::InitializeAllModules() {
    // A second pass while one runs would start the same modules twice.
    if (_isInitialized || _isRunning) co_return;
    _isRunning = true;
    std::shared_ptr<IInitObserver> observer =
        _serviceLocator ? _serviceLocator->Resolve<IInitObserver>() : std::shared_ptr<IInitObserver>();
    // The modules as they stand at the start.
    const float step =
        _modulesInitializers.empty() ? 1.0f : 1.0f / static_cast<float>(_modulesInitializers.size());
    float progress = 0;
    // The copied pointers share ownership across the suspensions below and fix the set: an
    // initializer added meanwhile enters the map but not this loop.
    std::vector<std::shared_ptr<IModuleInitializer>> modules;
    for (const auto& entry : _modulesInitializers) modules.push_back(entry.second);
    for (const auto& module : modules) {
        // A skipped module raises neither progress nor event, yet still gets PostInitialize below.
        if (module->IsInitialized()) continue;
        const ModuleType type = module->Module();
        const float start = observer ? observer->CurrentTime() : 0.0f;
        Log().LogInfo(::Engine::Format("{0} Module Initialization", ::Engine::Enum::ToString(type)));
        ::Engine::Routine routine = module->Initialize();
        co_await routine;
        if (observer) observer->SetModuleInitTime(type, start);
        progress += step;
        _moduleInitializationProgress.Raise(progress);
        _onModuleInitialized.Raise(type);
    }
    // Skipped modules leave the sum short: with two modules and one skipped it ends at 0.5, so the
    // full value is raised explicitly.
    _moduleInitializationProgress.Raise(1.0f);
    // Runs only after the loop has finished with every module, and while _isInitialized is still
    // false.
    for (const auto& module : modules) module->PostInitialize();
    _isInitialized = true;
    _isRunning = false;
}

}  // namespace QuenloSDK::Module::Core
