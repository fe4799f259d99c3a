#pragma once
// Record-level model of an MS-NRBF object graph: libraries, class records with their member
// metadata, arrays, strings, primitives, nulls and references between objects by id.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class NrbfPrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Name of a primitive kind ("Int32"); "" for a value outside the enumeration.
const char* NrbfPrimitiveName(NrbfPrimitiveType type);
bool IsNrbfPrimitiveType(uint8_t code);
// Whether text is a Decimal as the format writes it: an optional '-', digits, and optionally '.'
// and at most 28 more digits, whose digits together fit the 96-bit mantissa.
bool IsNrbfDecimalText(std::string_view text);

// A primitive as stored: the raw little-endian bits (Char as its code point, DateTime as
// ticks | kind << 62), or the text of a Decimal.
struct NrbfPrimitive {
    NrbfPrimitiveType type = NrbfPrimitiveType::Int32;
    uint64_t bits = 0;
    std::string text;

    static NrbfPrimitive Boolean(bool v) { return {NrbfPrimitiveType::Boolean, v ? 1u : 0u, {}}; }
    static NrbfPrimitive Byte(uint8_t v) { return {NrbfPrimitiveType::Byte, v, {}}; }
    static NrbfPrimitive Int32(int32_t v) { return {NrbfPrimitiveType::Int32, static_cast<uint32_t>(v), {}}; }
    static NrbfPrimitive Int64(int64_t v) { return {NrbfPrimitiveType::Int64, static_cast<uint64_t>(v), {}}; }
    static NrbfPrimitive Single(float v);
    static NrbfPrimitive Double(double v);
    static NrbfPrimitive TimeSpan(int64_t ticks) {
        return {NrbfPrimitiveType::TimeSpan, static_cast<uint64_t>(ticks), {}};
    }
    // kind: 0 unspecified, 1 UTC, 2 local.
    static NrbfPrimitive DateTime(int64_t ticks, int kind) {
        return {NrbfPrimitiveType::DateTime,
                (static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(kind & 3) << 62),
                {}};
    }

    bool AsBool() const { return bits != 0; }
    // Signed value of any integer kind (UInt64 above INT64_MAX wraps), ticks of TimeSpan.
    int64_t AsInt64() const;
    float AsSingle() const;
    double AsDouble() const;
    int64_t DateTimeTicks() const { return static_cast<int64_t>(bits & kTicksMask); }
    int DateTimeKind() const { return static_cast<int>(bits >> 62); }

    bool operator==(const NrbfPrimitive&) const = default;

    static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
};

// A member or element slot: null, a primitive, or a reference to an object of the graph.
struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    NrbfPrimitive primitive;
    int32_t id = 0;

    static NrbfValue Null() { return {}; }
    static NrbfValue Of(NrbfPrimitive p) { return {Kind::Primitive, std::move(p), 0}; }
    static NrbfValue Ref(int32_t id) { return {Kind::Reference, {}, id}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsPrimitive() const { return kind == Kind::Primitive; }
    bool IsReference() const { return kind == Kind::Reference; }
    bool operator==(const NrbfValue&) const = default;
};

// Declared type of a member or of array elements, with its additional information.
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                                   // SystemClass and Class
    std::string library;                                     // Class: the library's name

    static NrbfMemberType Primitive(NrbfPrimitiveType p) { return {NrbfBinaryType::Primitive, p, {}, {}}; }
    static NrbfMemberType String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Int32, {}, {}}; }
    static NrbfMemberType Object() { return {NrbfBinaryType::Object, NrbfPrimitiveType::Int32, {}, {}}; }
    static NrbfMemberType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, std::move(name), {}};
    }
    static NrbfMemberType Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::Int32, std::move(name), std::move(library)};
    }
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType p) {
        return {NrbfBinaryType::PrimitiveArray, p, {}, {}};
    }
    static NrbfMemberType ObjectArray() {
        return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::Int32, {}, {}};
    }
    static NrbfMemberType StringArray() {
        return {NrbfBinaryType::StringArray, NrbfPrimitiveType::Int32, {}, {}};
    }

    bool operator==(const NrbfMemberType& o) const;
};

// Shared metadata of a class record. An empty library means a system class.
struct NrbfClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;

    bool IsSystem() const { return library.empty(); }
    bool operator==(const NrbfClassInfo&) const = default;
};

struct NrbfString {
    std::string value;
    bool operator==(const NrbfString&) const = default;
};

struct NrbfClass {
    std::shared_ptr<const NrbfClassInfo> info;
    std::vector<NrbfValue> values;  // one per member, in member order

    // Value of the named member, or nullptr.
    const NrbfValue* Find(const std::string& member) const;
    bool operator==(const NrbfClass& o) const;
};

// A single-dimension, zero-based array. Primitive elements hold primitives of elementType's
// kind; String, Object and class elements hold nulls and references (Object also boxed primitives).
struct NrbfArray {
    NrbfMemberType elementType;
    std::vector<NrbfValue> elements;
    bool operator==(const NrbfArray&) const = default;
};

struct NrbfObject {
    std::variant<NrbfString, NrbfClass, NrbfArray> body;
    // Written in place where first referenced (value-type records) instead of at top level.
    bool inlined = false;

    const NrbfString* AsString() const { return std::get_if<NrbfString>(&body); }
    const NrbfClass* AsClass() const { return std::get_if<NrbfClass>(&body); }
    const NrbfArray* AsArray() const { return std::get_if<NrbfArray>(&body); }
    bool operator==(const NrbfObject&) const = default;
};

// The objects of a graph by id. Addresses stay put while objects are added; iteration goes in the
// order of insertion (Sorted() gives id order). Lookups are by index for the compact ids that
// streams use; far-off ids fall back to a hash table, so hostile ids cost no more than their count.
class NrbfObjectTable {
public:
    using Entry = std::pair<const int32_t, NrbfObject>;

    // The new object, or nullptr (and nothing added) when the id is taken.
    NrbfObject* Insert(int32_t id, NrbfObject object);
    // The object of the id, added empty when missing.
    NrbfObject& operator[](int32_t id);

    NrbfObject* Find(int32_t id) { return const_cast<NrbfObject*>(std::as_const(*this).Find(id)); }
    const NrbfObject* Find(int32_t id) const;
    // Position of the id in insertion order, or -1.
    int64_t IndexOf(int32_t id) const;
    Entry& EntryAt(size_t index) { return _entries[index]; }
    const Entry& EntryAt(size_t index) const { return _entries[index]; }

    size_t count(int32_t id) const { return IndexOf(id) >= 0 ? 1 : 0; }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    std::vector<const Entry*> Sorted() const;
    // Same ids with equal objects, whatever the insertion order.
    bool operator==(const NrbfObjectTable& other) const;

private:
    uint32_t* Slot(int32_t id, bool grow);

    std::deque<Entry> _entries;
    std::vector<uint32_t> _positive;  // id -> index + 1; 0 when absent
    std::vector<uint32_t> _negative;  // -id -> index + 1
    std::unordered_map<int32_t, uint32_t> _far;
};

struct NrbfGraph {
    int32_t rootId = 0;
    NrbfObjectTable objects;
    // Library ids as read, so a rewrite keeps them; the writer assigns free ids for the others.
    std::map<std::string, int32_t> libraryIds;

    const NrbfObject* Find(int32_t id) const;
    const NrbfObject& At(int32_t id) const;  // throws SerializationException when missing
    const NrbfObject& Root() const { return At(rootId); }

    // Same root, objects and values; library ids and which records are inlined are layout only.
    bool SameGraph(const NrbfGraph& other) const;
};

}  // namespace Engine
