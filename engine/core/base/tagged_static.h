#pragma once
// TaggedStatic<T, Tag>(): the lazily created static with a registered reset, in one form. One T
// per Tag (a type only the caller names, so two statics of the same type stay apart), created on
// first use and never destroyed (destructors of other statics may still use it). Every
// Statics::ResetAll returns it to its first state: through `reset` when given (the first call's
// counts), else T::Reset() when T has one, else by assigning a fresh T.
//
// Statics that do more on creation take the full form: `create` makes the instance (constructor
// arguments, a first state other than T()), its reset is registered next, then `init` runs once on
// it (wiring such as engine callbacks). All forms of one <T, Tag> share one instance; whichever call
// comes first creates it. Creation is thread-safe; neither `create` nor `init` may reach the same
// static again.
#include <atomic>
#include <mutex>
#include <type_traits>

#include "engine/core/base/statics.h"

namespace Engine {

namespace TaggedStaticDetail {
template <class T>
void ResetToFirstState(T& value) {
    if constexpr (requires { value.Reset(); })
        value.Reset();
    else
        value = T();
}

template <class T, class Tag>
struct Slot {
    inline static std::atomic<T*> instance{nullptr};
    inline static std::once_flag once;
};
}  // namespace TaggedStaticDetail

template <class T, class Tag, class Create>
T& TaggedStatic(Create create, void (*reset)(T&), void (*init)(T&) = nullptr) {
    using S = TaggedStaticDetail::Slot<T, Tag>;
    if (T* ready = S::instance.load(std::memory_order_acquire)) return *ready;
    std::call_once(S::once, [&] {
        T* created = create();
        Statics::Register([created, reset] { reset(*created); });
        if (init) init(*created);
        S::instance.store(created, std::memory_order_release);
    });
    return *S::instance.load(std::memory_order_acquire);
}

template <class T, class Tag>
T& TaggedStatic(void (*reset)(T&)) {
    return TaggedStatic<T, Tag>([] { return new T(); }, reset);
}

template <class T, class Tag>
T& TaggedStatic() {
    return TaggedStatic<T, Tag>(&TaggedStaticDetail::ResetToFirstState<T>);
}

}  // namespace Engine
