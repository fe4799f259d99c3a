/*
 * Turns the objects handed to the installers into container bindings. Logger and settings objects
 * come in through constructors, while the modules initializer is created by the container itself.
 */
#include "publisher-sdk/core/core_installers.h"

#include "publisher-sdk/core/modules_initializer.h"
#include "publisher-sdk/core/object_binding.h"

namespace QuenloSDK::Module::Core {

void LoggerInstaller::Describe(::Engine::TypeBuilder<LoggerInstaller>&) {}
void SettingsInstaller::Describe(::Engine::TypeBuilder<SettingsInstaller>&) {}
void ModulesInitializerInstaller::Describe(::Engine::TypeBuilder<ModulesInitializerInstaller>&) {}

void LoggerInstaller::Install() {
    // A default-constructed installer holds nulls; such a type stays unbound rather than being
    // bound to an empty instance.
    if (_loggingSettings) ServiceLocator().Bind<LoggingSettings>()->FromInstance(_loggingSettings);
    if (_logger) ServiceLocator().Bind<ILogger>()->FromInstance(_logger);
}

void SettingsInstaller::Install() {
    if (!_settings) return;
    // FromMethod runs the getter at every resolve, so no fixed pointer to the asset is kept in the
    // binding.
    ServiceLocator().Bind<Settings>()->FromMethod(LiveObject<Settings>(_settings));
    ServiceLocator().Bind<CoreSettings>()->FromMethod(LiveMember(_settings, &Settings::GetCoreSettings));
}

void ModulesInitializerInstaller::Install() {
    // True delays construction until the first resolve.
    ServiceLocator().Bind<IModulesInitializer>()->AsSingleton<ModulesInitializer>(true);
}

}  // namespace QuenloSDK::Module::Core
