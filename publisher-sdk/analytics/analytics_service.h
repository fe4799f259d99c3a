#pragma once
// AbstractAnalyticsService: base of every analytics adapter; its event gate drops empty names and
// events its filter blocks. AnalyticsFilter holds one filter per outside service. The override asset
// thins level and ad events by configured counts instead of every fifth one.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/enum_type.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/iinitializable.h"
#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::Analytics {

class AbstractAnalyticsService : public ::QuenloSDK::Module::Core::AbstractInitializable, public IAnalytics {
    ENGINE_RECORD_POLY(AbstractAnalyticsService, ::QuenloSDK::Module::Core::AbstractInitializable,
                       "QuenloSDK.Module.Analytics.AbstractAnalyticsService", "QuenloSDK.Module.Analytics")

    static constexpr const char* EmptyEventNameMessage = " : has empty event name";
    static constexpr const char* BlockedByFilterMessage = " was blocked by filter";

    void SendEvent(const std::string& eventName, const Properties* properties, bool force) override;
    virtual bool ShouldSendEvent(const std::string& eventName) const;

protected:
    virtual const IEventFilter* EventFilter() const = 0;
    virtual void SendEventToService(const std::string& eventName, const Properties* properties,
                                    bool force) = 0;
};

struct AnalyticsFilter {
    enum class Slot { VessikAnalytics, Telemetry, PlayStats, Social, Cloud, Attribution };
    static const char* DisplayName(Slot slot);
    static const IEventFilter* Get(Slot slot);
    // Stores the filter and logs it (a warning for none).
    static void Set(Slot slot, std::shared_ptr<IEventFilter> filter);
};

enum class AnalyticsOverridableModule : std::int32_t {
    None = 0,
    Telemetry = 1,
    Attribution = 2,
    Cloud = 4,
    VessikAnalytics = 8
};
ENGINE_FLAGS_ENUM(AnalyticsOverridableModule, "QuenloSDK.Module.Analytics.AnalyticsOverridableModule",
                  "QuenloSDK.Module.Analytics", None, Telemetry, Attribution, Cloud, VessikAnalytics)

class AnalyticsEventsOverrideData {
    ENGINE_RECORD_POLY(AnalyticsEventsOverrideData, void,
                       "QuenloSDK.Module.Analytics.AnalyticsEventsOverrideData", "QuenloSDK.Module.Analytics")
    virtual ~AnalyticsEventsOverrideData() = default;

    std::set<int> GameEventsOverrideHash() const {
        return {GameEventsOverride.begin(), GameEventsOverride.end()};
    }
    std::set<int> RewardedEventsOverrideHash() const {
        return {RewardedEventsOverride.begin(), RewardedEventsOverride.end()};
    }
    std::set<int> InterstitialEventsOverrideHash() const {
        return {InterstitialEventsOverride.begin(), InterstitialEventsOverride.end()};
    }

    AnalyticsOverridableModule AnalyticsModule = AnalyticsOverridableModule::None;
    std::vector<int> GameEventsOverride{5, 10, 15, 20};
    std::vector<int> RewardedEventsOverride{5, 10};
    std::vector<int> InterstitialEventsOverride{5, 10, 15};
};

class AnalyticsEventsOverrideSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<AnalyticsEventsOverrideSettings> {
    ENGINE_TYPE(AnalyticsEventsOverrideSettings,
                ::QuenloSDK::Module::Core::SingletonSettingsAsset<AnalyticsEventsOverrideSettings>,
                "QuenloSDK.Module.Analytics.AnalyticsEventsOverrideSettings", "QuenloSDK.Module.Analytics")

public:
    // The data for `module` when the asset exists, the module is not None and every flag of it is
    // overridden; a flagged module without an entry counts as not overridden.
    static const AnalyticsEventsOverrideData* GetOverride(AnalyticsOverridableModule module);

    AnalyticsOverridableModule ModulesToOverride = AnalyticsOverridableModule::None;
    std::vector<AnalyticsEventsOverrideData> _overridableModulesData;
};

// Count thinning: with an override, membership; else multiples of `every` up to `max`.
bool IsShouldNotify(int value, int every, int max, const std::optional<std::set<int>>& overrideSet);

}  // namespace QuenloSDK::Module::Analytics
