#pragma once
// Binding engine objects (assets, components) in the container without owning them: each resolve
// looks the object up afresh and gives none once it is destroyed. What a resolve returns does not keep
// the object alive, so callers use it at once and do not store it past the frame.
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace QuenloSDK::Module::Core {

template <class T, class Object>
std::function<std::shared_ptr<T>()> LiveObject(::Engine::Ref<Object> object) {
    return [object]() -> std::shared_ptr<T> {
        Object* alive = object.Get();
        if (!alive) return nullptr;
        return std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(alive));
    };
}

// A member of an engine object (a section of a settings asset), in the same way.
template <class T, class Object>
std::function<std::shared_ptr<T>()> LiveMember(::Engine::Ref<Object> object, T& (Object::*member)()) {
    return [object, member]() -> std::shared_ptr<T> {
        Object* alive = object.Get();
        if (!alive) return nullptr;
        return std::shared_ptr<T>(std::shared_ptr<void>(), &(alive->*member)());
    };
}

}  // namespace QuenloSDK::Module::Core
