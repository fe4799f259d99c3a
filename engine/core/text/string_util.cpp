/*
 * Compares, trims, splits, joins, searches and replaces text held as UTF-8 bytes, keeping no state
 * between calls. WhiteAt and WhiteBefore recognise one white-space character from its bytes, and
 * the trim functions, the white-space tests and the TrimEntries option of Split rest on them.
 * EqualsPart chooses between exact and ASCII-folded comparison for the equality, prefix and suffix
 * tests. The trim functions return views into the caller's buffer, which must outlive the result,
 * while functions that build text return strings of their own.
 */
#include "engine/core/text/string_util.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {

// Length of the white-space character starting at `pos`, or 0.
size_t WhiteAt(std::string_view s, size_t pos) {
    // Reads past the end yield 0, which matches no white-space byte, so a character cut off by the
    // end of the view gives 0. This is also what stops TrimStart once pos reaches s.size(). The
    // unsigned cast keeps bytes from 0x80 up from comparing as negative where char is signed.
    auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    unsigned c0 = b(pos);
    if (c0 == ' ' || (c0 >= '\t' && c0 <= '\r')) return 1;
    // U+0085 and U+00A0.
    if (c0 == 0xC2 && (b(pos + 1) == 0x85 || b(pos + 1) == 0xA0)) return 2;
    if (c0 == 0xE1 && b(pos + 1) == 0x9A && b(pos + 2) == 0x80) return 3;  // U+1680
    // U+2000 to U+200A, U+2028, U+2029 and U+202F share the bytes E2 80 and differ in the third.
    if (c0 == 0xE2 && b(pos + 1) == 0x80) {
        unsigned c2 = b(pos + 2);
        if ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF) return 3;
    }
    if (c0 == 0xE2 && b(pos + 1) == 0x81 && b(pos + 2) == 0x9F) return 3;  // U+205F
    if (c0 == 0xE3 && b(pos + 1) == 0x80 && b(pos + 2) == 0x80) return 3;  // U+3000
    return 0;
}

// Length of a white-space character ending at `end`, or 0.
size_t WhiteBefore(std::string_view s, size_t end) {
    // Steps back one, two, then three bytes and accepts a length only if the character starting
    // there ends exactly at `end`. After "a" followed by C2 A0, the byte A0 alone fails and the
    // pair matches with length 2.
    for (size_t len = 1; len <= 3 && len <= end; ++len)
        if (WhiteAt(s.substr(0, end), end - len) == len) return len;
    return 0;
}

