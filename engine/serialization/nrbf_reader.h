#pragma once
// Parses an MS-NRBF stream into an NrbfGraph. The input is untrusted: every malformed stream
// fails with SerializationException naming the byte offset and the reason.
#include <cstdint>
#include <span>

#include "engine/serialization/nrbf_graph.h"

namespace Engine {

class NrbfReader {
public:
    // Deepest nesting of records written inside other records. References (cycles and chains of any
    // length included) are not followed here; the typed layer decides what it builds from them.
    static constexpr int kMaxDepth = 64;
    // Object records one stream may hold.
    static constexpr int64_t kMaxRecords = int64_t{1} << 24;
    // Null elements that null-run records may add to the arrays of one stream.
    static constexpr int64_t kNullRunAllowance = int64_t{1} << 20;

    static NrbfGraph Read(std::span<const uint8_t> bytes);
};

}  // namespace Engine
