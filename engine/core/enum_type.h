#pragma once
// Enumerations with a Type and a name table. Used in the enum's own namespace, after the enum:
//   ENGINE_ENUM(AdType, "QuenloSDK.AdType", "QuenloSDK", None, RewardedVideo, Interstitial)
//   ENGINE_FLAGS_ENUM(Mask, "Ns.Mask", "Module", None, A, B)   (also defines the bit operators)
// The listed names are the enumerators' own names, taken with their values. The macro declares the
// ADL function EngineEnumType(E) (so TypeOf<E>() works) and `std::string ToString(E)`: the name, "A, B"
// for a flags combination, the number for an undefined value. A nested enum is named with its class:
//   ENGINE_ENUM(Item::Kind, "Ns.Item+Kind", "Module", None, Weapon).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"
#include "engine/core/type_core.h"

namespace Engine {

namespace detail {
const Type* BuildEnumType(std::string_view fullName, std::string_view module, const Type* underlying,
                          bool isFlags, std::vector<std::pair<std::string, std::int64_t>> entries,
                          void (*zero)(Boxed&));

template <class E>
void ZeroEnumBox(Boxed& out) {
    out = Boxed::From(E{});
}

template <class E>
const Type* BuildEnum(std::string_view fullName, std::string_view module, bool isFlags,
                      std::vector<std::pair<std::string, std::int64_t>> entries) {
    return BuildEnumType(fullName, module, TypeOf<std::underlying_type_t<E>>(), isFlags, std::move(entries),
                         &ZeroEnumBox<E>);
}

template <class E>
std::int64_t EnumBits(E value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}
}  // namespace detail

namespace EnumText {
inline constexpr const char* NotFound = "Requested value '{0}' was not found.";
}

namespace Enum {
// Parses a name, a comma-separated list of names (OR-ed together) or a number, ignoring surrounding
// white space; a number in range is accepted even when no member has it. False (and 0) otherwise.
bool TryParse(const Type* enumType, std::string_view text, bool ignoreCase, std::int64_t& out);
bool IsDefined(const Type* enumType, std::int64_t value);
bool IsDefined(const Type* enumType, std::string_view name);

template <class E>
bool TryParse(std::string_view text, bool ignoreCase, E& out) {
    std::int64_t v = 0;
    bool ok = TryParse(TypeOf<E>(), text, ignoreCase, v);
    out = static_cast<E>(static_cast<std::underlying_type_t<E>>(v));
    return ok;
}
template <class E>
bool TryParse(std::string_view text, E& out) {
    return TryParse(text, false, out);
}
// Throws ArgumentException when the text does not parse.
template <class E>
E Parse(std::string_view text, bool ignoreCase = false) {
    E out{};
    if (!TryParse(text, ignoreCase, out))
        throw ArgumentException(std::string("Requested value '") + std::string(text) + "' was not found.");
    return out;
}
template <class E>
bool IsDefined(E value) {
    return IsDefined(TypeOf<E>(), detail::EnumBits(value));
}
template <class E>
std::string ToString(E value) {
    return TypeOf<E>()->EnumToString(detail::EnumBits(value));
}
template <class E>
std::vector<E> GetValues() {
    std::vector<E> out;
    for (std::int64_t v : TypeOf<E>()->EnumValues())
        out.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(v)));
    return out;
}
template <class E>
std::vector<std::string> GetNames() {
    return TypeOf<E>()->EnumNames();
}
template <class E>
constexpr bool HasFlag(E value, E flag) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(value) & static_cast<U>(flag)) == static_cast<U>(flag);
}
}  // namespace Enum

}  // namespace Engine

// ---- macro plumbing: a for-each over up to 1024 names ----
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) \
    ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND4(...) \
    ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...) \
    ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...) \
    ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_DETAIL_FOR_EACH(macro, E, ...) \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_HELPER(macro, E, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_HELPER(macro, E, a1, ...) \
    macro(E, a1) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, E, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_HELPER
#define ENGINE_DETAIL_ENUM_ENTRY(E, name) {#name, ::Engine::detail::EnumBits(E::name)},

#define ENGINE_DETAIL_ENUM(E, FullName, Module, IsFlags, ...)                                               \
    [[maybe_unused]] inline const ::Engine::Type* EngineEnumType(E) {                                       \
        static const ::Engine::Type* t = ::Engine::detail::BuildEnum<E>(                                    \
            FullName, Module, IsFlags, {ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)}); \
        return t;                                                                                           \
    }                                                                                                       \
    [[maybe_unused]] inline std::string ToString(E value) {                                                 \
        return ::Engine::Enum::ToString(value);                                                             \
    }

#define ENGINE_ENUM(E, FullName, Module, ...) ENGINE_DETAIL_ENUM(E, FullName, Module, false, __VA_ARGS__)

#define ENGINE_FLAGS_ENUM(E, FullName, Module, ...)            \
    ENGINE_DETAIL_ENUM(E, FullName, Module, true, __VA_ARGS__) \
    ENGINE_ENUM_FLAG_OPERATORS(E)

// Bit operators for a flags enumeration.
#define ENGINE_ENUM_FLAG_OPERATORS(E)                                 \
    [[maybe_unused]] constexpr E operator|(E a, E b) {                \
        using U = std::underlying_type_t<E>;                          \
        return static_cast<E>(static_cast<U>(a) | static_cast<U>(b)); \
    }                                                                 \
    [[maybe_unused]] constexpr E operator&(E a, E b) {                \
        using U = std::underlying_type_t<E>;                          \
        return static_cast<E>(static_cast<U>(a) & static_cast<U>(b)); \
    }                                                                 \
    [[maybe_unused]] constexpr E operator^(E a, E b) {                \
        using U = std::underlying_type_t<E>;                          \
        return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b)); \
    }                                                                 \
    [[maybe_unused]] constexpr E operator~(E a) {                     \
        using U = std::underlying_type_t<E>;                          \
        return static_cast<E>(~static_cast<U>(a));                    \
    }                                                                 \
    [[maybe_unused]] constexpr E& operator|=(E& a, E b) {             \
        return a = a | b;                                             \
    }                                                                 \
    [[maybe_unused]] constexpr E& operator&=(E& a, E b) {             \
        return a = a & b;                                             \
    }                                                                 \
    [[maybe_unused]] constexpr E& operator^=(E& a, E b) {             \
        return a = a ^ b;                                             \
    }
