#pragma once
// TaggedStatic<T, Tag>(): the lazily created static with a registered reset, in one form. One T
// per Tag (a type only the caller names, so two statics of the same type stay apart), created on
// first use and never destroyed (destructors of other statics may still use it). Every
// Statics::ResetAll returns it to its first state: through `reset` when given (the first call's
// counts), else T::Reset() when T has one, else by assigning a fresh T.
#include <type_traits>

#include "engine/core/base/statics.h"

namespace Engine {

template <class T, class Tag>
T& TaggedStatic(void (*reset)(T&)) {
    static T* instance = [reset] {
        auto* created = new T();
        Statics::Register([created, reset] { reset(*created); });
        return created;
    }();
    return *instance;
}

namespace TaggedStaticDetail {
template <class T>
void ResetToFirstState(T& value) {
    if constexpr (requires { value.Reset(); })
        value.Reset();
    else
        value = T();
}
}  // namespace TaggedStaticDetail

template <class T, class Tag>
T& TaggedStatic() {
    return TaggedStatic<T, Tag>(&TaggedStaticDetail::ResetToFirstState<T>);
}

}  // namespace Engine
