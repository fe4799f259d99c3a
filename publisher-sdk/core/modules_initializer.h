/*
 * Declares the container-resolved object that holds module initializers and drives their startup.
 * Installers or callers register through AddInitializer, one call to InitializeAllModules consumes
 * the registrations, and the two events report on the way.
 */
#pragma once
// ModulesInitializer: starts the registered modules one at a time in ModuleType order, each to its end,
// reporting progress k/n after module k, then 1.
#include <map>
#include <memory>

#include "publisher-sdk/core/bind_info.h"
#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/imodule_initializer.h"

namespace QuenloSDK::Module::Core {

class ModulesInitializer final : public IModulesInitializer, public DependencyInjection::IResolvable {
    ENGINE_RECORD_POLY(ModulesInitializer, void, "QuenloSDK.Module.Core.ModulesInitializer",
                       "QuenloSDK.Module.Core")

    ModulesInitializer() = default;
    ModulesInitializer(const ModulesInitializer&) = delete;
    ModulesInitializer& operator=(const ModulesInitializer&) = delete;

    void ResolveDependencies(DependencyInjection::IServiceLocator& serviceLocator) override;

    ::Engine::EventSink<ModuleType>& OnModuleInitialized() override { return _onModuleInitialized; }
    ::Engine::EventSink<float>& ModuleInitializationProgress() override {
        return _moduleInitializationProgress;
    }
    // Returns false, with an error logged, for a null initializer, a type already present, or a
    // call after a completed pass.
    bool AddInitializer(std::shared_ptr<IModuleInitializer> initializer) override;
    ::Engine::Routine InitializeAllModules() override;
    // False both for a type that was never registered and for one whose initializer has not
    // finished.
    bool IsModuleInitialized(ModuleType type) const override;

private:
    const ILogger& Log() const;

    // Ordered by key, which is what gives the start order; an unordered map would lose it.
    std::map<ModuleType, std::shared_ptr<IModuleInitializer>> _modulesInitializers;
    // Not owned, and null until ResolveDependencies runs; the locator has to outlive its use in
    // InitializeAllModules.
    DependencyInjection::IServiceLocator* _serviceLocator = nullptr;
    std::shared_ptr<ILogger> _logger;
    bool _isInitialized = false;
    // True only during a pass; _isInitialized takes over at its end.
    bool _isRunning = false;
    ::Engine::Event<ModuleType> _onModuleInitialized;
    ::Engine::Event<float> _moduleInitializationProgress;
};

}  // namespace QuenloSDK::Module::Core
