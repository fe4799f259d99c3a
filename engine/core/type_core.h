#pragma once
// Type: the run-time description of one registered class, record, enumeration, built-in or closed
// generic. Types are built once, never freed, and compared by pointer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/attributes.h"
#include "engine/core/type_of.h"

namespace Engine {

class MemberInfo;
class FieldInfo;
class PropertyInfo;
class MethodInfo;
template <class T>
class TypeBuilder;

namespace detail {
struct TypeAccess;
}

class Type {
public:
    const std::string& FullName() const;
    const std::string& Name() const { return _name; }
    // Library simple name ("Tarnwick.Core.Runtime") and its full text with version and key.
    const std::string& Module() const { return _module; }
    std::string ModuleFullName() const;
    // "FullName, Module" as stored in data.
    std::string AssemblyQualifiedName() const;

    const Type* BaseType() const { return _base; }
    // Every implemented interface, inherited ones included, in declaration order.
    std::vector<const Type*> Interfaces() const;

    bool IsInterface() const { return _isInterface; }
    bool IsAbstract() const { return _isAbstract; }
    bool IsValueType() const { return _isValueType; }
    bool IsEngineObject() const;  // derives from Engine::Object
    bool IsComponent() const;     // derives from "Engine.Component"
    bool IsAsset() const;         // derives from "Engine.ConfigAsset"
    // Numbers, bool, text, enumerations, described records, lists of them.
    bool IsSerializable() const { return _isSerializable; }
    // On the save reader's allow-list (never an engine object).
    bool IsSaveRecord() const;
    // A described plain class or struct (not an engine object, not an interface).
    bool IsRecord() const { return _isRecord; }
    int ExecutionOrder() const { return _executionOrder; }

    // Enumerations: entries sorted by value (unsigned order), as the platform lists them.
    bool IsEnum() const { return _enumUnderlying != nullptr; }
    bool IsFlags() const { return _isFlags; }
    const Type* EnumUnderlying() const { return _enumUnderlying; }
    std::vector<std::int64_t> EnumValues() const;
    std::vector<std::string> EnumNames() const;
    // Name of a defined value, or nullptr.
    const std::string* EnumName(std::int64_t value) const;
    // Name, "A, B" for a flags combination, or the number for an undefined value.
    std::string EnumToString(std::int64_t value) const;

    // Generics: a definition ("List`1") or a closed type with its arguments.
    bool IsGenericType() const { return _isGenericDefinition || _genericDefinition != nullptr; }
    bool IsGenericTypeDefinition() const { return _isGenericDefinition; }
    const Type* GenericTypeDefinition() const { return _isGenericDefinition ? this : _genericDefinition; }
    const std::vector<const Type*>& GenericArguments() const;

    // Same type, a derived type, or an implemented interface; "System.Object" takes everything.
    bool IsAssignableFrom(const Type* other) const;
    bool IsSubclassOf(const Type* other) const;

    // New engine object with constructor defaults, or nullptr when not creatable; caller owns it.
    Object* CreateObject() const { return _newObject ? _newObject() : nullptr; }
    bool CanCreateObject() const { return static_cast<bool>(_newObject); }
    // A boxed new instance with constructor defaults (records, built-in values, enumerations, lists);
    // an empty box when the type has no factory.
    Boxed CreateInstance() const;
    // As CreateInstance, then every described member set to zero, false, null or empty.
    Boxed CreateZeroed() const;
    bool CanCreateInstance() const { return _newInstance != nullptr; }

    // Members in declaration order, base type's first; one list across kinds.
    const std::vector<const MemberInfo*>& Members() const { return _members; }
    const std::vector<const FieldInfo*>& Fields() const { return _fields; }
    const std::vector<const PropertyInfo*>& Properties() const { return _properties; }
    const std::vector<const MethodInfo*>& Methods() const { return _methods; }
    // By name or former name; the nearest declaration wins.
    const FieldInfo* FindField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    // The nearest method of that name; with a parameter type, the one taking exactly it
    // (nullptr parameter type = no parameter).
    const MethodInfo* FindMethod(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name, const Type* parameterType) const;

    // Class attributes declared on this type.
    const AttributeList& DeclaredAttributes() const { return _attributes; }
    // Every attribute kind once, taken from the nearest declaring type.
    std::vector<AttributeList::Entry> Attributes() const;
    template <class A>
    const A* Attribute() const {
        for (const Type* t = this; t; t = t->_base)
            if (const A* a = t->_attributes.Get<A>()) return a;
        return nullptr;
    }

    // Pointer to an instance of this type's class, viewed as target (a base or an interface);
    // nullptr when target is neither.
    void* Upcast(void* instance, const Type* target) const;
    // An engine object viewed as this type's class (dynamic cast), or nullptr.
    void* FromObject(Object* object) const { return _fromObject ? _fromObject(object) : nullptr; }

