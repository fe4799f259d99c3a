#pragma once
// TypeOf<T>(): the registered Type of a C++ type. Described classes carry StaticType(); built-ins,
// enumerations, lists, nullables and shared references are mapped by TypeTraits specialisations.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;
class Type;
class Boxed;
template <class T>
class Ref;

template <class T, class = void>
struct TypeTraits {};

template <class T>
struct TypeTraits<T, std::void_t<decltype(T::StaticType())>> {
    static const Type* Get() { return T::StaticType(); }
};

// Whether TypeOf<T>() is available.
template <class T>
concept HasTypeOf = requires {
    TypeTraits<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
};

template <class T>
const Type* TypeOf() {
    return TypeTraits<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
}

// Registers each type (a type registers on first use); for the libraries' registration functions.
template <class... T>
void RegisterTypesOf() {
    ((void)TypeOf<T>(), ...);
}

// Built-ins ("mscorlib").
namespace Builtin {
const Type* Boolean();
const Type* SByte();
const Type* Byte();
const Type* Int16();
const Type* UInt16();
const Type* Int32();
const Type* UInt32();
const Type* Int64();
const Type* UInt64();
const Type* Single();
const Type* Double();
const Type* String();
const Type* Object();  // "System.Object": any boxed value
const Type* ByteArray();
const Type* ListDefinition();      // List`1
const Type* HashSetDefinition();   // HashSet`1
const Type* NullableDefinition();  // Nullable`1
const Type* HashSetOfInt32();
}  // namespace Builtin

namespace detail {
struct ClosedGenericOptions {
    bool valueType = false;
    bool serializable = true;
    bool saveRecord = true;
    void (*factory)(Boxed&) = nullptr;
};
// Closed generic over (definition, arguments), registered once and findable by its name.
const Type* CloseGeneric(const Type* definition, std::vector<const Type*> arguments,
                         const ClosedGenericOptions& options);
// Box factory of a new empty list (defined with Boxed).
template <class T>
void NewListBox(Boxed& out);
}  // namespace detail

// Element access of a closed list type (list_ops.h, included with Boxed).
struct ListOps;
template <class T>
const ListOps* ListOpsOf();
namespace detail {
void RegisterListOps(const Type* listType, const ListOps* ops);
}

#define ENGINE_BUILTIN_TYPE(Cpp, Fn)                       \
    template <>                                            \
    struct TypeTraits<Cpp> {                               \
        static const Type* Get() { return Builtin::Fn(); } \
    }
ENGINE_BUILTIN_TYPE(bool, Boolean);
ENGINE_BUILTIN_TYPE(std::int8_t, SByte);
ENGINE_BUILTIN_TYPE(std::uint8_t, Byte);
ENGINE_BUILTIN_TYPE(std::int16_t, Int16);
ENGINE_BUILTIN_TYPE(std::uint16_t, UInt16);
ENGINE_BUILTIN_TYPE(std::int32_t, Int32);
ENGINE_BUILTIN_TYPE(std::uint32_t, UInt32);
ENGINE_BUILTIN_TYPE(std::int64_t, Int64);
ENGINE_BUILTIN_TYPE(std::uint64_t, UInt64);
ENGINE_BUILTIN_TYPE(float, Single);
ENGINE_BUILTIN_TYPE(double, Double);
ENGINE_BUILTIN_TYPE(std::string, String);
ENGINE_BUILTIN_TYPE(std::optional<std::string>, String);  // a nullable text is still a String
ENGINE_BUILTIN_TYPE(Boxed, Object);
ENGINE_BUILTIN_TYPE(std::vector<std::uint8_t>, ByteArray);
#undef ENGINE_BUILTIN_TYPE

// Enumerations: ENGINE_ENUM declares the ADL function EngineEnumType(E) in the enum's namespace.
template <class E>
struct TypeTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const Type* Get() { return EngineEnumType(E{}); }
};

// std::vector<T> is List`1[[T]].
template <class T>
struct TypeTraits<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::uint8_t>>> {
    static const Type* Get() {
        static const Type* t = [] {
            const Type* list =
                detail::CloseGeneric(Builtin::ListDefinition(), {TypeOf<T>()},
                                     detail::ClosedGenericOptions{false, true, true, &detail::NewListBox<T>});
            detail::RegisterListOps(list, ListOpsOf<T>());
            return list;
        }();
        return t;
    }
};

// Texts in a list may be null: List<String> is held as std::vector<std::optional<std::string>>, and
// a std::vector<std::string> names the same type (its boxes are converted, see Boxed).
template <>
struct TypeTraits<std::vector<std::string>> {
    static const Type* Get() { return TypeOf<std::vector<std::optional<std::string>>>(); }
};

// std::optional<T> of a value type is Nullable`1[[T]]; its boxes hold a T or nothing.
template <class T>
struct TypeTraits<std::optional<T>, std::enable_if_t<!std::is_same_v<T, std::string>>> {
    static const Type* Get() {
        static const Type* t = detail::CloseGeneric(Builtin::NullableDefinition(), {TypeOf<T>()},
                                                    detail::ClosedGenericOptions{true, true, true, nullptr});
        return t;
    }
};

// A shared reference to a record has the record's (declared) type.
template <class T>
struct TypeTraits<std::shared_ptr<T>> {
    static const Type* Get() { return TypeOf<T>(); }
};

// An engine-object handle has the referenced class's type.
template <class T>
struct TypeTraits<Ref<T>> {
    static const Type* Get() { return TypeOf<T>(); }
};

}  // namespace Engine
