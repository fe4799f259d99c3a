/*
 * Implements the container as three lists searched linearly by type pointer: bindings, installers
 * and bind subscribers. Installers receive the locator itself and add bindings through it; when a
 * binding's strategy is defined, the waiting subscriber for that type is called once. Callbacks
 * may re-enter the locator, so the lists are brought up to date before outside code runs.
 */
#include "publisher-sdk/core/service_locator.h"

#include <algorithm>
#include <exception>

#include "publisher-sdk/core/logger.h"

namespace QuenloSDK::Module::Core::DependencyInjection::Implementation {

void ServiceLocator::Describe(::Engine::TypeBuilder<ServiceLocator>& t) {
    t.Implements<IServiceLocator>();
}

ServiceLocator::ServiceLocator(std::shared_ptr<::QuenloSDK::Module::Core::ILogger> logger)
    : _logger(std::move(logger)) {}

ServiceLocator::~ServiceLocator() {
    Dispose();
}

void ServiceLocator::SetLogger(std::shared_ptr<::QuenloSDK::Module::Core::ILogger> logger) {
    _logger = std::move(logger);
}

const ::QuenloSDK::Module::Core::ILogger& ServiceLocator::Log() const {
    // Built on first use and shared by all locators without a logger.
    static const ::QuenloSDK::Module::Core::Logger fallback(::QuenloSDK::Module::Core::LogLevel::Info);
    if (_logger) return *_logger;
    return fallback;
}

bool ServiceLocator::StoreBinding(const ::Engine::Type* type, std::shared_ptr<IBindInfo> info) {
    // The first binding of a type wins; to replace it, unbind it first.
    if (FindBinding(type)) {
        Log().LogWarning(type->Name() + " is already binded! Skipped.");
        return false;
    }
    _dependencies.emplace_back(type, std::move(info));
    return true;
}

std::shared_ptr<IBindInfo> ServiceLocator::FindBinding(const ::Engine::Type* type) const {
    for (const auto& [bound, info] : _dependencies)
        if (bound == type) return info;
    return nullptr;
}

bool ServiceLocator::UnBindType(const ::Engine::Type* type) {
    auto it = std::find_if(_dependencies.begin(), _dependencies.end(),
                           [&](const auto& e) { return e.first == type; });
    if (it == _dependencies.end()) return false;
    // Taken out before the erase, which destroys the entry. Dispose then runs with the type
    // already unbound, so it may safely look up or bind that type again.
    auto info = std::move(it->second);
    _dependencies.erase(it);
    info->Dispose();
    return true;
}

std::vector<std::shared_ptr<IBindInfo>> ServiceLocator::Bindings() const {
    // A snapshot with shared ownership: later unbinding neither shortens it nor frees its
    // elements.
    std::vector<std::shared_ptr<IBindInfo>> out;
    out.reserve(_dependencies.size());
    for (const auto& entry : _dependencies) out.push_back(entry.second);
    return out;
}

void ServiceLocator::AddInstaller(std::shared_ptr<IServiceInstaller> installer) {
    if (!installer) {
        Log().LogError("Installer cannot be null.");
        return;
    }
    const ::Engine::Type* type = installer->GetType();
    // Compares the run-time type, not the object, so a second instance of the same class is
    // refused too.
    if (HasInstaller(type)) {
        Log().LogWarning("Installer already added: " + type->Name());
        return;
    }
    auto info = std::make_shared<InstallerInfo>();
    // Read before the pointer is moved away, and only once: a later change of the installer's own
    // priority has no effect here.
    info->Priority = installer->Priority();
    info->Installer = std::move(installer);
    _serviceInstallers.emplace_back(type, info);
    // The entry is already listed, so HasInstaller is true while an Instant installer runs.
    if (info->Priority == InstallerPriority::Instant) Install(info);
}

bool ServiceLocator::HasInstaller(const ::Engine::Type* type) const {
    for (const auto& entry : _serviceInstallers)
        if (entry.first == type) return true;
    return false;
}

bool ServiceLocator::IsInstallerInstalled(const ::Engine::Type* type) const {
    for (const auto& entry : _serviceInstallers)
        if (entry.first == type) return entry.second->IsInstalled;
    return false;
}

bool ServiceLocator::RemoveInstallerType(const ::Engine::Type* type) {
    auto it = std::find_if(_serviceInstallers.begin(), _serviceInstallers.end(),
                           [&](const auto& e) { return e.first == type; });
    if (it == _serviceInstallers.end()) return false;
    // Drops only the entry; bindings the installer made remain. A pass already under way holds its
    // own reference and still installs it.
    _serviceInstallers.erase(it);
    return true;
}

void ServiceLocator::Install(const std::shared_ptr<InstallerInfo>& info) {
    if (info->IsInstalled) return;
    // Marked first, so an installer that starts another pass is not installed twice.
    info->IsInstalled = true;
    try {
        info->Installer->Install(*this);
    } catch (const std::exception& e) {
        Log().LogError("Installer " + info->Installer->GetType()->Name() + " failed: " + e.what());
    }
}

void ServiceLocator::ProcessInstallers() {
    // Collected first because an installer may call AddInstaller, and growing the list would
    // invalidate a loop over it.
    std::vector<std::shared_ptr<InstallerInfo>> pending;
    for (const auto& entry : _serviceInstallers)
        if (!entry.second->IsInstalled) pending.push_back(entry.second);
    // The sort has to be stable to keep insertion order among equals: values 2, 0, 2 run as 0,
    // first 2, second 2.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return static_cast<std::int32_t>(a->Priority) < static_cast<std::int32_t>(b->Priority);
    });
    for (const auto& info : pending) Install(info);
}

void ServiceLocator::SubscribeUntyped(const ::Engine::Type* type, std::function<void(IBindInfo&)> callback) {
    if (!callback) {
        Log().LogWarning("Callback cannot be null.");
        return;
    }
    // One subscriber is kept per type, so a newer callback replaces the waiting one.
    for (auto& entry : _bindSubscribers) {
        if (entry.first == type) {
            Log().LogError("Subscriber for type bind already added - overriding: " + type->Name());
            entry.second = std::move(callback);
            return;
        }
    }
    _bindSubscribers.emplace_back(type, std::move(callback));
}

void ServiceLocator::OnStrategyDefined(const ::Engine::Type* boundType, IBindInfo& info) {
    auto it = std::find_if(_bindSubscribers.begin(), _bindSubscribers.end(),
                           [&](const auto& e) { return e.first == boundType; });
    if (it == _bindSubscribers.end()) return;
    // Moved out and erased before the call, so each subscription fires once and the callback may
    // subscribe again without disturbing the iterator.
    auto callback = std::move(it->second);
    _bindSubscribers.erase(it);
    callback(info);
}

void ServiceLocator::Dispose() {
    // Emptied before any binding is disposed, so a binding that calls back finds none left and a
    // repeated call does nothing. Installers and subscribers stay.
    auto dependencies = std::move(_dependencies);
    _dependencies.clear();
    for (auto& entry : dependencies) entry.second->Dispose();
}

}  // namespace QuenloSDK::Module::Core::DependencyInjection::Implementation
