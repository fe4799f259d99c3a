#pragma once
// Boxed: an `object` slot. An empty box is null. A box holds the exact Type of its value:
// numbers, bool, text and enumerations inline; other values behind a shared pointer (value types
// are never changed through a box copy; records and lists are shared by reference).
//
// Unboxing rules (Get<T>): a value type needs a box of exactly its type, except that an enumeration
// and its underlying integer (or another enumeration over it) are interchangeable; an Int64 box is not
// an Int32, an Int32 is not a Single, a Single is not a Double. Null unboxed as a value type throws
// NullReferenceException; as text it is "" (std::optional<std::string> keeps null apart), as a shared
// reference nullptr, as a list an empty list. A list needs a box of the list of exactly its element type;
// a list of texts is held with its nulls, and unboxed as std::vector<std::string> they read as "".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/ref.h"
#include "engine/core/type_core.h"

namespace Engine {

namespace BoxText {
inline constexpr const char* InvalidCast = "Unable to cast object of type '{0}' to type '{1}'.";
inline constexpr const char* NullReference = "Object reference not set to an instance of an object.";
}  // namespace BoxText

template <class T, class = void>
struct BoxTraits;

class Boxed {
public:
    using Payload =
        std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string, std::shared_ptr<void>>;

    Boxed() = default;

    // Boxes v with the exact type of its static type (From(5) is an Int32).
    template <class T>
    static Boxed From(const T& v) {
        return BoxTraits<std::remove_cv_t<T>>::Box(v);
    }
    template <class T>
    static Boxed Of(const T& v) {
        return From(v);
    }
    static Boxed From(const char* text) { return From(std::string(text)); }
    static Boxed Null() { return Boxed(); }
    // Low level: a box of type with a payload in the representation above (for serializers).
    static Boxed Make(const Type* type, Payload payload) {
        Boxed b;
        b._type = type;
        b._payload = std::move(payload);
        return b;
    }

    bool IsNull() const { return _type == nullptr; }
    explicit operator bool() const { return _type != nullptr; }
    const Type* GetType() const { return _type; }

    // Whether Get<T> would succeed on a non-null box.
    template <class T>
    bool Is() const {
        return _type && BoxTraits<T>::Can(*this);
    }
    template <class T>
    T Get() const {
        return BoxTraits<T>::Unbox(*this);
    }
    template <class T>
    T Unbox() const {
        return Get<T>();
    }
    template <class T>
    bool TryGet(T& out) const {
        if (!Is<T>()) return false;
        out = Get<T>();
        return true;
    }

    // Value equality for value types and text (a NaN equals a NaN), identity for references.
    bool Equals(const Boxed& other) const;
    // "" for null, "True"/"False", numbers in shortest round-trip form, enumeration names,
    // value types by their text form, references by their type's full name.
    std::string ToString() const;

    const Payload& Raw() const { return _payload; }
    // Integral payload as raw 64 bits (signed values sign-extended).
    std::uint64_t Bits() const;
    double Real() const;
    const std::string& Text() const;
    // Shared payload, or nullptr.
    void* Pointer() const;
    const std::shared_ptr<void>& Shared() const;

    [[noreturn]] void ThrowCast(const Type* target) const;
    [[noreturn]] static void ThrowNull();

private:
    const Type* _type = nullptr;
    Payload _payload;
};

namespace detail {
// Value-type match under the enumeration rule.
bool ValueTypeMatches(const Type* boxType, const Type* target);
}  // namespace detail

// Numbers and bool.
template <class T>
struct BoxTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static Boxed Box(T v) {
        if constexpr (std::is_floating_point_v<T>)
            return Boxed::Make(TypeOf<T>(), static_cast<double>(v));
        else if constexpr (std::is_same_v<T, bool> || std::is_signed_v<T>)
            return Boxed::Make(TypeOf<T>(), static_cast<std::int64_t>(v));
        else
            return Boxed::Make(TypeOf<T>(), static_cast<std::uint64_t>(v));
    }
    static bool Can(const Boxed& b) { return detail::ValueTypeMatches(b.GetType(), TypeOf<T>()); }
    static T Unbox(const Boxed& b) {
        if (b.IsNull()) Boxed::ThrowNull();
        if (!Can(b)) b.ThrowCast(TypeOf<T>());
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(b.Real());
        else if constexpr (std::is_same_v<T, bool>)
            return b.Bits() != 0;
        else
            return static_cast<T>(b.Bits());
    }
};

