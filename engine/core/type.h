#pragma once
// Reflection: one Type per described class, built once from the class's static Describe.
// TypeOf<T>() gives it; Type::Find looks types up by full name; the registry is closed
// (nothing is created from a name that was never described).
//
// Macros, used inside the class body:
//   ENGINE_TYPE(Self, Base, "Full.Name", "Module")        engine object; user writes Describe
//   ENGINE_TYPE_PLAIN(Self, Base, "Full.Name", "Module")  engine object with nothing to describe
//   ENGINE_INTERFACE(Self, "Full.Name", "Module"[, BaseInterfaces...])  interface (abstract, no data)
//   ENGINE_RECORD(Self, Base, "Full.Name", "Module")      plain record (Base may be void); user writes
//   Describe ENGINE_RECORD_POLY(Self, Base, "Full.Name", "Module") record with a virtual GetType(), for
//   values held
//                                                         by std::shared_ptr<Base> and named in data
//   ENGINE_GENERIC_RECORD(Self, Base, "Ns.Name`1", "Module", Args...)  closed generic record (polymorphic)
//   ENGINE_GENERIC_TYPE(Self, Base, "Ns.Name`1", "Module", Args...)    closed generic engine object
// The record macros leave the class body public; the others leave it private.
#include "engine/core/boxed.h"
#include "engine/core/member_info.h"
#include "engine/core/type_builder.h"
#include "engine/core/type_core.h"

#define ENGINE_DETAIL_STATIC_TYPE(Self, Base, FullName, Module, IsInterface)                  \
    static const ::Engine::Type* StaticType() {                                               \
        static const ::Engine::Type* t =                                                      \
            ::Engine::TypeBuilder<Self>::template Build<Base>(FullName, Module, IsInterface); \
        return t;                                                                             \
    }

#define ENGINE_DETAIL_GENERIC_STATIC_TYPE(Self, Base, DefinitionName, Module, ...)                        \
    static const ::Engine::Type* StaticType() {                                                           \
        static const ::Engine::Type* t =                                                                  \
            ::Engine::TypeBuilder<Self>::template BuildGeneric<Base, __VA_ARGS__>(DefinitionName, Module, \
                                                                                  false);                 \
        return t;                                                                                         \
    }

// Inside a class body: declares the class's Type. The class defines
//   static void Describe(Engine::TypeBuilder<Self>& t);   (or uses ENGINE_TYPE_PLAIN)
#define ENGINE_TYPE(Self, Base, FullName, Module)                  \
public:                                                            \
    using Super = Base;                                            \
    ENGINE_DETAIL_STATIC_TYPE(Self, Base, FullName, Module, false) \
    const ::Engine::Type* GetType() const override {               \
        return StaticType();                                       \
    }                                                              \
    static void Describe(::Engine::TypeBuilder<Self>& t);          \
                                                                   \
private:

// The same for a class with nothing to describe.
#define ENGINE_TYPE_PLAIN(Self, Base, FullName, Module)            \
public:                                                            \
    using Super = Base;                                            \
    ENGINE_DETAIL_STATIC_TYPE(Self, Base, FullName, Module, false) \
    const ::Engine::Type* GetType() const override {               \
        return StaticType();                                       \
    }                                                              \
    static void Describe(::Engine::TypeBuilder<Self>&) {}          \
                                                                   \
private:

// Inside an interface (an abstract class without data); base interfaces may follow the module.
#define ENGINE_INTERFACE(Self, FullName, Module, ...)             \
public:                                                           \
    ENGINE_DETAIL_STATIC_TYPE(Self, void, FullName, Module, true) \
    static void Describe(::Engine::TypeBuilder<Self>& t) {        \
        t.template ImplementsAll<__VA_ARGS__>();                  \
    }                                                             \
                                                                  \
private:

#define ENGINE_RECORD(Self, Base, FullName, Module)                \
public:                                                            \
    using Super = Base;                                            \
    ENGINE_DETAIL_STATIC_TYPE(Self, Base, FullName, Module, false) \
    static void Describe(::Engine::TypeBuilder<Self>& t);

#define ENGINE_RECORD_POLY(Self, Base, FullName, Module)           \
public:                                                            \
    using Super = Base;                                            \
    ENGINE_DETAIL_STATIC_TYPE(Self, Base, FullName, Module, false) \
    virtual const ::Engine::Type* GetType() const {                \
        return StaticType();                                       \
    }                                                              \
    static void Describe(::Engine::TypeBuilder<Self>& t);

#define ENGINE_GENERIC_RECORD(Self, Base, DefinitionName, Module, ...)                 \
public:                                                                                \
    using Super = Base;                                                                \
    ENGINE_DETAIL_GENERIC_STATIC_TYPE(Self, Base, DefinitionName, Module, __VA_ARGS__) \
    virtual const ::Engine::Type* GetType() const {                                    \
        return StaticType();                                                           \
    }                                                                                  \
    static void Describe(::Engine::TypeBuilder<Self>& t);

#define ENGINE_GENERIC_TYPE(Self, Base, DefinitionName, Module, ...)                   \
public:                                                                                \
    using Super = Base;                                                                \
    ENGINE_DETAIL_GENERIC_STATIC_TYPE(Self, Base, DefinitionName, Module, __VA_ARGS__) \
    const ::Engine::Type* GetType() const override {                                   \
        return StaticType();                                                           \
    }                                                                                  \
    static void Describe(::Engine::TypeBuilder<Self>& t);                              \
                                                                                       \
private:

// Math values and dates (last: it uses the enumeration macros, which need everything above).
#include "engine/core/value_types.h"
