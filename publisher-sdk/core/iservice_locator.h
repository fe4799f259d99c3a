#pragma once
// IServiceLocator: the SDK's dependency container. Types are keys; every bound type must be described
// (its Type answers assignability for ResolveMany without creating anything). Resolving an unbound type
// gives none, never an error. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/type.h"
#include "publisher-sdk/core/bind_info.h"
#include "publisher-sdk/core/iservice_installer.h"

namespace QuenloSDK::Module::Core::DependencyInjection {

class IServiceLocator {
    ENGINE_INTERFACE(IServiceLocator, "QuenloSDK.Module.Core.DependencyInjection.IServiceLocator",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IServiceLocator() = default;

    // A new binding of T; when T is already bound, logs a warning and gives a detached binding (false).
    template <class T>
    std::shared_ptr<BindInfo<T>> Bind() {
        auto info = std::make_shared<BindInfo<T>>(this, Listener());
        if (StoreBinding(::Engine::TypeOf<T>(), info)) return info;
        return std::make_shared<BindInfo<T>>(this, nullptr);
    }
    template <class T>
    bool UnBind() {
        return UnBindType(::Engine::TypeOf<T>());
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        auto binding = FindBinding(::Engine::TypeOf<T>());
        return binding ? binding->template Resolve<T>() : nullptr;
    }
    // Every binding whose bound type is assignable to T, in binding order (those that resolve to none
    // are left out).
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveMany() {
        std::vector<std::shared_ptr<T>> out;
        const ::Engine::Type* target = ::Engine::TypeOf<T>();
        for (const auto& binding : Bindings())
            if (target->IsAssignableFrom(binding->BoundType()))
                if (auto resolved = binding->template Resolve<T>()) out.push_back(std::move(resolved));
        return out;
    }
    // The first of ResolveMany<T>(); only that one is resolved.
    template <class T>
    std::shared_ptr<T> ResolveInterface() {
        const ::Engine::Type* target = ::Engine::TypeOf<T>();
        for (const auto& binding : Bindings())
            if (target->IsAssignableFrom(binding->BoundType()))
                if (auto resolved = binding->template Resolve<T>()) return resolved;
        return nullptr;
    }

    virtual void AddInstaller(std::shared_ptr<IServiceInstaller> installer) = 0;
    template <class T>
    bool RemoveInstaller() {
        return RemoveInstallerType(::Engine::TypeOf<T>());
    }

    // One waiting callback per type, run the next time a strategy for T is defined.
    template <class T>
    void SubscribeToBind(std::function<void(BindInfo<T>&)> callback) {
        std::function<void(IBindInfo&)> untyped;
        if (callback)
            untyped = [callback = std::move(callback)](IBindInfo& info) {
                if (auto* typed = dynamic_cast<BindInfo<T>*>(&info)) callback(*typed);
            };
        SubscribeUntyped(::Engine::TypeOf<T>(), std::move(untyped));
    }

protected:
    virtual IBindListener* Listener() = 0;
    // False (after the warning) when the type is already bound.
    virtual bool StoreBinding(const ::Engine::Type* type, std::shared_ptr<IBindInfo> info) = 0;
    virtual std::shared_ptr<IBindInfo> FindBinding(const ::Engine::Type* type) const = 0;
    virtual bool UnBindType(const ::Engine::Type* type) = 0;
    // A copy of the bindings in binding order.
    virtual std::vector<std::shared_ptr<IBindInfo>> Bindings() const = 0;
    virtual bool RemoveInstallerType(const ::Engine::Type* type) = 0;
    virtual void SubscribeUntyped(const ::Engine::Type* type, std::function<void(IBindInfo&)> callback) = 0;
};

template <class T>
template <class TImpl>
std::shared_ptr<T> BindInfo<T>::Create(IServiceLocator* locator) {
    auto created = std::make_shared<TImpl>();
    if constexpr (std::is_base_of_v<IResolvable, TImpl>) {
        if (locator) static_cast<IResolvable&>(*created).ResolveDependencies(*locator);
    }
    return created;
}

}  // namespace QuenloSDK::Module::Core::DependencyInjection
