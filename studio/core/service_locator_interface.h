#pragma once
// IServiceLocator: a registry of one service object per type key.
//
// Services are held as Engine::Boxed: components and other engine objects as handles (Ref), plain
// objects as shared pointers. The type-keyed operations are the virtual core; the typed forms are
// templates on top and share their keys (the key of a handle Ref<X> or std::shared_ptr<X> is X).
//   locator.Register(ads);                      key Ads (ads is a Ref<Ads>)
//   locator.Register<IAds>(ads);                key IAds
//   Ref<Ads> a = locator.Get<Ads>();            Ref for engine-object classes, shared_ptr otherwise
//   auto i = locator.Get<Ref<IAds>>();          a handle type picks the handle for an interface key
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

// Key type and handle type of a typed request.
template <class T>
struct ServiceHandle {
    using Key = T;
    using Handle =
        std::conditional_t<std::is_base_of_v<::Engine::Object, T>, ::Engine::Ref<T>, std::shared_ptr<T>>;
};
template <class X>
struct ServiceHandle<::Engine::Ref<X>> {
    using Key = X;
    using Handle = ::Engine::Ref<X>;
};
template <class X>
struct ServiceHandle<std::shared_ptr<X>> {
    using Key = X;
    using Handle = std::shared_ptr<X>;
};

// A handle as a service box. A set handle whose object has been destroyed is still a service (not
// null) when its class is known; it then reads back as a dead handle.
template <class X>
::Engine::Boxed BoxService(const ::Engine::Ref<X>& service) {
    if (service || !service.Identity()) return ::Engine::Boxed::From(service);
    if constexpr (std::is_base_of_v<::Engine::Object, X>) {
        return ::Engine::Boxed::Make(
            ::Engine::TypeOf<X>(),
            std::shared_ptr<void>(std::make_shared<::Engine::Ref<::Engine::Object>>(service)));
    } else {
        return {};
    }
}
template <class X>
::Engine::Boxed BoxService(const std::shared_ptr<X>& service) {
    return ::Engine::Boxed::From(service);
}

// Whether a service box reads as the handle H (an engine object never reads as a shared pointer).
template <class H>
bool HoldsHandle(const ::Engine::Boxed& service) {
    if (service.IsNull()) return false;
    if constexpr (!std::is_same_v<typename ServiceHandle<H>::Handle,
                                  ::Engine::Ref<typename ServiceHandle<H>::Key>>) {
        if (service.GetType()->IsEngineObject()) return false;
    }
    return service.template Is<H>();
}

class IServiceLocator {
    ENGINE_INTERFACE(IServiceLocator, "Tarnwick.Core.Runtime.ServiceLocatorPattern.IServiceLocator",
                     "Tarnwick.Core.Runtime")

public:
    virtual ~IServiceLocator() = default;

    virtual void Register(const ::Engine::Type* type, const ::Engine::Boxed& service) = 0;
    virtual ::Engine::Boxed Get(const ::Engine::Type* type) const = 0;
    virtual bool TryGet(const ::Engine::Type* type, ::Engine::Boxed& service) const = 0;
    virtual bool IsRegistered(const ::Engine::Type* type) const = 0;
    // The registered services (not the keys), copied when called, in no defined order.
    virtual std::vector<::Engine::Boxed> GetEnumerator() const = 0;

    // Under the key X, or the handle's own class when X is not given: Register(ref), Register<IAds>(ref).
    // The service keeps its run-time type (a plain object's, when its class declares a virtual GetType).
    template <class X = void, class S>
    void Register(const ::Engine::Ref<S>& service) {
        using K = std::conditional_t<std::is_void_v<X>, S, X>;
        static_assert(std::is_convertible_v<S*, K*>, "the service must be a K");
        Register(::Engine::TypeOf<K>(), BoxService(service));
    }
    template <class X = void, class S>
    void Register(const std::shared_ptr<S>& service) {
        using K = std::conditional_t<std::is_void_v<X>, S, X>;
        static_assert(std::is_convertible_v<S*, K*>, "the service must be a K");
        Register(::Engine::TypeOf<K>(), BoxService(service));
    }

    // The service of key T as its handle; InvalidCastException when it is held by the other kind of handle.
    template <class T>
    typename ServiceHandle<T>::Handle Get() const {
        using H = typename ServiceHandle<T>::Handle;
        const ::Engine::Type* key = ::Engine::TypeOf<typename ServiceHandle<T>::Key>();
        ::Engine::Boxed service = Get(key);
        if (!HoldsHandle<H>(service)) service.ThrowCast(key);
        return service.template Get<H>();
    }

    // True with the service only when its key is present and the service is of that key's type.
    template <class H>
    bool TryGet(H& service) const {
        using S = ServiceHandle<H>;
        static_assert(std::is_same_v<typename S::Handle, H>, "TryGet takes a Ref or std::shared_ptr");
        ::Engine::Boxed box;
        if (TryGet(::Engine::TypeOf<typename S::Key>(), box) && HoldsHandle<H>(box)) {
            service = box.template Get<H>();
            return true;
        }
        service = H{};
        return false;
    }

    template <class T>
    bool IsRegistered() const {
        return IsRegistered(::Engine::TypeOf<typename ServiceHandle<T>::Key>());
    }
};

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
