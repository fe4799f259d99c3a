#include "engine/serialization/nrbf_bytes.h"

#include <limits>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/utf.h"

namespace Engine {

void NrbfByteReader::FailAt(size_t offset, const std::string& reason) {
    throw SerializationException("Invalid NRBF stream at offset " + std::to_string(offset) + ": " + reason);
}

void NrbfByteReader::FailTruncated(size_t n) const {
    Fail("truncated stream: " + std::to_string(n) + " bytes needed, " + std::to_string(Remaining()) +
         " left");
}

int32_t NrbfByteReader::Count(const char* what) {
    size_t at = _pos;
    int32_t n = I32();
    if (n < 0) FailAt(at, std::string("negative ") + what + " " + std::to_string(n));
    return n;
}

std::string NrbfByteReader::String() {
    size_t at = _pos;
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) FailAt(at, "string length prefix longer than 5 bytes");
        uint8_t b = U8();
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (shift == 28 && (b & 0x78)) FailAt(at, "string length prefix out of range");
        if (!(b & 0x80)) break;
    }
    if (length > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        FailAt(at, "negative string length");
    if (length > Remaining()) {
        FailAt(at, "string length " + std::to_string(length) + " exceeds the " + std::to_string(Remaining()) +
                       " bytes left");
    }
    std::string s(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
    if (!IsValidUtf8(s)) FailAt(_pos, "string is not valid UTF-8");
    _pos += length;
    return s;
}

uint32_t NrbfByteReader::Utf8Char() {
    Need(1);
    size_t avail = Remaining() < 4 ? Remaining() : 4;
    std::string_view window(reinterpret_cast<const char*>(_bytes.data() + _pos), avail);
    char32_t cp = 0;
    size_t n = DecodeUtf8(window, 0, cp);
    if (n == 0) Fail("malformed UTF-8 character");
    _pos += n;
    return static_cast<uint32_t>(cp);
}

void NrbfByteWriter::String(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        _out.push_back(b);
    } while (length);
    _out.insert(_out.end(), s.begin(), s.end());
}

void NrbfByteWriter::Utf8Char(uint32_t cp) {
    std::string bytes;
    AppendUtf8(bytes, cp);
    _out.insert(_out.end(), bytes.begin(), bytes.end());
}

}  // namespace Engine
