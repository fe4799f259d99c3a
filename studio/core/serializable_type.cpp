#include "studio/core/serializable_type.h"

#include "engine/core/component.h"
#include "engine/core/config_asset.h"
#include "engine/core/object.h"

namespace Tarnwick::Core::Runtime {

void SerializableType::Describe(::Engine::TypeBuilder<SerializableType>& t) {
    t.Implements<::Engine::SerializationHooks>();
    t.Field("_type", &SerializableType::_type).SerializeField();
    t.Field("_assembly", &SerializableType::_assembly).SerializeField();
}

SerializableType::SerializableType(const ::Engine::Type* type) {
    if (!type) return;
    _type = type->FullName();
    _assembly = type->ModuleFullName();
}

SerializableType::SerializableType(std::string typeName, std::string assemblyName)
    : _type(std::move(typeName)), _assembly(std::move(assemblyName)) {}

const ::Engine::Type* SerializableType::Get() const {
    if (_isDirty) {
        _cachedType = ::Engine::Type::Find(_type + "," + _assembly);
        _isDirty = false;
    }
    return _cachedType;
}

SerializableType SerializableType::ForComponent() {
    return SerializableType(::Engine::TypeOf<::Engine::Component>());
}
SerializableType SerializableType::ForConfigAsset() {
    return SerializableType(::Engine::TypeOf<::Engine::ConfigAsset>());
}
SerializableType SerializableType::ForEngineObject() {
    return SerializableType(::Engine::TypeOf<::Engine::Object>());
}

std::string SerializableType::ToString() const {
    return "SerializableType asm " + _assembly + " t " + _type;
}

}  // namespace Tarnwick::Core::Runtime
