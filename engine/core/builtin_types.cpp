// The platform's built-in types ("mscorlib"): numbers, bool, text, object, Byte[], and the generic
// definitions List`1, HashSet`1 and Nullable`1 with the closed lists that data and saves name.
#include <mutex>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace Engine {
namespace {

using detail::TypeAccess;

// Builds one type and registers it last, so that a lookup by name cannot find it before its flags
// and factory are set. A null factory means that the type has no default instance to create.
const Type* MakeBuiltin(const char* fullName, bool valueType, void (*factory)(Boxed&),
                        const char* module = "mscorlib", bool saveValue = true) {
    Type* t = TypeAccess::New(fullName, module);
    TypeAccess::SetFlags(*t, valueType, true, saveValue);
    TypeAccess::SetBoxFactory(*t, factory);
    TypeAccess::Finish(*t);
    Type::Register(t);
    return t;
}

// T{} value-initializes, giving 0 for numbers, false for bool and an empty vector for Byte[].
template <class T>
void ZeroBox(Boxed& out) {
    out = Boxed::From(T{});
}

}  // namespace

namespace Builtin {
// The static local is initialized once, even when threads race to the first call, and every later
// call returns the same pointer. Code that compares types by pointer depends on this. The macro
// always passes true for valueType, so reference types are written out below.
#define ENGINE_DEFINE_BUILTIN(Fn, FullName, Cpp)                           \
    const Type* Fn() {                                                     \
        static const Type* t = MakeBuiltin(FullName, true, &ZeroBox<Cpp>); \
        return t;                                                          \
    }
ENGINE_DEFINE_BUILTIN(Boolean, "System.Boolean", bool)
ENGINE_DEFINE_BUILTIN(SByte, "System.SByte", std::int8_t)
ENGINE_DEFINE_BUILTIN(Byte, "System.Byte", std::uint8_t)
ENGINE_DEFINE_BUILTIN(Int16, "System.Int16", std::int16_t)
ENGINE_DEFINE_BUILTIN(UInt16, "System.UInt16", std::uint16_t)
ENGINE_DEFINE_BUILTIN(Int32, "System.Int32", std::int32_t)
ENGINE_DEFINE_BUILTIN(UInt32, "System.UInt32", std::uint32_t)
ENGINE_DEFINE_BUILTIN(Int64, "System.Int64", std::int64_t)
ENGINE_DEFINE_BUILTIN(UInt64, "System.UInt64", std::uint64_t)
ENGINE_DEFINE_BUILTIN(Single, "System.Single", float)
ENGINE_DEFINE_BUILTIN(Double, "System.Double", double)
#undef ENGINE_DEFINE_BUILTIN

// Text has no parameterless constructor: CreateInstance gives null.
const Type* String() {
    static const Type* t = MakeBuiltin("System.String", false, nullptr);
    return t;
}
// The only built-in here that turns saveValue off.
const Type* Object() {
    static const Type* t = MakeBuiltin("System.Object", false, nullptr, "mscorlib", false);
    return t;
}
// A reference type that still has a factory: unlike text, a new instance is an empty byte vector
// and not null.
const Type* ByteArray() {
    static const Type* t = MakeBuiltin("System.Byte[]", false, &ZeroBox<std::vector<std::uint8_t>>);
    return t;
}
const Type* ListDefinition() {
    static const Type* t = detail::GenericDefinition("System.Collections.Generic.List`1", "mscorlib");
    return t;
}
// This definition belongs to System.Core, unlike the others here, so it cannot be found under
// mscorlib.
const Type* HashSetDefinition() {
    static const Type* t = detail::GenericDefinition("System.Collections.Generic.HashSet`1", "System.Core");
    return t;
}
const Type* NullableDefinition() {
    static const Type* t = detail::GenericDefinition("System.Nullable`1", "mscorlib");
    return t;
}
// The definition and the element type are created on demand by these calls, so this works
// whichever built-in is asked for first.
const Type* HashSetOfInt32() {
    static const Type* t = detail::CloseGeneric(HashSetDefinition(), {Int32()},
                                                detail::ClosedGenericOptions{false, true, true, nullptr});
    return t;
}
}  // namespace Builtin

namespace detail {

// The object is dereferenced unchecked, so callers must pass a non-null pointer.
const Type* DynamicTypeOf(const Engine::Object* object) {
    return object->GetType();
}

// Every built-in is registered before the first lookup by name.
void EnsureBuiltins() {
    // Callers arriving during the first run wait until it has finished. Nothing called inside may
    // call EnsureBuiltins again, because re-entering call_once on the same flag deadlocks.
    static std::once_flag once;
    std::call_once(once, [] {
        // The calls are made for their side effect of registering the type. A built-in left out of
        // this list can be found by name only after something else has called its function. The
        // list of texts below is named in its nullable form.
        for (auto fn : {&Builtin::Boolean, &Builtin::SByte, &Builtin::Byte, &Builtin::Int16, &Builtin::UInt16,
                        &Builtin::Int32, &Builtin::UInt32, &Builtin::Int64, &Builtin::UInt64,
                        &Builtin::Single, &Builtin::Double, &Builtin::String, &Builtin::Object,
                        &Builtin::ByteArray, &Builtin::ListDefinition, &Builtin::HashSetDefinition,
                        &Builtin::NullableDefinition, &Builtin::HashSetOfInt32})
            (void)fn();
        (void)TypeOf<std::vector<std::int32_t>>();
        (void)TypeOf<std::vector<bool>>();
        (void)TypeOf<std::vector<std::optional<std::string>>>();
        (void)TypeOf<std::vector<float>>();
        (void)TypeOf<Engine::Object>();
    });
}

}  // namespace detail
}  // namespace Engine
