/*
 * Builds the runtime type of an enum and turns text back into enum values. Values of every
 * underlying type travel as 64-bit signed integers, and the typed templates in the header cast
 * them to and from the enum. Text that starts with a digit or sign goes through the number path,
 * which checks the underlying type's range; other text is matched name by name against the type's
 * tables.
 */
#include "engine/core/enum_type.h"

#include <charconv>
#include <limits>

namespace Engine {

namespace detail {
// Fills in the type completely before registering it, so a lookup by name can't find one without
// its tables. The macro calls this through a function-local static, which makes it run once per
// enum; the returned pointer is kept from then on.
const Type* BuildEnumType(std::string_view fullName, std::string_view module, const Type* underlying,
                          bool isFlags, std::vector<std::pair<std::string, std::int64_t>> entries,
                          void (*zero)(Boxed&)) {
    Type* t = TypeAccess::New(fullName, module);
    TypeAccess::SetEnum(*t, underlying, isFlags, std::move(entries));
    TypeAccess::SetBoxFactory(*t, zero);
    TypeAccess::Finish(*t);
    Type::Register(t);
    return t;
}
}  // namespace detail

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}
// Changes ASCII letters only and ignores the locale, so case-blind matching gives the same result
// on every system.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ignoreCase ? Lower(a[i]) != Lower(b[i]) : a[i] != b[i]) return false;
    return true;
}

// Range of the underlying integer type.
bool InRange(const Type* underlying, std::int64_t v, bool negative, std::uint64_t magnitude) {
    // The argument only carries the type to test. Signed types compare the signed value; unsigned
    // ones compare the magnitude and refuse a negative: for a byte, 255 passes while 256 and -1
    // fail.
    auto check = [&](auto tag) {
        using T = decltype(tag);
        if constexpr (std::is_signed_v<T>) {
            return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                   v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        } else {
            return !negative && magnitude <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
    };
    if (underlying == Builtin::Int32()) return check(std::int32_t{});
    if (underlying == Builtin::UInt32()) return check(std::uint32_t{});
    if (underlying == Builtin::Int16()) return check(std::int16_t{});
    if (underlying == Builtin::UInt16()) return check(std::uint16_t{});
    if (underlying == Builtin::SByte()) return check(std::int8_t{});
    if (underlying == Builtin::Byte()) return check(std::uint8_t{});
    if (underlying == Builtin::UInt64()) return !negative;
    return true;  // Int64: the parse itself checked it
}

// Writes the output only on success. The sign is taken off by hand because from_chars accepts no
// plus sign, and no minus for an unsigned target; a second sign, as in "--3", therefore fails.
bool ParseNumber(const Type* underlying, std::string_view s, std::int64_t& out) {
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // The error code catches missing digits and overflow of 64 bits; the end check catches
    // trailing characters, as in "1x".
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    std::int64_t v;
    if (underlying == Builtin::UInt64()) {
        if (negative && magnitude != 0) return false;
        // Values above the signed maximum keep their bits and come out negative:
        // 18446744073709551615 becomes -1. EnumBits makes the same cast, so the two agree.
        v = static_cast<std::int64_t>(magnitude);
    } else {
        constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // The negative side reaches one further, so -9223372036854775808 is accepted.
        if (magnitude > limit + (negative ? 1 : 0)) return false;
        // Subtracting as unsigned wraps instead of overflowing, which keeps the smallest 64-bit
        // value valid: for 3 it gives 2^64 - 3, cast to -3.
        v = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    }
    // "-0" counts as plain zero, so unsigned types accept it.
    if (!InRange(underlying, v, negative && magnitude != 0, magnitude)) return false;
    out = v;
    return true;
}
}  // namespace

namespace Enum {

bool TryParse(const Type* enumType, std::string_view text, bool ignoreCase, std::int64_t& out) {
    out = 0;
    if (!enumType || !enumType->IsEnum()) return false;
    std::string_view s = TrimSpace(text);
    if (s.empty()) return false;
    char c = s.front();
    // An enumerator name can't begin with a digit or a sign, so the first character settles which
    // path to take.
    if ((c >= '0' && c <= '9') || c == '-' || c == '+')
        return ParseNumber(enumType->EnumUnderlying(), s, out);
    std::uint64_t bits = 0;
    const auto names = enumType->EnumNames();
    const auto values = enumType->EnumValues();
    // Takes one comma-separated part per pass: "Read, Exec" gives 1 | 8 = 9. Lists are accepted
    // for plain enums too, as IsFlags isn't consulted. The output stays 0 until every part has
    // matched.
    while (true) {
        auto comma = s.find(',');
        std::string_view part = TrimSpace(s.substr(0, comma));
        bool found = false;
        for (std::size_t i = 0; i < names.size() && !found; ++i) {
            if (SameName(names[i], part, ignoreCase)) {
                bits |= static_cast<std::uint64_t>(values[i]);
                found = true;
            }
        }
        if (!found) return false;
        if (comma == std::string_view::npos) break;
        s = s.substr(comma + 1);
    }
    out = static_cast<std::int64_t>(bits);
    return true;
}

bool IsDefined(const Type* enumType, std::int64_t value) {
    return enumType && enumType->EnumName(value) != nullptr;
}

// Compares exactly: no trimming, no lists and no case folding, unlike TryParse.
bool IsDefined(const Type* enumType, std::string_view name) {
    if (!enumType) return false;
    for (const auto& n : enumType->EnumNames())
        if (n == name) return true;
    return false;
}

}  // namespace Enum
}  // namespace Engine
