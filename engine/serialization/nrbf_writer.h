#pragma once
// Writes an NrbfGraph as an MS-NRBF stream in the usual layout: the root first, strings and
// inlined records where first used, other objects later at top level behind forward references,
// repeated class metadata as ClassWithId, runs of nulls in arrays as null-run records.
#include <cstdint>
#include <vector>

#include "engine/serialization/nrbf_graph.h"

namespace Engine {

class NrbfWriter {
public:
    // Appends the stream to out. An inconsistent graph (missing object, member count or value
    // kind not matching the metadata, nesting past the reader's cap) throws SerializationException.
    static void Write(const NrbfGraph& graph, std::vector<uint8_t>& out);
    static std::vector<uint8_t> Write(const NrbfGraph& graph) {
        std::vector<uint8_t> out;
        Write(graph, out);
        return out;
    }
};

}  // namespace Engine
