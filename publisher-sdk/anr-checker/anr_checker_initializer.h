#pragma once
// Starts the watchdog before the first scene loads, unless its settings asset disables it, and binds
// it in the SDK container as IAnrChecker.
#include <memory>

#include "publisher-sdk/anr-checker/anr_checker.h"

namespace QuenloSDK::Module::AnrChecker {

struct AnrCheckerInitializer {
    static constexpr const char* RunOnLoadName = "QuenloSDK.AnrCheckerInitializer.BeforeSceneLoaded";

    static void BeforeSceneLoaded();
    // Adds BeforeSceneLoaded to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::AnrChecker
