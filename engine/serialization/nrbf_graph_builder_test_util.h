/*
 * Builds an NrbfGraph in memory for tests, with no byte stream involved. Str, Class and Array each
 * add one object and return a reference to it, so a graph grows bottom-up: children first, then
 * the objects that hold them. Root picks the start object and hands the graph over, which ends the
 * use of the builder.
 */
#pragma once
// Hand-built record graphs for the typed tests: streams an older build, another implementation or an
// attacker could have written.
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf_graph.h"

namespace Engine::GraphTesting {

inline constexpr const char* kGameLibrary =
    "Game.Scripts.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class GraphBuilder {
public:
    NrbfValue Str(std::string text) {
        return NrbfValue::Ref(Add(NrbfObject{NrbfString{std::move(text)}, false}));
    }

    // Member types follow the values: primitives as their kind, strings as String, the rest as Object.
    NrbfValue Class(std::string name, std::string library,
                    std::vector<std::pair<std::string, NrbfValue>> members) {
        auto info = std::make_shared<NrbfClassInfo>();
        info->name = std::move(name);
        info->library = std::move(library);
        NrbfClass c;
        for (auto& [member, value] : members) {
            info->memberNames.push_back(member);
            info->memberTypes.push_back(TypeOf(value));
            c.values.push_back(value);
        }
        c.info = std::move(info);
        return NrbfValue::Ref(Add(NrbfObject{std::move(c), false}));
    }

    NrbfValue Array(NrbfMemberType elementType, std::vector<NrbfValue> elements) {
        return NrbfValue::Ref(Add(NrbfObject{NrbfArray{std::move(elementType), std::move(elements)}, false}));
    }

    // Moves the graph out, so call it once and last. Only the id of the argument is kept, so it
    // has to be a reference.
    NrbfGraph Root(NrbfValue root) {
        _graph.rootId = root.id;
        return std::move(_graph);
    }

private:
    // Ids count up from 1 in the order of adding; the reader refuses 0 as an object id.
    int32_t Add(NrbfObject o) {
        int32_t id = _next++;
        _graph.objects[id] = std::move(o);
        return id;
    }
    // A reference is looked up in the graph, so a string must have been added before the class
    // that holds it. Null gives Object.
    NrbfMemberType TypeOf(const NrbfValue& v) const {
        if (v.IsPrimitive()) return NrbfMemberType::Primitive(v.primitive.type);
        if (v.IsReference() && _graph.At(v.id).AsString()) return NrbfMemberType::String();
        return NrbfMemberType::Object();
    }

    NrbfGraph _graph;
    int32_t _next = 1;
};

inline NrbfValue I32(int32_t v) {
    return NrbfValue::Of(NrbfPrimitive::Int32(v));
}
inline NrbfValue F32(float v) {
    return NrbfValue::Of(NrbfPrimitive::Single(v));
}

}  // namespace Engine::GraphTesting
