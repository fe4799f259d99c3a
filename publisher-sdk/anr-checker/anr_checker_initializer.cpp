/*
 * Chooses the watchdog's settings, from the asset if there is one and otherwise from the built-in
 * defaults, then creates, starts and binds the checker in that order.
 */
#include "publisher-sdk/anr-checker/anr_checker_initializer.h"

#include "engine/core/run_on_load.h"
#include "publisher-sdk/anr-checker/anr_checker_settings.h"
#include "publisher-sdk/core/logging_settings.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::AnrChecker {

void AnrCheckerInitializer::BeforeSceneLoaded() {
    using ::QuenloSDK::Module::Core::Quenlo;
    CheckerSettings settings;
    if (AnrCheckerSettings::DoesInstanceExist()) {
        auto asset = AnrCheckerSettings::Instance();
        if (!asset->IsEnabled()) return;
        // This is a copy, so the log level set below does not change the loaded asset.
        settings = asset->CheckerSettings();
    }
    const auto& locator = Quenlo::ServiceLocator();
    auto logging = locator->Resolve<::QuenloSDK::Module::Core::LoggingSettings>();
    // Overwrites any log level the asset carried: 0 when the SDK logs information, 1 when it does
    // not or when no logging settings resolve.
    settings.EnableLogging(logging && logging->IsExternalSdkInfoLogEnabled());

    auto checker = std::make_shared<AnrChecker>(settings);
    checker->StartChecking();
    locator->Bind<::QuenloSDK::Module::Core::IAnrChecker>()->FromInstance(checker);
}

void AnrCheckerInitializer::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &AnrCheckerInitializer::BeforeSceneLoaded);
}

}  // namespace QuenloSDK::Module::AnrChecker
