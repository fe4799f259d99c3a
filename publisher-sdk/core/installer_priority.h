/*
 * Defines the installer steps as numbers, from Instant at 0 to Debug at 7. An installer whose
 * bindings others rely on during installation needs the lower value.
 */
#pragma once
// Order in which the container installs its installers (ascending).
#include <cstdint>

#include "engine/core/enum_type.h"

namespace QuenloSDK::Module::Core::DependencyInjection {

enum class InstallerPriority : std::int32_t {
    Instant = 0,
    ModulesInitializer = 1,
    Module = 2,
    Service = 3,
    AnalyticsService = 4,
    AdvertisingService = 5,
    Default = 6,
    Debug = 7,
};
// Repeats the enumerators by name, so a new one has to be added to both lists.
ENGINE_ENUM(InstallerPriority, "QuenloSDK.Module.Core.DependencyInjection.InstallerPriority",
            "QuenloSDK.Module.Core", Instant, ModulesInitializer, Module, Service, AnalyticsService,
            AdvertisingService, Default, Debug)

}  // namespace QuenloSDK::Module::Core::DependencyInjection
