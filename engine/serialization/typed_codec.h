#pragma once
// Shared pieces of the typed writer and reader: primitive conversions, library texts and the
// names of the layer's shapes. Internal to the serialization library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/boxed.h"
#include "engine/serialization/nrbf_graph.h"

namespace Engine {
class BinaryFormatter;
}

namespace Engine::TypedCodec {

inline constexpr const char* kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr const char* kEnumValue = "value__";
inline constexpr const char* kBoxedValue = "m_value";
// List<T> and HashSet<Int32> members: ours first, then the other implementation's.
inline constexpr const char* kListItems = "items";
inline constexpr const char* kListSize = "size";
inline constexpr const char* kSetElements = "elements";

// The primitive kind a value of type t is stored as (enumerations as their underlying integer).
std::optional<NrbfPrimitiveType> PrimitiveKind(const Type* t);
// The stored form of a box whose type has a primitive kind.
NrbfPrimitive ToPrimitive(const Boxed& value, NrbfPrimitiveType kind);
// A box of the primitive's exact type; Char and Decimal throw SerializationException.
Boxed FromPrimitive(const NrbfPrimitive& p);

// Library text written for a type: "" (a system class) for mscorlib, else the module's full name.
std::string LibraryText(const Type* t);
// "Name" of "Name, Version=...".
std::string_view SimpleLibraryName(std::string_view library);

// The registry's type for a pair (see BinaryFormatter::ResolveType). An empty or framework library
// finds framework types only. The first miss asks every described field for its type once (closed
// generics named only in field declarations exist from then on); touched remembers that.
const Type* ResolveType(std::string_view library, std::string_view typeName, bool& touched);

bool IsList(const Type* t);
bool IsIntSet(const Type* t);
bool IsNullable(const Type* t);

NrbfGraph WriteGraph(const BinaryFormatter& formatter, const Boxed& root);
Boxed ReadGraph(const BinaryFormatter& formatter, const NrbfGraph& graph);

}  // namespace Engine::TypedCodec
