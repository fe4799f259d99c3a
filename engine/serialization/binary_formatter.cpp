/*
 * Chains the two layers of the save format: ToGraph turns a boxed value into an NrbfGraph and
 * NrbfWriter turns that into bytes, while reading takes the same path backwards through NrbfReader
 * and FromGraph. TypedCodec does the conversion between values and graph, and receives the
 * formatter itself so that it can reach the surrogates and the binder. These two are the whole
 * state, so set them before the first call that depends on them.
 */
#include "engine/serialization/binary_formatter.h"

#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/typed_codec.h"

namespace Engine {

void BinaryFormatter::Serialize(std::vector<std::uint8_t>& out, const Boxed& root) const {
    // The graph is complete before writing starts, so a value that ToGraph refuses leaves out as
    // it was.
    NrbfGraph graph = ToGraph(root);
    NrbfWriter::Write(graph, out);
}

std::vector<std::uint8_t> BinaryFormatter::Serialize(const Boxed& root) const {
    std::vector<std::uint8_t> out;
    Serialize(out, root);
    return out;
}

Boxed BinaryFormatter::Deserialize(std::span<const std::uint8_t> bytes) const {
    return FromGraph(NrbfReader::Read(bytes));
}

NrbfGraph BinaryFormatter::ToGraph(const Boxed& root) const {
    // Both Serialize overloads pass through here, so this one check covers them too.
    if (root.IsNull()) throw ArgumentNullException("Value cannot be null.", "graph");
    return TypedCodec::WriteGraph(*this, root);
}

Boxed BinaryFormatter::FromGraph(const NrbfGraph& graph) const {
    return TypedCodec::ReadGraph(*this, graph);
}

const Type* BinaryFormatter::ResolveType(const std::string& library, const std::string& typeName) {
    // The codec's signature needs this flag; its result is dropped here.
    bool touched = false;
    return TypedCodec::ResolveType(library, typeName, touched);
}

void BinaryFormatter::SetSurrogate(const Type* type, std::shared_ptr<ISurrogate> surrogate) {
    if (!type) throw ArgumentNullException("Value cannot be null.", "type");
    if (surrogate)
        _surrogates[type] = std::move(surrogate);
    else
        _surrogates.erase(type);
}

// The pointer is borrowed from the map, so replacing or removing the type's surrogate can end its
// life.
const ISurrogate* BinaryFormatter::SurrogateFor(const Type* type) const {
    auto it = _surrogates.find(type);
    return it == _surrogates.end() ? nullptr : it->second.get();
}

}  // namespace Engine
