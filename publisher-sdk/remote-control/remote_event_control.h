#pragma once
// Remote event filters: four remote keys each hold a JSON document {"BlockedEvents": [names]} naming
// the events one outside analytics service must not receive. RemoteEventControl builds the filters
// from FilterData at installation and again after each refill, and stores them in AnalyticsFilter.
// Main thread only.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/remote-config/iremote_config.h"
#include "publisher-sdk/remote-config/remote_data_classes.h"

namespace QuenloSDK::Module::RemoteConfig::Events {

class IEventConfig {
public:
    virtual ~IEventConfig() = default;
    virtual bool IsEventBlocked(const std::string& eventName) const = 0;
};

// A parsed filter document. Names compare exactly (letter case significant).
class EventConfig final : public IEventConfig {
public:
    // Empty when the text is not JSON; HasBlockedEvents tells whether it is an object with the array.
    static std::shared_ptr<EventConfig> Parse(const std::string& text);
    bool HasBlockedEvents() const { return _hasBlockedEvents; }
    const std::vector<std::string>& BlockedEvents() const { return _blockedEvents; }
    bool IsEventBlocked(const std::string& eventName) const override;

private:
    std::vector<std::string> _blockedEvents;
    bool _hasBlockedEvents = false;
    mutable std::set<std::string> _blockedEventsHashSet;
    mutable bool _hashed = false;
};

class EventFilter final : public ::QuenloSDK::Module::Analytics::IEventFilter {
public:
    explicit EventFilter(std::shared_ptr<EventConfig> eventConfig);
    bool CanSendEvent(const std::string& eventName) const override;
    std::vector<std::string> GetBlockedEvents() const override;

private:
    std::shared_ptr<EventConfig> _eventConfig;
};

class RemoteEventControl final {
    ENGINE_RECORD_POLY(RemoteEventControl, void, "QuenloSDK.Module.RemoteConfig.Events.RemoteEventControl",
                       "QuenloSDK.Module.RemoteConfig")

    // Applies the installation-time filters, then waits for the remote configuration.
    RemoteEventControl();
    virtual ~RemoteEventControl();

    // One filter from a service key and a document; none for an unreadable document or one without
    // BlockedEvents.
    static std::shared_ptr<EventFilter> BuildFilter(const std::string& serviceKey, const std::string& text);
    // Builds and stores the four filters: Vessik, then AM, FBS and AF.
    static void Apply(const FilterData& data);

private:
    void OnRemotesInitialized();

    std::shared_ptr<IRemoteConfig> _quenloRemoteConfig;
    std::shared_ptr<FilterData> _filterData;
    ::Engine::EventToken _updatedToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QuenloSDK::Module::RemoteConfig::Events
