#pragma once
// Little-endian cursors over NRBF bytes. The reader checks every read against the remaining
// bytes and reports failures with the offset where the bad item starts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    size_t Offset() const { return _pos; }
    size_t Remaining() const { return _bytes.size() - _pos; }
    size_t Size() const { return _bytes.size(); }

    // Throws SerializationException naming the offset and the reason.
    [[noreturn]] void Fail(const std::string& reason) const { FailAt(_pos, reason); }
    [[noreturn]] static void FailAt(size_t offset, const std::string& reason);

    void Need(size_t n) const {
        if (Remaining() < n) FailTruncated(n);
    }
    uint8_t U8() {
        Need(1);
        return _bytes[_pos++];
    }
    uint16_t U16() { return static_cast<uint16_t>(Le(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Le(4)); }
    uint64_t U64() { return Le(8); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // A count or length: never negative.
    int32_t Count(const char* what);
    // 7-bit length prefix, then that many bytes of valid UTF-8.
    std::string String();
    // One UTF-8 encoded character; returns its code point.
    uint32_t Utf8Char();

private:
    [[noreturn]] void FailTruncated(size_t n) const;

    uint64_t Le(size_t n) {
        Need(n);
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(_bytes[_pos + i]) << (8 * i);
        _pos += n;
        return v;
    }

    std::span<const uint8_t> _bytes;
    size_t _pos = 0;
};

class NrbfByteWriter {
public:
    explicit NrbfByteWriter(std::vector<uint8_t>& out) : _out(out) {}

    void U8(uint8_t v) { _out.push_back(v); }
    void U16(uint16_t v) { Le(v, 2); }
    void U32(uint32_t v) { Le(v, 4); }
    void U64(uint64_t v) { Le(v, 8); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void String(std::string_view s);
    void Utf8Char(uint32_t codePoint);

private:
    void Le(uint64_t v, size_t n) {
        uint8_t bytes[8];
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
        _out.insert(_out.end(), bytes, bytes + n);
    }
    std::vector<uint8_t>& _out;
};

}  // namespace Engine
