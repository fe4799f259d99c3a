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

}  // namespace Engine
