/*
 * Turns remote JSON documents into event filters and puts them in the AnalyticsFilter slots.
 * RemoteEventControl applies FilterData once at construction, again when the remote configuration
 * is fully initialized, and then on every update. Each pass runs Apply, which calls BuildFilter
 * per slot; that parses the text into an EventConfig and wraps it in an EventFilter. A missing
 * filter or config means that events are allowed.
 */
#include "publisher-sdk/remote-control/remote_event_control.h"

#include "engine/core/text/format.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::RemoteConfig::Events {

using ::QuenloSDK::Module::Analytics::AnalyticsFilter;
using ::QuenloSDK::Module::Core::JsonUtility;
using ::QuenloSDK::Module::Core::Quenlo;

void RemoteEventControl::Describe(::Engine::TypeBuilder<RemoteEventControl>&) {}

// Has three outcomes: null for text that is not JSON, a config without HasBlockedEvents for JSON
// lacking the array, and a usable config otherwise. Elements that are not strings are skipped, so
// ["a", 1] blocks only a.
std::shared_ptr<EventConfig> EventConfig::Parse(const std::string& text) {
    auto json = JsonUtility::Deserialize(text);
    if (!json) return nullptr;
    auto config = std::make_shared<EventConfig>();
    const auto* object = json->AsObject();
    if (!object) return config;
    const auto* blocked = object->Find("BlockedEvents");
    const auto* array = blocked ? blocked->AsArray() : nullptr;
    if (!array) return config;
    // Set even for an empty array, so {"BlockedEvents": []} is a real filter that blocks nothing
    // and can replace a stricter default.
    config->_hasBlockedEvents = true;
    for (const auto& name : *array)
        if (name.Is<std::string>()) config->_blockedEvents.push_back(name.As<std::string>());
    return config;
}

bool EventConfig::IsEventBlocked(const std::string& eventName) const {
    if (!_hasBlockedEvents) return false;
    // The lookup set is filled at the first query and then reused, which relies on the list
    // staying unchanged after Parse. This const method writes the mutable fields without a lock.
    if (!_hashed) {
        _blockedEventsHashSet.insert(_blockedEvents.begin(), _blockedEvents.end());
        _hashed = true;
    }
    return _blockedEventsHashSet.count(eventName) > 0;
}

EventFilter::EventFilter(std::shared_ptr<EventConfig> eventConfig) : _eventConfig(std::move(eventConfig)) {
    if (!_eventConfig)
        Quenlo::Logger()->LogError("Events config is null. You should not create empty filter");
}

bool EventFilter::CanSendEvent(const std::string& eventName) const {
    return !_eventConfig || !_eventConfig->IsEventBlocked(eventName);
}

std::vector<std::string> EventFilter::GetBlockedEvents() const {
    return _eventConfig ? _eventConfig->BlockedEvents() : std::vector<std::string>{};
}

// The service key appears only in the log line and does not affect the filter.
std::shared_ptr<EventFilter> RemoteEventControl::BuildFilter(const std::string& serviceKey,
                                                             const std::string& text) {
    auto config = EventConfig::Parse(text);
    if (!config) {
        // The reader gives nothing for malformed text; an empty text is simply no filter.
        if (text.find_first_not_of(" \t\r\n") != std::string::npos)
            Quenlo::Logger()->LogError(::Engine::Format(
                "Error during {0} parsing. Please check filter's json format.\n{1}", text, "malformed JSON"));
        return nullptr;
    }
    if (!config->HasBlockedEvents()) return nullptr;
    std::string joined;
    // Names a and b are logged as " a; b;".
    for (const auto& name : config->BlockedEvents()) joined += " " + name + ";";
    Quenlo::Logger()->LogInfo("Set filter for " + serviceKey + " from " + text + " with events " + joined);
    return std::make_shared<EventFilter>(config);
}

// A null result is passed to Set as well, so a document that became unreadable does not leave its
// slot skipped.
void RemoteEventControl::Apply(const FilterData& data) {
    AnalyticsFilter::Set(AnalyticsFilter::Slot::VessikAnalytics,
                         BuildFilter("Vessik", data.VessikAnalyticsFilter));
    AnalyticsFilter::Set(AnalyticsFilter::Slot::Telemetry, BuildFilter("AM", data.TelemetryAnalyticsFilter));
    AnalyticsFilter::Set(AnalyticsFilter::Slot::Cloud, BuildFilter("FBS", data.CloudAnalyticsFilter));
    AnalyticsFilter::Set(AnalyticsFilter::Slot::Attribution,
                         BuildFilter("AF", data.AttributionAnalyticsFilter));
}

RemoteEventControl::RemoteEventControl() {
    auto locator = Quenlo::ServiceLocator();
    // Applied before waiting, so the default filters already work while the remote values are on
    // their way.
    if (auto data = locator->Resolve<FilterData>()) Apply(*data);
    _quenloRemoteConfig = locator->Resolve<IRemoteConfig>();
    if (!_quenloRemoteConfig) return;
    // Expires with this object, which keeps a late callback from using it after destruction.
    std::weak_ptr<bool> alive = _alive;
    _quenloRemoteConfig->InvokeOnFullyInitialized([this, alive] {
        if (alive.lock()) OnRemotesInitialized();
    });
}

RemoteEventControl::~RemoteEventControl() {
    *_alive = false;
    if (_filterData && _updatedToken) _filterData->Updated().Remove(_updatedToken);
}

void RemoteEventControl::OnRemotesInitialized() {
    _filterData = Quenlo::ServiceLocator()->Resolve<FilterData>();
    if (!_filterData) return;
    // The values may have changed since construction, and the subscription below reports only
    // later updates.
    Apply(*_filterData);
    // Apply is static and the handler captures nothing, so it needs no liveness check.
    _updatedToken = _filterData->Updated().Add([](FilterData& data) { Apply(data); });
}

}  // namespace QuenloSDK::Module::RemoteConfig::Events
