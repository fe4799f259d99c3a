/*
 * Keeps a wrapper's stored reference consistent with its interface when it is saved. The check
 * relies on the interfaces listed by the object's engine type, not on a C++ cast.
 */
#include "studio/core/interface_wrapper.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace Tarnwick::Common::Runtime {

void InterfaceWrapper<void>::Describe(::Engine::TypeBuilder<InterfaceWrapper>& t) {
    t.Implements<::Engine::SerializationHooks>();
    t.Field("_reference", &InterfaceWrapper::_reference).SerializeField();
}

bool InterfaceWrapper<void>::ListsInterface(const ::Engine::Object& object) const {
    const ::Engine::Type* wanted = GetInterfaceType();
    // Without an interface there is nothing to violate, so every object passes.
    if (!wanted) return true;
    const std::vector<const ::Engine::Type*> interfaces = object.GetType()->Interfaces();
    return std::find(interfaces.begin(), interfaces.end(), wanted) != interfaces.end();
}

void InterfaceWrapper<void>::LogNotImplemented(const ::Engine::Type* interfaceType) {
    ::Engine::Debug::LogError(std::string(InterfaceWrapperText::DoesNotImplement) + interfaceType->Name() +
                              ".");
}

void InterfaceWrapper<void>::OnBeforeSerialize() {
    auto gameObject = ::Engine::RefCast<::Engine::GameObject>(_reference);
    if (gameObject && GetInterfaceType()) {
        // The first match in component order wins; if none matches, the scene object stays as the
        // reference.
        for (const auto& component : gameObject->GetComponents<::Engine::Component>()) {
            if (ListsInterface(*component)) {
                _reference = component;
                break;
            }
        }
    }
    // Computed last so that it judges the replacement; an empty reference is not invalid.
    _isInvalid = _reference && !ListsInterface(*_reference);
}

}  // namespace Tarnwick::Common::Runtime
