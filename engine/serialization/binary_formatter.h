#pragma once
// BinaryFormatter: boxed values to MS-NRBF streams and back.
//
// Writing: records as class records of their full type name and library with every described field
// (base first); values of a surrogate's target type as the surrogate's members under the target's name;
// a boxed enumeration as a record of its type with "value__"; List<T> as {items: T[], size: Int32};
// HashSet<Int32> as {elements: Int32[]} in insertion order; BoxedArray values as arrays.
//
// Reading: each class record's (library, type) pair goes through the binder, then to the type registry
// (library matched by simple name). Only save records and save values are ever created. A record starts
// zeroed, runs its OnDeserializing hooks, then takes the stream's members by name: a member the stream
// lacks keeps its post-hook value, a member the record does not have is ignored, and a member of the
// wrong type is a SerializationException. Lists and sets come back with their exact element types.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/serialization/binder.h"
#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/surrogate.h"

namespace Engine {

class BinaryFormatter {
public:
    // Appends the stream of root's graph; a null root throws ArgumentNullException, a value that
    // cannot be saved (engine objects, unregistered records) SerializationException.
    void Serialize(std::vector<std::uint8_t>& out, const Boxed& root) const;
    std::vector<std::uint8_t> Serialize(const Boxed& root) const;
    // Any malformed stream, unknown or refused type or mismatched member throws SerializationException.
    Boxed Deserialize(std::span<const std::uint8_t> bytes) const;

    // The same at the graph level.
    NrbfGraph ToGraph(const Boxed& root) const;
    Boxed FromGraph(const NrbfGraph& graph) const;

    // The registry's type for a (library, type name) pair, the library matched by simple name, "Name[]" the
    // array type of Name; nullptr when unknown. Any type, not only save types: binders resolve with it.
    static const Type* ResolveType(const std::string& library, const std::string& typeName);

    // nullptr removes the type's surrogate.
    void SetSurrogate(const Type* type, std::shared_ptr<ISurrogate> surrogate);
    const ISurrogate* SurrogateFor(const Type* type) const;
    void SetBinder(std::shared_ptr<IBinder> binder) { _binder = std::move(binder); }
    IBinder* Binder() const { return _binder.get(); }

private:
    std::unordered_map<const Type*, std::shared_ptr<ISurrogate>> _surrogates;
    std::shared_ptr<IBinder> _binder;
};

}  // namespace Engine
