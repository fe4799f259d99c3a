#pragma once
// Reflection: one Type per described class, built once from the class's static Describe.
// TypeOf<T>() gives it; Type::Find looks types up by full name; the registry is closed
// (nothing is created from a name that was never described).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;
class Type;

// TypeOf<T>() for classes that carry ENGINE_TYPE / ENGINE_INTERFACE; other types (built-ins,
// enumerations, closed generics) specialise TypeTraits.
template <class T, class = void>
struct TypeTraits {
    static const Type* Get() { return T::StaticType(); }
};

template <class T>
const Type* TypeOf() {
    return TypeTraits<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
}

class Type {
public:
    const std::string& FullName() const { return _fullName; }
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
    int ExecutionOrder() const { return _executionOrder; }

    // Same type, a derived type, or an implemented interface.
    bool IsAssignableFrom(const Type* other) const;
    bool IsSubclassOf(const Type* other) const;

    // New engine object with constructor defaults, or nullptr when not creatable; caller owns it.
    Object* CreateObject() const { return _newObject ? _newObject() : nullptr; }
    bool CanCreateObject() const { return static_cast<bool>(_newObject); }

    // Lookup by full name, or by "FullName,Module" (module compared by simple name); nullptr if unknown.
    static const Type* Find(std::string_view name);
    // Every registered type assignable to base, in registration order.
    static std::vector<const Type*> AllDerivedFrom(const Type* base);
    static const std::vector<const Type*>& All();

    // Registration (used by TypeBuilder); a second type with the same full name is a programming error.
    static void Register(Type* type);

    // --- Set by TypeBuilder ---
    std::string _fullName;
    std::string _name;
    std::string _module;
    const Type* _base = nullptr;
    std::vector<const Type*> _interfaces;  // declared directly on this type
    bool _isInterface = false;
    bool _isAbstract = false;
    bool _isValueType = false;
    int _executionOrder = 0;
    std::function<Object*()> _newObject;
};

// Builds and registers the Type of T once; T::Describe(builder) adds what is specific to T.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    TypeBuilder& ExecutionOrder(int order) {
        _type._executionOrder = order;
        return *this;
    }
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        _type._interfaces.push_back(TypeOf<I>());
        return *this;
    }
    Type& GetType() { return _type; }

    template <class Base>
    static const Type* Build(std::string_view fullName, std::string_view module, bool isInterface) {
        auto* t = new Type();  // registry-owned for the whole run
        t->_fullName = std::string(fullName);
        auto dot = t->_fullName.find_last_of(".+");
        t->_name = dot == std::string::npos ? t->_fullName : t->_fullName.substr(dot + 1);
        t->_module = std::string(module);
        t->_isInterface = isInterface;
        t->_isAbstract = isInterface || std::is_abstract_v<T>;
        if constexpr (!std::is_void_v<Base>) {
            t->_base = TypeOf<Base>();
            t->_executionOrder = t->_base->ExecutionOrder();
        }
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            t->_newObject = [] { return static_cast<Object*>(new T()); };
        }
        TypeBuilder b(*t);
        T::Describe(b);
        Type::Register(t);
        return t;
    }

private:
    Type& _type;
};

}  // namespace Engine

// Inside a class body: declares the class's Type. The class defines
//   static void Describe(Engine::TypeBuilder<Self>& t);   (or uses ENGINE_TYPE_PLAIN)
#define ENGINE_TYPE(Self, Base, FullName, Module)                                                  \
public:                                                                                            \
    using Super = Base;                                                                            \
    static const ::Engine::Type* StaticType() {                                                    \
        static const ::Engine::Type* t = ::Engine::TypeBuilder<Self>::template Build<Base>(FullName, Module, false); \
        return t;                                                                                  \
    }                                                                                              \
    const ::Engine::Type* GetType() const override { return StaticType(); }                        \
    static void Describe(::Engine::TypeBuilder<Self>& t);                                          \
                                                                                                   \
private:

// The same for a class with nothing to describe.
#define ENGINE_TYPE_PLAIN(Self, Base, FullName, Module)                                            \
public:                                                                                            \
    using Super = Base;                                                                            \
    static const ::Engine::Type* StaticType() {                                                    \
        static const ::Engine::Type* t = ::Engine::TypeBuilder<Self>::template Build<Base>(FullName, Module, false); \
        return t;                                                                                  \
    }                                                                                              \
    const ::Engine::Type* GetType() const override { return StaticType(); }                        \
    static void Describe(::Engine::TypeBuilder<Self>&) {}                                          \
                                                                                                   \
private:

// Inside an interface (an abstract class without data).
#define ENGINE_INTERFACE(Self, FullName, Module)                                                   \
public:                                                                                            \
    static const ::Engine::Type* StaticType() {                                                    \
        static const ::Engine::Type* t = ::Engine::TypeBuilder<Self>::template Build<void>(FullName, Module, true); \
        return t;                                                                                  \
    }                                                                                              \
    static void Describe(::Engine::TypeBuilder<Self>&) {}                                          \
                                                                                                   \
private:
