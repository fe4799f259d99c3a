#pragma once
// Composite formatting: Format("{0} of {1,5:F1}", a, b). Items are "{index[,alignment][:format]}",
// "{{" and "}}" are literal braces. A bad composite throws FormatException.
// Types print through Formatter<T>; specialise it for a type of your own, or give the type a
// `std::string ToString() const` member (and optionally `ToString(std::string_view format) const`).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/number_format.h"

namespace Engine {

namespace FormatText {
inline constexpr const char* BadFormat = "Input string was not in a correct format.";
inline constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
}  // namespace FormatText

// Specialise for a type of your own; Formattable<T> tells whether a type has one.
template <class T, class = void>
struct Formatter;

namespace FormatDetail {

// Hides the layer's numeric ToString overloads, so only a ToString found by ADL counts for an enum.
void ToString() = delete;

template <class E>
concept HasAdlToString = requires(const E& e) {
    { ToString(e) } -> std::convertible_to<std::string>;
};
template <class E>
std::string CallAdlToString(const E& e) {
    return ToString(e);
}

template <class T>
concept HasToStringMember = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringFormatMember = requires(const T& v, std::string_view f) {
    { v.ToString(f) } -> std::convertible_to<std::string>;
};
template <class T>
concept PointerLike = requires(const T& p) {
    {p.get()};
    requires std::is_pointer_v<decltype(p.get())>;
};

template <class T>
concept Formattable = requires(std::string& out, const T& v, std::string_view format) {
    Formatter<T>::Format(out, v, format);
};

// Types printed by the generic Formatter below.
template <class T>
concept GenericFormattable =
    !std::is_arithmetic_v<T> &&
    (std::is_enum_v<T> || HasToStringMember<T> ||
     (std::is_pointer_v<T> && Formattable<std::remove_cv_t<std::remove_pointer_t<T>>>) ||
     (PointerLike<T> &&
      Formattable<std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<const T&>().get())>>>));

struct Arg {
    const void* value;
    void (*append)(std::string& out, const void* value, std::string_view format);
};

template <class T>
void AppendArg(std::string& out, const void* value, std::string_view format) {
    Formatter<T>::Format(out, *static_cast<const T*>(value), format);
}

std::string FormatComposite(std::string_view composite, const Arg* args, size_t count);

}  // namespace FormatDetail

template <class T>
concept Formattable = FormatDetail::Formattable<T>;

// Enumerations (by an ADL-found ToString, else by number), classes with ToString, and pointers
// or smart pointers to anything printable (null prints "").
template <class T>
struct Formatter<T, std::enable_if_t<FormatDetail::GenericFormattable<T>>> {
    static void Format(std::string& out, const T& value, std::string_view format) {
        if constexpr (std::is_enum_v<T>) {
            if constexpr (FormatDetail::HasAdlToString<T>) {
                out += FormatDetail::CallAdlToString(value);
            } else {
                using U = std::underlying_type_t<T>;
                Formatter<U>::Format(out, static_cast<U>(value), format);
            }
        } else if constexpr (FormatDetail::HasToStringFormatMember<T>) {
            out += format.empty() ? std::string(value.ToString()) : std::string(value.ToString(format));
        } else if constexpr (FormatDetail::HasToStringMember<T>) {
            out += value.ToString();
        } else if constexpr (std::is_pointer_v<T>) {
            if (value) Formatter<std::remove_cv_t<std::remove_pointer_t<T>>>::Format(out, *value, format);
        } else {
            auto* p = value.get();
            if (p) Formatter<std::remove_cv_t<std::remove_pointer_t<decltype(p)>>>::Format(out, *p, format);
        }
    }
};

template <class T>
struct Formatter<T,
                 std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>>> {
    static void Format(std::string& out, T value, std::string_view format) {
        NumberFormat::AppendSigned(out, value, static_cast<int>(sizeof(T) * 8), format);
    }
};

template <class T>
struct Formatter<T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> &&
                                     !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
    static void Format(std::string& out, T value, std::string_view format) {
        NumberFormat::AppendUnsigned(out, value, static_cast<int>(sizeof(T) * 8), format);
    }
};

template <>
struct Formatter<float> {
    static void Format(std::string& out, float value, std::string_view format) {
        NumberFormat::AppendFloat(out, value, format);
    }
};

template <>
struct Formatter<double> {
    static void Format(std::string& out, double value, std::string_view format) {
        NumberFormat::AppendDouble(out, value, format);
    }
};

template <>
struct Formatter<bool> {
    static void Format(std::string& out, bool value, std::string_view) { out += value ? "True" : "False"; }
};

template <>
struct Formatter<char> {
    static void Format(std::string& out, char value, std::string_view) { out += value; }
};

template <>
struct Formatter<std::string> {
    static void Format(std::string& out, const std::string& value, std::string_view) { out += value; }
};

template <>
struct Formatter<std::string_view> {
    static void Format(std::string& out, std::string_view value, std::string_view) { out += value; }
};

template <>
struct Formatter<const char*> {
    static void Format(std::string& out, const char* value, std::string_view) {
        if (value) out += value;
    }
};

template <>
struct Formatter<char*> {
    static void Format(std::string& out, const char* value, std::string_view) {
        if (value) out += value;
    }
};

template <size_t N>
struct Formatter<char[N], void> {
    static void Format(std::string& out, const char (&value)[N], std::string_view) {
        size_t n = 0;
        while (n < N && value[n] != '\0') ++n;
        out.append(value, n);
    }
};

template <class T>
struct Formatter<std::optional<T>, std::enable_if_t<FormatDetail::Formattable<T>>> {
    static void Format(std::string& out, const std::optional<T>& value, std::string_view format) {
        if (value) Formatter<T>::Format(out, *value, format);
    }
};

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatDetail::FormatComposite(composite, nullptr, 0);
    } else {
        const FormatDetail::Arg list[] = {{&args, &FormatDetail::AppendArg<Args>}...};
        return FormatDetail::FormatComposite(composite, list, sizeof...(Args));
    }
}

// One value as text, as "{0}" or "{0:format}" would print it.
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
    std::string out;
    Formatter<T>::Format(out, value, format);
    return out;
}

}  // namespace Engine
