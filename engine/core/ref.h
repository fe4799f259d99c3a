#pragma once
// Ref<T>: non-owning handle to an engine object (or to an interface one implements).
// A handle is null when empty or once its object is destroyed; dereferencing a dead
// handle throws. Equality is identity, and every dead or empty handle equals every other.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/base/exceptions.h"

namespace Engine {

class Object;

// Liveness shared by an object and every handle to it; outlives the object.
struct ObjectLife {
    Object* object = nullptr;
    bool destroyed = false;
    std::string typeName;  // for the missing-reference text
};

namespace detail {
// The Object behind a pointer to a class or to an implemented interface (nullptr when none).
template <class T>
const Object* ObjectOf(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(p);
    else
        return dynamic_cast<const Object*>(p);
}
std::shared_ptr<ObjectLife> LifeOf(const Object* o);
[[noreturn]] void ThrowDeadRef(const ObjectLife* life);
[[noreturn]] void ThrowNotEngineObject();
}  // namespace detail

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    // Implicit from a pointer, so `Ref<Foo> r = this;` reads naturally.
    Ref(T* p) {
        if (!p) return;
        const Object* o = detail::ObjectOf<std::remove_cv_t<T>>(p);
        if (!o) detail::ThrowNotEngineObject();
        _life = detail::LifeOf(o);
        _ptr = p;
    }
    Ref(T& r) : Ref(&r) {}
    // Upcast (class to base, class to interface).
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : _life(other._life), _ptr(other._ptr) {}

    bool IsAlive() const { return _ptr && _life && !_life->destroyed; }
    explicit operator bool() const { return IsAlive(); }
    bool operator!() const { return !IsAlive(); }

    // The pointer, or nullptr when empty or destroyed.
    T* Get() const { return IsAlive() ? _ptr : nullptr; }
    // Pointer without the liveness check, for identity only.
    T* RawPointer() const { return _ptr; }
    Object* GetObject() const { return IsAlive() ? _life->object : nullptr; }
    // Identity of the object (stable after its death; nullptr when empty).
    const ObjectLife* Identity() const { return _life.get(); }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        _life.reset();
        _ptr = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        bool a = IsAlive(), b = o.IsAlive();
        if (!a || !b) return a == b;
        return _life == o._life;
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    template <class U>
    bool operator==(const U* p) const {
        return *this == Ref<const U>(p);
    }

private:
    template <class U>
    friend class Ref;
    template <class U, class V>
    friend Ref<U> RefCast(const Ref<V>&);

    T& Checked() const {
        if (!IsAlive()) detail::ThrowDeadRef(_life.get());
        return *_ptr;
    }

    std::shared_ptr<ObjectLife> _life;
    T* _ptr = nullptr;
};

// Downcast or cross-cast by dynamic_cast; null when the object is dead or not a U.
template <class U, class V>
Ref<U> RefCast(const Ref<V>& r) {
    Ref<U> out;
    if (!r.IsAlive()) return out;
    U* p = dynamic_cast<U*>(r._ptr);
    if (!p) return out;
    out._life = r._life;
    out._ptr = p;
    return out;
}

template <class T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

}  // namespace Engine

// Hash and key equality by identity, stable across the object's death, so a Ref stays findable in
// unordered containers after its object is destroyed. (operator== keeps the "dead equals null" rule.)
template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(r.Identity());
    }
};
template <class T>
struct std::equal_to<Engine::Ref<T>> {
    bool operator()(const Engine::Ref<T>& a, const Engine::Ref<T>& b) const noexcept {
        return a.Identity() == b.Identity();
    }
};
