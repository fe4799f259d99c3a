/*
 * Decides which analytics events leave the SDK. SendEvent asks ShouldSendEvent first and hands
 * what passes to the adapter's SendEventToService. Filters sit in one static array indexed by
 * slot, shared by Set and Get, while an adapter names the filter it obeys through EventFilter.
 * Override entries come from the settings asset, and IsShouldNotify takes such a list as a set.
 */
#include "publisher-sdk/analytics/analytics_service.h"

#include <array>

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;

void AbstractAnalyticsService::Describe(::Engine::TypeBuilder<AbstractAnalyticsService>& t) {
    t.Implements<IAnalytics>();
}

void AbstractAnalyticsService::SendEvent(const std::string& eventName, const Properties* properties,
                                         bool force) {
    if (ShouldSendEvent(eventName)) SendEventToService(eventName, properties, force);
}

bool AbstractAnalyticsService::ShouldSendEvent(const std::string& eventName) const {
    // Blank means no character other than space, tab or line break, so "" and " " both stop here.
    // Nothing is trimmed: " a" passes and is sent as it stands.
    if (eventName.find_first_not_of(" \t\r\n") == std::string::npos) {
        Core::Quenlo::Logger()->LogError(ServiceName() + EmptyEventNameMessage);
        return false;
    }
    const IEventFilter* filter = EventFilter();
    // Having no filter means every non-blank name is sent.
    if (!filter || filter->CanSendEvent(eventName)) return true;
    Core::Quenlo::Logger()->LogInfo(ServiceName() + " : " + eventName + BlockedByFilterMessage);
    return false;
}

namespace {
struct FiltersTag;
// The size must match the number of Slot enumerators, whose values 0 to 5 are the indexes. A slot
// is null until Set fills it.
std::array<std::shared_ptr<IEventFilter>, 6>& Filters() {
    return ::Engine::TaggedStatic<std::array<std::shared_ptr<IEventFilter>, 6>, FiltersTag>();
}
}  // namespace

const char* AnalyticsFilter::DisplayName(Slot slot) {
    switch (slot) {
        case Slot::VessikAnalytics:
            return "VessikAnalytics";
        case Slot::Telemetry:
            return "Telemetry";
        case Slot::PlayStats:
            return "PlayStats";
        case Slot::Social:
            return "Social";
        case Slot::Cloud:
            return "Cloud";
        case Slot::Attribution:
            return "Attribution";
    }
    return "";
}

// The pointer is borrowed from the slot. Replacing the filter with Set can destroy the object
// behind it, so don't keep it across such a call.
const IEventFilter* AnalyticsFilter::Get(Slot slot) {
    return Filters()[static_cast<int>(slot)].get();
}

void AnalyticsFilter::Set(Slot slot, std::shared_ptr<IEventFilter> filter) {
    const std::string name = DisplayName(slot);
    if (!filter) {
        Core::Quenlo::Logger()->LogWarning("Set empty filter for " + name +
                                           ", check for proper json format of filter");
    } else {
        std::string text = "Set filter for " + name + " with events:";
        for (const auto& blocked : filter->GetBlockedEvents()) text += " " + blocked + ";";
        Core::Quenlo::Logger()->LogInfo(text);
    }
    // Null is stored too, which empties the slot. The move comes last because the log text above
    // still reads the filter.
    Filters()[static_cast<int>(slot)] = std::move(filter);
}

void AnalyticsEventsOverrideData::Describe(::Engine::TypeBuilder<AnalyticsEventsOverrideData>& t) {
    t.Field("AnalyticsModule", &AnalyticsEventsOverrideData::AnalyticsModule).SerializeField();
    t.Field("GameEventsOverride", &AnalyticsEventsOverrideData::GameEventsOverride).SerializeField();
    t.Field("RewardedEventsOverride", &AnalyticsEventsOverrideData::RewardedEventsOverride).SerializeField();
    t.Field("InterstitialEventsOverride", &AnalyticsEventsOverrideData::InterstitialEventsOverride)
        .SerializeField();
}

void AnalyticsEventsOverrideSettings::Describe(::Engine::TypeBuilder<AnalyticsEventsOverrideSettings>& t) {
    t.Field("ModulesToOverride", &AnalyticsEventsOverrideSettings::ModulesToOverride).SerializeField();
    t.Field("_overridableModulesData", &AnalyticsEventsOverrideSettings::_overridableModulesData)
        .SerializeField();
}

const AnalyticsEventsOverrideData* AnalyticsEventsOverrideSettings::GetOverride(
    AnalyticsOverridableModule module) {
    // None has to be refused here: its bits are 0, and the mask test below would accept it for any
    // setting.
    if (module == AnalyticsOverridableModule::None || !DoesInstanceExist()) return nullptr;
    auto settings = Instance();
    if (!settings) return nullptr;
    const auto bits = static_cast<std::int32_t>(module);
    // All bits of the module must be set. With ModulesToOverride at 5, module 4 passes (5 & 4 =
    // 4), but a combined 3 fails (5 & 3 = 1).
    if ((static_cast<std::int32_t>(settings->ModulesToOverride) & bits) != bits) return nullptr;
    // The entry must equal the module exactly, and the first match wins. The result points into
    // the settings' vector, so changing that vector can invalidate it.
    for (const auto& data : settings->_overridableModulesData)
        if (data.AnalyticsModule == module) return &data;
    return nullptr;
}

bool IsShouldNotify(int value, int every, int max, const std::optional<std::set<int>>& overrideSet) {
    // The set replaces the rule entirely: `every` and `max` are ignored, and an empty set rejects
    // all values.
    if (overrideSet) return overrideSet->count(value) > 0;
    // Keeps the modulo below from dividing by zero; 0 or less acts like 1, leaving just the `max`
    // limit.
    if (every < 1) every = 1;
    return value % every == 0 && value <= max;
}

}  // namespace QuenloSDK::Module::Analytics
