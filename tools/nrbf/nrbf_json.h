#pragma once
// JSON form of an NRBF graph: what `nrbf dump` prints and `nrbf write` reads.
//   { "root": id, "libraries": [{"id", "name"}], "objects": [object...] }
// Objects are {"id", "kind": "string", "value"}, {"id", "kind": "class", "type", "library"
// (absent for system classes), "inline", "members": [{"name", "type", "value"}]} or {"id",
// "kind": "array", "elementType", "inline", "elements": [value...]}. See docs/nrbf-json.md.
#include <nlohmann/json.hpp>

#include "engine/serialization/nrbf_graph.h"

namespace Engine::Tools {

using Json = nlohmann::ordered_json;

Json NrbfToJson(const NrbfGraph& graph);
// Throws SerializationException naming the JSON path of a malformed part.
NrbfGraph NrbfFromJson(const Json& json);

// The tool's inputs are saves or their JSON form: regular files of at most this size, as the game
// reads its saves. Anything else throws an IOException naming the file.
constexpr std::size_t kMaxInputBytes = 64u << 20;
std::vector<uint8_t> ReadInput(const std::string& path);

}  // namespace Engine::Tools
