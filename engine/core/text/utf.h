#pragma once
// UTF-8 <-> UTF-16 conversion. Valid input converts losslessly; each ill-formed sequence
// (maximal invalid subpart) becomes U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// Number of UTF-16 code units Utf8ToUtf16 would produce.
size_t Utf16Length(std::string_view utf8);

// Strict decoding of the one sequence at s[pos]: its length in bytes (code point in cp), or 0 when
// it is ill-formed (overlong, surrogate, past U+10FFFF, truncated).
size_t DecodeUtf8(std::string_view s, size_t pos, char32_t& cp);
// True when s is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);
// Appends the UTF-8 form of a code point (a surrogate or a value past U+10FFFF appends U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

// Bytes taken by the first `count` code points (all of s when it has fewer); an ill-formed sequence
// counts as the one U+FFFD it decodes to.
size_t Utf8PrefixLength(std::string_view utf8, size_t count);
// Byte offset where the last code point starts (0 for empty text).
size_t Utf8LastCodePointStart(std::string_view utf8);

}  // namespace Engine