// Enumerations.
template <class E>
struct BoxTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static Boxed Box(E v) {
        if constexpr (std::is_signed_v<U>)
            return Boxed::Make(TypeOf<E>(), static_cast<std::int64_t>(v));
        else
            return Boxed::Make(TypeOf<E>(), static_cast<std::uint64_t>(v));
    }
    static bool Can(const Boxed& b) { return detail::ValueTypeMatches(b.GetType(), TypeOf<E>()); }
    static E Unbox(const Boxed& b) {
        if (b.IsNull()) Boxed::ThrowNull();
        if (!Can(b)) b.ThrowCast(TypeOf<E>());
        return static_cast<E>(static_cast<U>(b.Bits()));
    }
};

template <>
struct BoxTraits<std::string> {
    static Boxed Box(const std::string& v) { return Boxed::Make(Builtin::String(), v); }
    static bool Can(const Boxed& b) { return b.GetType() == Builtin::String(); }
    static std::string Unbox(const Boxed& b) {
        if (b.IsNull()) return {};
        if (!Can(b)) b.ThrowCast(Builtin::String());
        return b.Text();
    }
};

template <>
struct BoxTraits<Boxed> {
    static Boxed Box(const Boxed& v) { return v; }
    static bool Can(const Boxed&) { return true; }
    static Boxed Unbox(const Boxed& b) { return b; }
};

// Nullable values and nullable text: nothing boxes to null, a value to its own box.
template <class T>
struct BoxTraits<std::optional<T>> {
    static Boxed Box(const std::optional<T>& v) { return v ? Boxed::From(*v) : Boxed(); }
    static bool Can(const Boxed& b) { return BoxTraits<T>::Can(b); }
    static std::optional<T> Unbox(const Boxed& b) {
        if (b.IsNull()) return std::nullopt;
        return BoxTraits<T>::Unbox(b);
    }
};

// Lists (and Byte[]): reference types, copied in and out, exact element type.
template <class T>
struct BoxTraits<std::vector<T>> {
    static Boxed Box(const std::vector<T>& v) {
        return Boxed::Make(TypeOf<std::vector<T>>(),
                           std::shared_ptr<void>(std::make_shared<std::vector<T>>(v)));
    }
    static bool Can(const Boxed& b) { return b.GetType() == TypeOf<std::vector<T>>(); }
    static std::vector<T> Unbox(const Boxed& b) {
        if (b.IsNull()) return {};
        if (!Can(b)) b.ThrowCast(TypeOf<std::vector<T>>());
        return *static_cast<const std::vector<T>*>(b.Pointer());
    }
};

// Texts held without nulls: List<String> boxes always hold std::vector<std::optional<std::string>>,
// so these are converted on the way in, and a null element comes out as "" (as a null text does).
template <>
struct BoxTraits<std::vector<std::string>> {
    using Held = std::vector<std::optional<std::string>>;
    static Boxed Box(const std::vector<std::string>& v) {
        return BoxTraits<Held>::Box(Held(v.begin(), v.end()));
    }
    static bool Can(const Boxed& b) { return BoxTraits<Held>::Can(b); }
    static std::vector<std::string> Unbox(const Boxed& b) {
        if (b.IsNull()) return {};
        if (!Can(b)) b.ThrowCast(TypeOf<Held>());
        const Held& held = *static_cast<const Held*>(b.Pointer());
        std::vector<std::string> out;
        out.reserve(held.size());
        for (const auto& s : held) out.push_back(s.value_or(std::string()));
        return out;
    }
};

