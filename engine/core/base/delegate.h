#pragma once
// Delegate: a callable with the platform's identity rule. Bound to (target, member function) it
// compares equal to any other delegate bound to the same pair; a plain callable has no identity.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

// Identity of a (target, member function) pair.
struct DelegateKey {
    const void* target = nullptr;
    const std::type_info* cls = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    bool IsBound() const { return cls != nullptr; }
    bool operator==(const DelegateKey& o) const {
        return cls != nullptr && o.cls != nullptr && target == o.target && *cls == *o.cls &&
               method == o.method;
    }

    template <class C, class M>
    static DelegateKey Of(const C* target, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
        DelegateKey k;
        k.target = static_cast<const void*>(target);
        k.cls = &typeid(C);
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
};

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Delegate(F f) : _fn(std::move(f)), _invoke(&CallFunction) {}

    // Bound to a member function: equal to every delegate of the same (target, method).
    // Called through a direct thunk, without std::function.
    template <class C, class M>
    static Delegate Of(C* target, M method) {
        Delegate d;
        d._key = DelegateKey::Of(target, method);
        d._target = const_cast<void*>(static_cast<const void*>(target));
        d._invoke = &CallMember<C, M>;
        return d;
    }

    R operator()(A... a) const { return _invoke(*this, std::forward<A>(a)...); }
    explicit operator bool() const { return _invoke != nullptr; }
    const DelegateKey& Key() const { return _key; }
    // Same (target, method); plain callables are never equal.
    bool operator==(const Delegate& o) const { return _key == o._key; }

private:
    static R CallFunction(const Delegate& d, A... a) { return d._fn(std::forward<A>(a)...); }
    template <class C, class M>
    static R CallMember(const Delegate& d, A... a) {
        M method;
        std::memcpy(&method, d._key.method.data(), sizeof(M));
        return (static_cast<C*>(d._target)->*method)(std::forward<A>(a)...);
    }

    std::function<R(A...)> _fn;
    DelegateKey _key;
    void* _target = nullptr;
    R (*_invoke)(const Delegate&, A...) = nullptr;
};

}  // namespace Engine
