/*
 * Converts text between UTF-8 and UTF-16 on top of one strict decoder, DecodeUtf8, which rejects
 * bad input, and one lenient wrapper, DecodeOne, which turns bad input into U+FFFD and always
 * moves forward. The UTF-8 to UTF-16 conversion, the length count and the code point offsets all
 * walk their text through DecodeOne, so they agree on how many characters a damaged string holds.
 * Validation uses the strict decoder directly. No state is kept between calls.
 */
#include "engine/core/text/utf.h"

#include <cstdint>

namespace Engine {

size_t DecodeUtf8(std::string_view s, size_t pos, char32_t& cp) {
    if (pos >= s.size()) return 0;
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t b0 = byte(pos);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t n;
    char32_t v;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        v = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        v = b0 & 0x0F;
        // E0 followed by 80..9F would encode a value below U+0800, which has a shorter form: E0 80
        // AF would come out as 0x2F.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        v = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        // F4 8F BF BF is U+10FFFF, so a larger second byte would pass the end of Unicode.
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // pos < s.size() holds here, so the subtraction cannot wrap.
    if (s.size() - pos < n) return 0;
    for (size_t k = 1; k < n; ++k) {
        const uint8_t b = byte(pos + k);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        v = (v << 6) | (b & 0x3F);
    }
    // cp is written only on success, so callers must test the result before reading it.
    cp = v;
    return n;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // ASCII runs dominate save and content text.
        while (i < s.size() && static_cast<uint8_t>(s[i]) < 0x80) ++i;
        if (i == s.size()) break;
        char32_t cp;
        size_t n = DecodeUtf8(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replacing these values first means the branches below emit only well-formed sequences.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at `pos` and advances past it; an ill-formed prefix yields U+FFFD and
// advances past the longest prefix that could have started a valid sequence.
char32_t DecodeOne(std::string_view s, size_t& pos) {
    char32_t cp = 0;
    if (size_t n = DecodeUtf8(s, pos, cp)) {
        pos += n;
        return cp;
    }
    // Skip the maximal subpart: the lead byte and the continuation bytes that were in range.
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    // Needs pos < s.size(). The lead byte is consumed whatever it is, which is what makes the
    // callers' loops end.
    uint8_t b0 = byte(pos++);
    int extra = b0 >= 0xC2 && b0 <= 0xDF   ? 1
                : b0 >= 0xE0 && b0 <= 0xEF ? 2
                : b0 >= 0xF0 && b0 <= 0xF4 ? 3
                                           : 0;
    uint8_t lo = b0 == 0xE0 ? 0xA0 : b0 == 0xF0 ? 0x90 : 0x80;
    uint8_t hi = b0 == 0xED ? 0x9F : b0 == 0xF4 ? 0x8F : 0xBF;
    // E2 82 78 consumes E2 82 and stops at 78, giving one U+FFFD. In E0 80 AF the 80 is below A0,
    // so E0 is consumed alone and the other two bytes are replaced one by one.
    for (int k = 0; k < extra && pos < s.size(); ++k) {
        uint8_t b = byte(pos);
        if (b < (k == 0 ? lo : 0x80) || b > (k == 0 ? hi : 0xBF)) break;
        ++pos;
    }
    return Replacement;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit and four bytes give two.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = DecodeOne(utf8, pos);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower bits 0x200 give
            // DE00.
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // The increment consumes the low half, so the loop does not see it again as a lone
            // surrogate.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = Replacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

size_t Utf16Length(std::string_view utf8) {
    size_t n = 0, pos = 0;
    while (pos < utf8.size()) n += DecodeOne(utf8, pos) >= 0x10000 ? 2 : 1;
    return n;
}

size_t Utf8PrefixLength(std::string_view utf8, size_t count) {
    size_t pos = 0;
    for (size_t n = 0; n < count && pos < utf8.size(); ++n) DecodeOne(utf8, pos);
    return pos;
}

size_t Utf8LastCodePointStart(std::string_view utf8) {
    size_t pos = 0, last = 0;
    while (pos < utf8.size()) {
        last = pos;
        DecodeOne(utf8, pos);
    }
    return last;
}

}  // namespace Engine
