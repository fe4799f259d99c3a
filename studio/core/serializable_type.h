#pragma once
// SerializableType: a type chosen by a designer, stored as its full name and its module's full name,
// resolved against the type registry on first Get (an unknown name resolves to none, without error)
// and again after each save.
#include <string>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime {

// Field attribute for editor tooling: the type chooser offers subclasses of this base.
struct TypeConstraintAttribute {
    const ::Engine::Type* constrainedBaseType = nullptr;
};
// Field attribute for editor tooling: warn before the chosen type changes.
struct ShowTypeChangeWarningAttribute {};

class SerializableType : public ::Engine::SerializationHooks {
    ENGINE_RECORD_POLY(SerializableType, void, "Tarnwick.Core.Runtime.SerializableType",
                       "Tarnwick.Core.Runtime")

    SerializableType() = default;
    // Set to the type (none leaves both texts empty).
    explicit SerializableType(const ::Engine::Type* type);
    SerializableType(std::string typeName, std::string assemblyName);
    ~SerializableType() override = default;

    // The resolved type, or nullptr when the stored name names none.
    const ::Engine::Type* Get() const;
    operator const ::Engine::Type*() const { return Get(); }

    const std::string& TypeString() const { return _type; }
    const std::string& AssemblyString() const { return _assembly; }

    // Set to the engine's component base type, configuration-asset base type and object base type.
    static SerializableType ForComponent();
    static SerializableType ForConfigAsset();
    static SerializableType ForEngineObject();

    void OnBeforeSerialize() override { _isDirty = true; }
    void OnAfterDeserialize() override {}

    // "SerializableType asm " + assembly + " t " + type.
    std::string ToString() const;

private:
    std::string _type;
    std::string _assembly;
    mutable const ::Engine::Type* _cachedType = nullptr;
    mutable bool _isDirty = true;
};

}  // namespace Tarnwick::Core::Runtime