// Shared references (records by reference, polymorphic values, shared lists): boxed with the
// object's dynamic type, unboxed as any base or implemented interface.
template <class T>
struct BoxTraits<std::shared_ptr<T>> {
    using V = std::remove_cv_t<T>;
    static Boxed Box(const std::shared_ptr<T>& p) {
        if (!p) return Boxed();
        V* raw = const_cast<V*>(p.get());
        if constexpr (std::is_polymorphic_v<V> && requires { raw->GetType(); }) {
            return Boxed::Make(raw->GetType(), std::shared_ptr<void>(p, dynamic_cast<void*>(raw)));
        } else {
            return Boxed::Make(TypeOf<V>(), std::shared_ptr<void>(p, static_cast<void*>(raw)));
        }
    }
    // A box of an engine object holds a handle, never the object itself: it is no shared reference.
    static bool Can(const Boxed& b) {
        return b.Pointer() && !b.GetType()->IsEngineObject() &&
               b.GetType()->Upcast(b.Pointer(), TypeOf<V>()) != nullptr;
    }
    static std::shared_ptr<T> Unbox(const Boxed& b) {
        if (b.IsNull()) return nullptr;
        void* p = b.Pointer() && !b.GetType()->IsEngineObject()
                      ? b.GetType()->Upcast(b.Pointer(), TypeOf<V>())
                      : nullptr;
        if (!p) b.ThrowCast(TypeOf<V>());
        return std::shared_ptr<T>(b.Shared(), static_cast<T*>(static_cast<V*>(p)));
    }
};

namespace detail {
const Type* DynamicTypeOf(const Object* object);
}

// Engine objects: the box holds the handle and the object's own type; a dead or empty handle
// boxes to null, and a box whose object has died since unboxes to a dead (null) handle.
template <class T>
struct BoxTraits<Ref<T>> {
    static Boxed Box(const Ref<T>& r) {
        Object* o = r.GetObject();
        if (!o) return Boxed();
        return Boxed::Make(detail::DynamicTypeOf(o), std::shared_ptr<void>(std::make_shared<Ref<Object>>(o)));
    }
    static bool Can(const Boxed& b) {
        if (!b.GetType() || !b.GetType()->IsEngineObject()) return false;
        const auto& r = *static_cast<const Ref<Object>*>(b.Pointer());
        return !r || RefCast<T>(r);
    }
    static Ref<T> Unbox(const Boxed& b) {
        if (b.IsNull()) return {};
        if (!b.GetType()->IsEngineObject()) b.ThrowCast(TypeOf<T>());
        const auto& r = *static_cast<const Ref<Object>*>(b.Pointer());
        if (!r) return {};
        Ref<T> out = RefCast<T>(r);
        if (!out) b.ThrowCast(TypeOf<T>());
        return out;
    }
};

// Described records and registered value types (math, dates): boxed as a copy.
template <class T, class>
struct BoxTraits {
    static_assert(std::is_class_v<T>, "no boxing for this type");
    static Boxed Box(const T& v) {
        return Boxed::Make(TypeOf<T>(), std::shared_ptr<void>(std::make_shared<T>(v)));
    }
    static bool Can(const Boxed& b) {
        const Type* t = TypeOf<T>();
        if (t->IsValueType()) return b.GetType() == t;
        return b.Pointer() && b.GetType()->Upcast(b.Pointer(), t) != nullptr;
    }
    static T Unbox(const Boxed& b) {
        if (b.IsNull()) Boxed::ThrowNull();
        const Type* t = TypeOf<T>();
        void* p = nullptr;
        if (b.Pointer())
            p = t->IsValueType() ? (b.GetType() == t ? b.Pointer() : nullptr)
                                 : b.GetType()->Upcast(b.Pointer(), t);
        if (!p) b.ThrowCast(t);
        return *static_cast<const T*>(p);
    }
};

namespace detail {
template <class T>
void NewListBox(Boxed& out) {
    out = Boxed::From(std::vector<T>{});
}
}  // namespace detail

}  // namespace Engine

// Element access of list boxes (needs Boxed complete).
#include "engine/core/list_ops.h"
