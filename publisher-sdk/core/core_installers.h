#pragma once
// The installers the SDK root adds to its container: the logger and the settings at once, the modules
// initializer in the ordered pass.
#include <memory>

#include "engine/core/ref.h"
#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/logging_settings.h"
#include "publisher-sdk/core/settings.h"

namespace QuenloSDK::Module::Core {

// Binds LoggingSettings and ILogger.
class LoggerInstaller final : public DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(LoggerInstaller, DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Core.LoggerInstaller", "QuenloSDK.Module.Core")

    LoggerInstaller() = default;
    LoggerInstaller(std::shared_ptr<LoggingSettings> loggingSettings, std::shared_ptr<ILogger> logger)
        : _loggingSettings(std::move(loggingSettings)), _logger(std::move(logger)) {}
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::Instant;
    }

protected:
    void Install() override;

private:
    std::shared_ptr<LoggingSettings> _loggingSettings;
    std::shared_ptr<ILogger> _logger;
};

// Binds the settings asset and its core settings (for as long as the asset exists).
class SettingsInstaller final : public DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(SettingsInstaller, DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Core.SettingsInstaller", "QuenloSDK.Module.Core")

    SettingsInstaller() = default;
    explicit SettingsInstaller(::Engine::Ref<Settings> settings) : _settings(std::move(settings)) {}
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::Instant;
    }

protected:
    void Install() override;

private:
    ::Engine::Ref<Settings> _settings;
};

// Binds IModulesInitializer to a lazily made ModulesInitializer.
class ModulesInitializerInstaller final : public DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(ModulesInitializerInstaller, DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Core.ModulesInitializerInstaller", "QuenloSDK.Module.Core")

    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::ModulesInitializer;
    }

protected:
    void Install() override;
};

}  // namespace QuenloSDK::Module::Core
