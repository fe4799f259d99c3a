#pragma once
// Bindings of the SDK container: how the instance of one bound type is produced.
//  - FromInstance: the given object; FromMethod: the factory at each resolve;
//  - AsSingleton<TImpl>: one TImpl, made at once or on first resolve; AsTransient<TImpl>: a new one each
//  time.
// Created objects that implement IResolvable fetch their dependencies from the container.
// A binding refused by the container (type already bound) is detached: false, and it ignores strategies.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/type.h"

namespace QuenloSDK::Module::Core::DependencyInjection {

class IServiceLocator;
class IBindInfo;

class IResolvable {
    ENGINE_INTERFACE(IResolvable, "QuenloSDK.Module.Core.DependencyInjection.IResolvable",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(IServiceLocator& serviceLocator) = 0;
};

// Told when a binding gets a strategy (the container, for its waiting bind callbacks).
class IBindListener {
public:
    virtual ~IBindListener() = default;
    virtual void OnStrategyDefined(const ::Engine::Type* boundType, IBindInfo& info) = 0;
};

// The untyped view of a binding.
class IBindInfo {
public:
    virtual ~IBindInfo() = default;
    virtual const ::Engine::Type* BoundType() const = 0;
    virtual bool HasStrategy() const = 0;
    // Drops the strategy and what it holds, and leaves the binding detached from its container.
    virtual void Dispose() = 0;

    // The instance viewed as M when M is assignable from the bound type; else none.
    template <class M>
    std::shared_ptr<M> Resolve() {
        const ::Engine::Type* target = ::Engine::TypeOf<M>();
        if (!target->IsAssignableFrom(BoundType())) return nullptr;
        std::shared_ptr<void> raw = ResolveRaw();
        if (!raw) return nullptr;
        void* viewed = BoundType()->Upcast(raw.get(), target);
        if (!viewed) return nullptr;
        return std::shared_ptr<M>(std::move(raw), static_cast<M*>(viewed));
    }

protected:
    // The instance, pointing at the bound type's class.
    virtual std::shared_ptr<void> ResolveRaw() = 0;
};

template <class T>
class BindInfo final : public IBindInfo {
public:
    using Getter = std::function<std::shared_ptr<T>()>;

    // listener null: a detached binding.
    BindInfo(IServiceLocator* serviceLocator, IBindListener* listener)
        : _serviceLocator(serviceLocator), _bindListener(listener) {}

    explicit operator bool() const { return _bindListener != nullptr; }
    const ::Engine::Type* BoundType() const override { return ::Engine::TypeOf<T>(); }
    bool HasStrategy() const override { return static_cast<bool>(_resolveStrategy); }
    void Dispose() override {
        _resolveStrategy = nullptr;
        _bindListener = nullptr;
        _serviceLocator = nullptr;
    }

    template <class TImpl>
    BindInfo& AsSingleton(bool lazyInitiate = true) {
        static_assert(std::is_base_of_v<T, TImpl> && std::is_default_constructible_v<TImpl>);
        if (!*this) return *this;
        struct State {
            std::shared_ptr<T> object;
            bool created = false;
        };
        auto state = std::make_shared<State>();
        IServiceLocator* locator = _serviceLocator;
        Getter strategy = [state, locator]() -> std::shared_ptr<T> {
            if (!state->created) {
                state->created = true;
                state->object = Create<TImpl>(locator);
            }
            return state->object;
        };
        if (!lazyInitiate) strategy();
        return Define(std::move(strategy));
    }

    template <class TImpl>
    BindInfo& AsTransient() {
        static_assert(std::is_base_of_v<T, TImpl> && std::is_default_constructible_v<TImpl>);
        IServiceLocator* locator = _serviceLocator;
        return Define([locator]() -> std::shared_ptr<T> { return Create<TImpl>(locator); });
    }

    BindInfo& FromMethod(Getter getter) {
        if (!getter) return *this;
        return Define(std::move(getter));
    }

    BindInfo& FromInstance(std::shared_ptr<T> instance) {
        return Define([instance]() { return instance; });
    }

    // Any object: bound when it is a T, else an empty instance is bound.
    template <class U>
    BindInfo& FromObject(std::shared_ptr<U> object) {
        if constexpr (std::is_polymorphic_v<U>)
            return FromInstance(std::dynamic_pointer_cast<T>(std::move(object)));
        else if constexpr (std::is_convertible_v<U*, T*>)
            return FromInstance(std::shared_ptr<T>(std::move(object)));
        else
            return FromInstance(nullptr);
    }

    // None while no strategy is defined.
    std::shared_ptr<T> Resolve() { return _resolveStrategy ? _resolveStrategy() : nullptr; }

protected:
    std::shared_ptr<void> ResolveRaw() override { return Resolve(); }

private:
    template <class TImpl>
    static std::shared_ptr<T> Create(IServiceLocator* locator);

    BindInfo& Define(Getter strategy) {
        if (!*this) return *this;
        _resolveStrategy = std::move(strategy);
        _bindListener->OnStrategyDefined(BoundType(), *this);
        return *this;
    }

    IServiceLocator* _serviceLocator;
    Getter _resolveStrategy;
    IBindListener* _bindListener;
};

}  // namespace QuenloSDK::Module::Core::DependencyInjection
