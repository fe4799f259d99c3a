#pragma once
// ServicesInitializer: base of the module managers. Starts its services in one pass, highest priority
// first (ties by type name), one frame apart, and reports the overall outcome once the last started
// service has reported: Failed when any failed, else Success (None at once for no services).
#include <memory>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/routine.h"
#include "publisher-sdk/core/iinitializable.h"

namespace QuenloSDK::Module::Core {

class ServicesInitializer {
public:
    ServicesInitializer() = default;
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;
    virtual ~ServicesInitializer();

    ::Engine::Routine Initialize(std::vector<std::shared_ptr<IInitializable>> services,
                                 bool isTrackingEnabled);
    bool IsInitialized() const { return _isInitialized; }
    ::Engine::EventSink<InitializationStatus>& OnInitialized() { return _onInitialized; }

    // Services that reported Success (and have not failed since), in report order.
    const std::vector<std::shared_ptr<IInitializable>>& AvailableServices() const {
        return _availableServices;
    }
    bool IsAnyServiceInitializationFailed() const { return _isAnyServiceInitializationFailed; }

protected:
    virtual void AvailableServicesOnCollectionChanged() {}
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}

private:
    struct Subscription {
        std::weak_ptr<IInitializable> service;
        ::Engine::EventToken token = 0;
    };
    void OnServiceInitialized(IInitializable& service, InitializationStatus status);
    void Finish(InitializationStatus status);

    std::vector<std::shared_ptr<IInitializable>> _availableServices;
    std::vector<std::shared_ptr<IInitializable>> _initializingServices;
    std::vector<Subscription> _subscriptions;
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
    ::Engine::Event<InitializationStatus> _onInitialized;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QuenloSDK::Module::Core
