// Any input either parses or fails with SerializationException; a parsed graph rewrites to a
// stream that reads back to the same graph.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/base/exceptions.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::NrbfGraph graph;
    try {
        graph = Engine::NrbfReader::Read(std::span<const uint8_t>(data, size));
    } catch (const Engine::SerializationException&) {
        return 0;
    }
    std::vector<uint8_t> rewritten = Engine::NrbfWriter::Write(graph);
    Engine::NrbfGraph back = Engine::NrbfReader::Read(rewritten);
    if (!back.SameGraph(graph)) std::abort();
    if (Engine::NrbfWriter::Write(back) != rewritten) std::abort();
    return 0;
}
