/*
 * Numbers the SDK's modules and names four initialization states, registering both enums with the
 * engine so that log messages can print a value by name. ModuleType is also the key of the
 * std::map in ModulesInitializer, which iterates by ascending value.
 */
#pragma once
// Feature modules of the SDK; the value order is the start order.
#include <cstdint>

#include "engine/core/enum_type.h"

namespace QuenloSDK::Module::Core {

// Nothing stands at 9 or 23, so a value is no index into a dense table. Renumbering a module moves
// its start: Analytics (4) runs before Advertising (6) whatever order they were added in.
enum class ModuleType : std::int32_t {
    Core = 0,
    WebGl = 1,
    PrivacyPolicy = 2,
    Att = 3,
    Analytics = 4,
    RemoteConfig = 5,
    Advertising = 6,
    Hub = 7,
    Debug = 8,
    EditorAdvertising = 10,
    CrossPromo = 11,
    AltMediation = 12,
    SocialAdsAdapter = 13,
    Mediation = 14,
    AdNetwork = 15,
    PlayStats = 16,
    PlayStatsRemoteConfig = 17,
    VessikAnalytics = 18,
    Cloud = 19,
    CloudCrashReports = 20,
    CloudRemoteConfig = 21,
    Attribution = 22,
    Telemetry = 24,
    Social = 25,
    AnrChecker = 26,
    BuildPlugin = 27,
    WebPresenter = 28,
};
ENGINE_ENUM(ModuleType, "QuenloSDK.Module.Core.ModuleType", "QuenloSDK.Module.Core", Core, WebGl,
            PrivacyPolicy, Att, Analytics, RemoteConfig, Advertising, Hub, Debug, EditorAdvertising,
            CrossPromo, AltMediation, SocialAdsAdapter, Mediation, AdNetwork, PlayStats,
            PlayStatsRemoteConfig, VessikAnalytics, Cloud, CloudCrashReports, CloudRemoteConfig, Attribution,
            Telemetry, Social, AnrChecker, BuildPlugin, WebPresenter)

enum class InitializationStatus : std::int32_t { None = 0, Success = 1, Failed = 2, Warning = 3 };
ENGINE_ENUM(InitializationStatus, "QuenloSDK.Module.Core.InitializationStatus", "QuenloSDK.Module.Core", None,
            Success, Failed, Warning)

}  // namespace QuenloSDK::Module::Core