bool Has(SplitOptions options, SplitOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

void AddPart(std::vector<std::string>& out, std::string_view part, SplitOptions options) {
    // Trimming comes before the empty test, so with both flags a part made only of blanks is
    // dropped as well.
    if (Has(options, SplitOptions::TrimEntries)) part = Trim(part);
    if (part.empty() && Has(options, SplitOptions::RemoveEmptyEntries)) return;
    out.emplace_back(part);
}

bool EqualsPart(std::string_view a, std::string_view b, StringComparison c) {
    return c == StringComparison::Ordinal ? a == b : EqualsIgnoreCase(a, b);
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    return EqualsPart(a, b, comparison);
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    int r = a.compare(b);  // char_traits<char> compares as unsigned char
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Folded bytes are compared unsigned, so non-ASCII UTF-8 bytes sort after ASCII ones, as
        // in CompareOrdinal.
        unsigned char x = static_cast<unsigned char>(ToUpperAscii(a[i]));
        unsigned char y = static_cast<unsigned char>(ToUpperAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // With equal common bytes the shorter text sorts first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string ToLowerInvariant(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ToLowerAscii(c);
    return out;
}

std::string ToUpperInvariant(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ToUpperAscii(c);
    return out;
}

std::string_view TrimStart(std::string_view s) {
    size_t pos = 0, len;
    while ((len = WhiteAt(s, pos)) != 0) pos += len;
    return s.substr(pos);
}

std::string_view TrimEnd(std::string_view s) {
    size_t end = s.size(), len;
    while ((len = WhiteBefore(s, end)) != 0) end -= len;
    return s.substr(0, end);
}

std::string_view Trim(std::string_view s) {
    return TrimEnd(TrimStart(s));
}

std::string_view Trim(std::string_view s, std::string_view chars) {
    size_t first = s.find_first_not_of(chars);
    // Nothing is left after trimming, so this returns an empty view at the end of `s` and npos
    // never becomes an offset.
    if (first == std::string_view::npos) return s.substr(s.size());
    size_t last = s.find_last_not_of(chars);
    return s.substr(first, last - first + 1);
}

bool IsWhiteSpace(std::string_view s) {
    return TrimStart(s).empty();
}

std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options) {
    // The view points at the local parameter, which lives until the call returns; the parts are
    // copies and do not refer to it.
    return Split(s, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, SplitOptions options) {
    std::vector<std::string> out;
    // An empty separator would match at `start` without moving it on, and the loop below would
    // never end.
    if (separator.empty()) {
        AddPart(out, s, options);
        return out;
    }
    size_t start = 0;
    while (true) {
        size_t hit = s.find(separator, start);
        if (hit == std::string_view::npos) break;
        AddPart(out, s.substr(start, hit - start), options);
        start = hit + separator.size();
    }
    // The text after the last separator is a part too, so n separators give n + 1 parts before
    // filtering: "," gives two empty parts and "" gives one.
    AddPart(out, s.substr(start), options);
    return out;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix, StringComparison c) {
    return s.size() >= prefix.size() && EqualsPart(s.substr(0, prefix.size()), prefix, c);
}

bool EndsWith(std::string_view s, std::string_view suffix, StringComparison c) {
    // The size test must come first, because the unsigned subtraction would wrap for a suffix
    // longer than the text.
    return s.size() >= suffix.size() && EqualsPart(s.substr(s.size() - suffix.size()), suffix, c);
}

int IndexOf(std::string_view s, std::string_view part, StringComparison c) {
    if (c == StringComparison::Ordinal) {
        size_t hit = s.find(part);
        return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
    }
    if (part.size() > s.size()) return -1;
    // An empty `part` matches at index 0, even in an empty text, which agrees with the ordinal
    // branch.
    for (size_t i = 0; i + part.size() <= s.size(); ++i)
        if (EqualsIgnoreCase(s.substr(i, part.size()), part)) return static_cast<int>(i);
    return -1;
}

bool Contains(std::string_view s, std::string_view part, StringComparison c) {
    return IndexOf(s, part, c) >= 0;
}

std::string Replace(std::string_view s, std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty()) throw ArgumentException(StringText::ZeroLength, "oldValue");
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    while (true) {
        size_t hit = s.find(oldValue, start);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(start, hit - start));
        out.append(newValue);
        // The search resumes in the source after the match, so inserted text is never searched
        // again.
        start = hit + oldValue.size();
    }
    out.append(s.substr(start));
    return out;
}

std::string Replace(std::string_view s, char oldChar, char newChar) {
    std::string out(s);
    std::replace(out.begin(), out.end(), oldChar, newChar);
    return out;
}

bool IsNullOrEmpty(const std::optional<std::string>& s) {
    return !s || s->empty();
}
bool IsNullOrEmpty(const std::string& s) {
    return s.empty();
}
bool IsNullOrEmpty(std::string_view s) {
    return s.empty();
}
bool IsNullOrEmpty(const char* s) {
    return !s || *s == '\0';
}
bool IsNullOrWhiteSpace(const std::optional<std::string>& s) {
    return !s || IsWhiteSpace(*s);
}
bool IsNullOrWhiteSpace(const std::string& s) {
    return IsWhiteSpace(s);
}
bool IsNullOrWhiteSpace(std::string_view s) {
    return IsWhiteSpace(s);
}
bool IsNullOrWhiteSpace(const char* s) {
    return !s || IsWhiteSpace(s);
}

}  // namespace Engine
