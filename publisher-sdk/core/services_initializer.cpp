/*
 * Starts a set of services one frame apart and turns their separate reports into one overall
 * result. Initialize puts every accepted service on a waiting list, subscribes to it and starts
 * it; OnServiceInitialized takes reporting services off that list, and Finish runs when it becomes
 * empty. Reports may arrive while services are still being started, so the list has to be complete
 * before the first start.
 */
#include "publisher-sdk/core/services_initializer.h"

#include <algorithm>

#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

// Services may live longer than this object, so its handlers are taken off them here. The
// subscriptions hold weak pointers, and a service that is already gone is skipped.
ServicesInitializer::~ServicesInitializer() {
    for (auto& s : _subscriptions)
        if (auto service = s.service.lock()) service->OnServiceInitialized().Remove(s.token);
}

::Engine::Routine ServicesInitializer::Initialize(std::vector<std::shared_ptr<IInitializable>> services,
                                                  bool isTrackingEnabled) {
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        _isInitialized = true;
        _onInitialized.Raise(InitializationStatus::None);
        co_return;
    }
    std::vector<std::shared_ptr<IInitializable>> collected;
    for (auto& service : services) {
        if (!service) continue;
        // Checks both the services still waiting from an earlier call and those gathered in this
        // one, so {b, g, a, b} yields three starts.
        const bool known = std::find(_initializingServices.begin(), _initializingServices.end(), service) !=
                               _initializingServices.end() ||
                           std::find(collected.begin(), collected.end(), service) != collected.end();
        if (known) continue;
        collected.push_back(service);
    }
    // Must come before the first start: a service that reports inside its own Initialize would
    // otherwise empty the list and finish the pass while others have yet to start.
    for (auto& service : collected) _initializingServices.push_back(service);
    std::stable_sort(collected.begin(), collected.end(), [](const auto& a, const auto& b) {
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        return a->GetType()->Name() < b->GetType()->Name();
    });
    std::weak_ptr<bool> alive = _alive;
    for (std::size_t i = 0; i < collected.size(); ++i) {
        const auto& service = collected[i];
        auto token = service->OnServiceInitialized().Add(
            [this, alive](IInitializable& s, InitializationStatus status) {
                if (alive.lock()) OnServiceInitialized(s, status);
            });
        // Subscribing and storing the token come before Initialize, since OnServiceInitialized
        // ignores a service that it cannot find among the subscriptions.
        _subscriptions.push_back(Subscription{service, token});
        service->Initialize(isTrackingEnabled);
        if (i + 1 < collected.size()) co_await ::Engine::NextFrame{};
    }
}

void ServicesInitializer::OnServiceInitialized(IInitializable& service, InitializationStatus status) {
    // Turns the reference into an owning pointer, which the lists compare by and which keeps the
    // service alive while it is erased from them.
    std::shared_ptr<IInitializable> held;
    for (const auto& s : _subscriptions)
        if (auto candidate = s.service.lock(); candidate.get() == &service) held = candidate;
    if (!held) return;
    auto available = std::find(_availableServices.begin(), _availableServices.end(), held);
    if (status == InitializationStatus::Success) {
        if (available == _availableServices.end()) {
            _availableServices.push_back(held);
            AvailableServicesOnCollectionChanged();
        }
    } else if (status == InitializationStatus::Failed) {
        // Never reset, so a later Success puts the service back among the available ones but the
        // overall result stays Failed.
        _isAnyServiceInitializationFailed = true;
        Quenlo::Logger()->LogError(::Engine::Format("Service {0} initialized ", service.GetType()->Name()) +
                                   ::Engine::Format("with status {0}", ::Engine::Enum::ToString(status)));
        if (available != _availableServices.end()) {
            _availableServices.erase(available);
            AvailableServicesOnCollectionChanged();
        }
    }
    auto it = std::find(_initializingServices.begin(), _initializingServices.end(), held);
    if (it != _initializingServices.end()) _initializingServices.erase(it);
    if (_initializingServices.empty() && !_isInitialized)
        Finish(_isAnyServiceInitializationFailed ? InitializationStatus::Failed
                                                 : InitializationStatus::Success);
}

void ServicesInitializer::Finish(InitializationStatus status) {
    BeforeInitializationCallback(status);
    // Set between the hook and the event: the before hook still sees IsInitialized() as false,
    // while listeners and the after hook see true.
    _isInitialized = true;
    _onInitialized.Raise(status);
    AfterInitializationCallback(status);
}

}  // namespace QuenloSDK::Module::Core
