/*
 * Builds the registered types of the engine's vectors, colours and similar structs, and of the
 * date and time types. Each accessor creates its type on the first call through MakeValueType,
 * which sets flags and box operations, adds the members, and finishes and registers the type.
 * Later calls return the same pointer.
 */
#include "engine/core/value_types.h"

#include "engine/core/type_builder.h"

namespace Engine {
namespace {

using detail::TypeAccess;

// Works on untyped pointers, so both must point to a T. A type with an Equals method is compared
// by it, others by their == operator; the choice is made at compile time.
template <class T>
bool ExactEquals(const void* a, const void* b) {
    const T& x = *static_cast<const T*>(a);
    const T& y = *static_cast<const T*>(b);
    if constexpr (requires { x.Equals(y); })
        return x.Equals(y);
    else
        return x == y;
}

template <class T>
std::string Text(const void* v) {
    return static_cast<const T*>(v)->ToString();
}

// Puts a value-initialised T in the box, replacing what it held.
template <class T>
void ZeroBox(Boxed& out) {
    out = Boxed::From(T{});
}

// A value type with its members (as the save surrogates and loaders see them).
template <class T, class Describe>
const Type* MakeValueType(const char* fullName, const char* module, Describe describe) {
    Type* t = TypeAccess::New(fullName, module);
    // The std::string makes this a comparison of text; two plain character pointers would compare
    // addresses. It is true for DateTime and TimeSpan, whose module is "mscorlib", and false for
    // the "Engine" types.
    TypeAccess::SetFlags(*t, true, module == std::string("mscorlib"), true);
    TypeAccess::SetBoxFactory(*t, &ZeroBox<T>);
    TypeAccess::SetValueOps(*t, &ExactEquals<T>, &Text<T>);
    // The builder writes into the new type, so the members must be described before Finish.
    TypeBuilder<T> b(*t);
    describe(b);
    TypeAccess::Finish(*t);
    // Comes last, so the type has its operations and members by the time it is registered.
    Type::Register(t);
    return t;
}

}  // namespace

namespace ValueTypes {

// The local static makes creation happen once, even when several threads make the first call. The
// member list is variadic and may be empty, as for DateTime; the cast to void then keeps the
// unused parameter from causing a warning.
#define ENGINE_DEFINE_VALUE_TYPE(Fn, Cpp, FullName, Module, ...)                              \
    const Type* Fn() {                                                                        \
        static const Type* t = MakeValueType<Cpp>(FullName, Module, [](TypeBuilder<Cpp>& b) { \
            (void)b;                                                                          \
            __VA_ARGS__;                                                                      \
        });                                                                                   \
        return t;                                                                             \
    }

// Member calls are separated by semicolons, and the last one gets its semicolon from the macro.
// Their order is the order in which they are described. Bounds describes properties with getters
// and setters where the other structs describe public fields.
ENGINE_DEFINE_VALUE_TYPE(Vector2Type, Vector2, "Engine.Vector2", "Engine", b.Field("x", &Vector2::x).Public();
                         b.Field("y", &Vector2::y).Public())
ENGINE_DEFINE_VALUE_TYPE(Vector3Type, Vector3, "Engine.Vector3", "Engine", b.Field("x", &Vector3::x).Public();
                         b.Field("y", &Vector3::y).Public(); b.Field("z", &Vector3::z).Public())
ENGINE_DEFINE_VALUE_TYPE(Vector4Type, Vector4, "Engine.Vector4", "Engine", b.Field("x", &Vector4::x).Public();
                         b.Field("y", &Vector4::y).Public(); b.Field("z", &Vector4::z).Public();
                         b.Field("w", &Vector4::w).Public())
ENGINE_DEFINE_VALUE_TYPE(Vector2IntType, Vector2Int, "Engine.Vector2Int", "Engine",
                         b.Field("x", &Vector2Int::x).Public();
                         b.Field("y", &Vector2Int::y).Public())
ENGINE_DEFINE_VALUE_TYPE(Vector3IntType, Vector3Int, "Engine.Vector3Int", "Engine",
                         b.Field("x", &Vector3Int::x).Public();
                         b.Field("y", &Vector3Int::y).Public(); b.Field("z", &Vector3Int::z).Public())
ENGINE_DEFINE_VALUE_TYPE(QuaternionType, Quaternion, "Engine.Quaternion", "Engine",
                         b.Field("x", &Quaternion::x).Public();
                         b.Field("y", &Quaternion::y).Public(); b.Field("z", &Quaternion::z).Public();
                         b.Field("w", &Quaternion::w).Public())
ENGINE_DEFINE_VALUE_TYPE(ColorType, Color, "Engine.Color", "Engine", b.Field("r", &Color::r).Public();
                         b.Field("g", &Color::g).Public(); b.Field("b", &Color::b).Public();
                         b.Field("a", &Color::a).Public())
ENGINE_DEFINE_VALUE_TYPE(Color32Type, Color32, "Engine.Color32", "Engine", b.Field("r", &Color32::r).Public();
                         b.Field("g", &Color32::g).Public(); b.Field("b", &Color32::b).Public();
                         b.Field("a", &Color32::a).Public())
ENGINE_DEFINE_VALUE_TYPE(RectType, Rect, "Engine.Rect", "Engine", b.Field("x", &Rect::x).Public();
                         b.Field("y", &Rect::y).Public(); b.Field("width", &Rect::width).Public();
                         b.Field("height", &Rect::height).Public())
ENGINE_DEFINE_VALUE_TYPE(BoundsType, Bounds, "Engine.Bounds", "Engine",
                         b.Property("center", &Bounds::center, &Bounds::set_center);
                         b.Property("extents", &Bounds::extents, &Bounds::set_extents))
ENGINE_DEFINE_VALUE_TYPE(DateTimeType, DateTime, "System.DateTime", "mscorlib", )
ENGINE_DEFINE_VALUE_TYPE(TimeSpanType, TimeSpan, "System.TimeSpan", "mscorlib", )
#undef ENGINE_DEFINE_VALUE_TYPE

}  // namespace ValueTypes
}  // namespace Engine