    // Value-type payload operations (set for math and date types and value records).
    using EqualsFn = bool (*)(const void*, const void*);
    using ToStringFn = std::string (*)(const void*);
    EqualsFn ValueEquals() const { return _valueEquals; }
    ToStringFn ValueToString() const { return _valueToString; }

    // Lookup by full name, or by "FullName,Module" (module compared by simple name); closed generics
    // match whatever module text their arguments carry. nullptr if unknown.
    static const Type* Find(std::string_view name);
    // Every registered type assignable to base, in registration order.
    static std::vector<const Type*> AllDerivedFrom(const Type* base);
    static std::vector<const Type*> All();

    // Registration (used by the builders); a second type with the same full name is a programming error.
    static void Register(Type* type);

private:
    template <class T>
    friend class TypeBuilder;
    friend struct detail::TypeAccess;

    using BoxFactory = void (*)(Boxed& out);
    using CastFn = void* (*)(void*);
    using ObjectCastFn = void* (*)(Object*);
    struct InterfaceCast {
        const Type* type;
        CastFn cast;
    };
    struct EnumEntry {
        std::string name;
        std::int64_t value;
    };

    void ResolveGeneric() const;

    mutable std::string _fullName;
    std::string _name;
    std::string _module;
    const Type* _base = nullptr;
    std::vector<const Type*> _interfaces;  // declared directly on this type
    std::vector<InterfaceCast> _interfaceCasts;
    bool _isInterface = false;
    bool _isAbstract = false;
    bool _isValueType = false;
    bool _isSerializable = false;
    bool _isSaveRecord = false;
    bool _isRecord = false;
    int _executionOrder = 0;
    std::function<Object*()> _newObject;
    BoxFactory _newInstance = nullptr;
    CastFn _upcast = nullptr;  // this class -> base class
    ObjectCastFn _fromObject = nullptr;
    EqualsFn _valueEquals = nullptr;
    ToStringFn _valueToString = nullptr;

    // Enumerations.
    const Type* _enumUnderlying = nullptr;
    bool _isFlags = false;
    std::vector<EnumEntry> _enumEntries;

    // Generics; arguments of user generics resolve on first use (a class may be its own base's argument).
    bool _isGenericDefinition = false;
    const Type* _genericDefinition = nullptr;
    mutable std::vector<const Type*> _genericArguments;
    mutable std::vector<const Type* (*)()> _pendingArguments;
    mutable std::atomic<bool> _hasPending{false};

    // Members: own ones as declared, then the full lists (base first) once the type is finished.
    std::vector<MemberInfo*> _ownMembers;
    std::vector<const MemberInfo*> _members;
    std::vector<const FieldInfo*> _fields;
    std::vector<const PropertyInfo*> _properties;
    std::vector<const MethodInfo*> _methods;
    AttributeList _attributes;
};

namespace detail {
// Internal access for the builders of enumerations, built-ins and generics.
struct TypeAccess {
    static Type* New(std::string_view fullName, std::string_view module);
    static Type& Mut(const Type* t) { return const_cast<Type&>(*t); }
    static void SetName(Type& t, std::string name) { t._name = std::move(name); }
    // Full member lists from the base's and own members; called once before Register.
    static void Finish(Type& t);
    static void SetEnum(Type& t, const Type* underlying, bool isFlags,
                        std::vector<std::pair<std::string, std::int64_t>> entries);
    static void SetBoxFactory(Type& t, void (*factory)(Boxed&)) { t._newInstance = factory; }
    static void SetValueOps(Type& t, Type::EqualsFn eq, Type::ToStringFn str) {
        t._valueEquals = eq;
        t._valueToString = str;
    }
    static void SetFlags(Type& t, bool valueType, bool serializable, bool saveRecord) {
        t._isValueType = valueType;
        t._isSerializable = serializable;
        t._isSaveRecord = saveRecord;
    }
    static void SetGeneric(Type& t, const Type* definition, std::vector<const Type*> arguments);
    static void SetPendingGeneric(Type& t, const Type* definition, std::vector<const Type* (*)()> arguments);
    static void MarkGenericDefinition(Type& t) {
        t._isGenericDefinition = true;
        t._isAbstract = true;
    }
};

// The definition "Ns.Name`N" in a module, made and registered on first request.
const Type* GenericDefinition(std::string_view fullName, std::string_view module);
// "Def[[A, ModA],[B, ModB]]".
std::string ClosedGenericName(const Type* definition, const std::vector<const Type*>& arguments);
}  // namespace detail

}  // namespace Engine
