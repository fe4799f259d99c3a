#pragma once
// Template references of the debug menu's components: a reference left empty in a template is
// found on the component's object or below it, once, and kept.
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace QuenloSDK::Module::Debug::Templates {

template <class T>
::Engine::Ref<T> Found(::Engine::Ref<T>& field, const ::Engine::Component& owner) {
    if (!field) field = owner.GetComponentInChildren<T>(true);
    return field;
}

// The n-th text below the object (0 the first).
inline ::Engine::Ref<::Engine::Text> NthText(::Engine::Ref<::Engine::Text>& field,
                                             const ::Engine::Component& owner, std::size_t n) {
    if (field) return field;
    auto texts = owner.GetComponentsInChildren<::Engine::Text>(true);
    if (n < texts.size()) field = texts[n];
    return field;
}

}  // namespace QuenloSDK::Module::Debug::Templates
