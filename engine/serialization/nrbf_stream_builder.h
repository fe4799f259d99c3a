/*
 * Each helper returns the bytes of one field, one record or the head of one, and a test strings
 * them together in stream order from Header to End. Lengths, ids and nesting are not checked, so
 * malformed streams can be built as easily as valid ones.
 */
#pragma once
// Hand-assembled NRBF bytes for tests: small pieces joined with +.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/nrbf_bytes.h"

namespace Engine::Testing {

using Bytes = std::vector<uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes U8(uint8_t v) {
    return {v};
}
inline Bytes I32(int32_t v) {
    Bytes b;
    NrbfByteWriter(b).I32(v);
    return b;
}
inline Bytes Str(const std::string& s) {
    Bytes b;
    NrbfByteWriter(b).String(s);
    return b;
}
// After the root id come the header id -1 and the format version, major 1 and minor 0.
inline Bytes Header(int32_t root = 1) {
    return U8(0) + I32(root) + I32(-1) + I32(1) + I32(0);
}
inline Bytes End() {
    return U8(11);
}
inline Bytes Library(int32_t id, const std::string& name) {
    return U8(12) + I32(id) + Str(name);
}
inline Bytes String(int32_t id, const std::string& s) {
    return U8(6) + I32(id) + Str(s);
}
inline Bytes Ref(int32_t id) {
    return U8(9) + I32(id);
}
inline Bytes Null() {
    return U8(10);
}
// Writes only the head; the caller must append records for length elements.
inline Bytes ObjectArray(int32_t id, int32_t length) {
    return U8(16) + I32(id) + I32(length);
}
inline Bytes Int32Array(int32_t id, int32_t length) {
    return U8(15) + I32(id) + I32(length) + U8(8);
}
// A class record "C" in library libId with one Object member "m"; its value follows.
inline Bytes ObjectClass(int32_t id, int32_t libId) {
    return U8(5) + I32(id) + Str("C") + I32(1) + Str("m") + U8(2) + I32(libId);
}
inline Bytes ClassWithId(int32_t id, int32_t metadataId) {
    return U8(1) + I32(id) + I32(metadataId);
}

}  // namespace Engine::Testing
