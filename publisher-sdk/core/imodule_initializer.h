/*
 * Separates the start of one module from the start of the whole set. Modules are handed over
 * through AddInitializer, then InitializeAllModules returns a routine for the full run, with
 * events for finished modules and for progress. ModuleType is the common key: it links a module's
 * Module(), the OnModuleInitialized event and the IsModuleInitialized query.
 */
#pragma once
// One module's start, as the modules initializer sees it.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/module_type.h"

namespace QuenloSDK::Module::Core {

class IModuleInitializer {
    ENGINE_INTERFACE(IModuleInitializer, "QuenloSDK.Module.Core.IModuleInitializer", "QuenloSDK.Module.Core")

public:
    virtual ~IModuleInitializer() = default;
    virtual bool IsInitialized() const = 0;
    virtual ModuleType Module() const = 0;
    // Ends when the module counts as started.
    virtual ::Engine::Routine Initialize() = 0;
    virtual void PostInitialize() = 0;
};

class IModulesInitializer {
    ENGINE_INTERFACE(IModulesInitializer, "QuenloSDK.Module.Core.IModulesInitializer",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IModulesInitializer() = default;
    virtual ::Engine::EventSink<ModuleType>& OnModuleInitialized() = 0;
    virtual ::Engine::EventSink<float>& ModuleInitializationProgress() = 0;
    // Takes a shared pointer, so the caller and the modules initializer can both hold the module
    // during its start.
    virtual bool AddInitializer(std::shared_ptr<IModuleInitializer> initializer) = 0;
    virtual ::Engine::Routine InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType type) const = 0;
};

}  // namespace QuenloSDK::Module::Core
