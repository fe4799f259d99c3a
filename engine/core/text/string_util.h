#pragma once
// String helpers with the platform's ordinal rules. "Ignore case" folds ASCII letters only; white
// space is the Unicode White_Space set, read from UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text/format.h"

namespace Engine {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };
constexpr SplitOptions operator|(SplitOptions a, SplitOptions b) {
    return static_cast<SplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Equals(std::string_view a, std::string_view b, StringComparison comparison);
// Negative, zero or positive, comparing bytes as unsigned (which orders UTF-8 by code point).
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);

std::string ToLowerInvariant(std::string_view s);
std::string ToUpperInvariant(std::string_view s);

std::string_view Trim(std::string_view s);
std::string_view TrimStart(std::string_view s);
std::string_view TrimEnd(std::string_view s);
// Trims any of the given bytes.
std::string_view Trim(std::string_view s, std::string_view chars);
bool IsWhiteSpace(std::string_view s);  // true for "" as well

std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options = SplitOptions::None);
// An empty separator leaves the text whole.
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

std::string Join(std::string_view separator, const std::vector<std::string>& parts);
template <class Range>
std::string Join(std::string_view separator, const Range& items) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += separator;
        first = false;
        Formatter<std::remove_cv_t<std::remove_reference_t<decltype(item)>>>::Format(out, item, {});
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix, StringComparison c = StringComparison::Ordinal);
bool EndsWith(std::string_view s, std::string_view suffix, StringComparison c = StringComparison::Ordinal);
bool Contains(std::string_view s, std::string_view part, StringComparison c = StringComparison::Ordinal);
// Byte index of the first match, or -1.
int IndexOf(std::string_view s, std::string_view part, StringComparison c = StringComparison::Ordinal);

// Every non-overlapping match, left to right. An empty `oldValue` throws ArgumentException.
std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue);
std::string Replace(std::string_view s, char oldChar, char newChar);

namespace StringText {
inline constexpr const char* ZeroLength = "String cannot be of zero length.";
}

bool IsNullOrEmpty(const std::optional<std::string>& s);
bool IsNullOrEmpty(const std::string& s);
bool IsNullOrEmpty(std::string_view s);
bool IsNullOrEmpty(const char* s);
bool IsNullOrWhiteSpace(const std::optional<std::string>& s);
bool IsNullOrWhiteSpace(const std::string& s);
bool IsNullOrWhiteSpace(std::string_view s);
bool IsNullOrWhiteSpace(const char* s);

}  // namespace Engine
