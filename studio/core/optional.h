#pragma once
// Optional<T>: a designer setting that may be left off. The value is kept while switched off.
// Data stored under the older field names "enabled" and "value" still loads.
// There is no implicit conversion to T (it would be ambiguous for Optional<bool>): use Get().
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime {

template <class T>
struct Optional {
    using Super = void;
    ENGINE_DETAIL_GENERIC_STATIC_TYPE(Optional, void, "Tarnwick.Core.Runtime.Optional`1",
                                      "Tarnwick.Core.Runtime", T)
    static void Describe(::Engine::TypeBuilder<Optional>& t) {
        t.Field("Enabled", &Optional::Enabled).Public().FormerlySerializedAs("enabled");
        t.Field("Value", &Optional::Value).Public().FormerlySerializedAs("value");
    }

    bool Enabled = false;
    T Value{};

    // Switched off, with the default value.
    Optional() = default;
    // Switched on with the value.
    explicit Optional(T value) : Enabled(true), Value(std::move(value)) {}

    // Calls action(Value) when switched on.
    template <class F>
    void IfEnabled(F&& action) const {
        if (Enabled) std::invoke(std::forward<F>(action), Value);
    }

    // The value, whether or not switched on.
    const T& Get() const { return Value; }
    explicit operator bool() const { return Enabled; }
};

}  // namespace Tarnwick::Core::Runtime
