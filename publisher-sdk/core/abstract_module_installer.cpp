/*
 * Installs a module in two steps, binding its services through InstallModule and then queuing the
 * installer itself for initialization; if the second step fails, an error is logged and the bound
 * services stay in place.
 */
#include "publisher-sdk/core/abstract_module_installer.h"

#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

void AbstractModuleInstaller::Describe(::Engine::TypeBuilder<AbstractModuleInstaller>& t) {
    t.Implements<IModuleInitializer>();
}

void AbstractModuleInstaller::Install() {
    if (!IsModuleNeedToBeInstalled()) return;
    InstallModule();
    auto modules = ServiceLocator().Resolve<IModulesInitializer>();
    if (!modules) {
        Quenlo::Logger()->LogError(GetType()->Name() + ": no modules initializer is bound");
        return;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        Quenlo::Logger()->LogError(GetType()->Name() + " is not held by a shared pointer");
        return;
    }
    // Shares ownership with `self` but points at the IModuleInitializer base, so the list keeps
    // the whole installer alive.
    modules->AddInitializer(
        std::shared_ptr<IModuleInitializer>(self, static_cast<IModuleInitializer*>(this)));
}

const std::shared_ptr<CoreSettings>& AbstractModuleInstaller::GetCoreSettings() {
    if (!_coreSettings) _coreSettings = ServiceLocator().Resolve<CoreSettings>();
    return _coreSettings;
}

}  // namespace QuenloSDK::Module::Core
