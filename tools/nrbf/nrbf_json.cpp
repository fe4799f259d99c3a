/*
 * Turns an NRBF graph into JSON and such JSON back into a graph. On the way out, Dumper first
 * counts the references to each object and then writes the root id, the libraries and the objects,
 * with primitives tagged by their type name. On the way in, NrbfFromJson walks the same layout and
 * hands each part to a small helper together with its JSON path. Whatever a helper refuses ends in
 * one throwing function, so the error names the place, and no partly built graph is returned.
 */
#include "tools/nrbf/nrbf_json.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/utf.h"
#include "engine/serialization/nrbf_bytes.h"
#include "engine/storage/file_system.h"

namespace Engine::Tools {

namespace {

using T = NrbfPrimitiveType;

// Marked noreturn so that helpers with a return value, such as PrimitiveByName and TypeFrom, can
// end in this call. The path has the form $.objects[3].members[0].value.
[[noreturn]] void Bad(const std::string& path, const std::string& reason) {
    throw SerializationException("Invalid NRBF JSON at " + path + ": " + reason);
}

// The digit count is a minimum width filled with zeros: bits 1 with 8 digits gives 0x00000001. The
// longest result, 16 digits, needs 19 bytes with prefix and terminator, so the buffer has room.
std::string Hex(uint64_t bits, int digits) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%0*llx", digits, static_cast<unsigned long long>(bits));
    return buf;
}

// The position is the numeric DateTime kind, 0 to 2. Both PrimitiveJson and PrimitiveFrom index
// this table, so reordering it would change the meaning of dumps already written.
const char* const kKinds[] = {"Unspecified", "Utc", "Local"};

// The result is an object with one key, the type name. Without that key a Byte 5 and an Int32 5
// would look alike, and ValueFrom could not restore the type.
Json PrimitiveJson(const NrbfPrimitive& p) {
    Json v;
    switch (p.type) {
        case T::Boolean:
            v = p.AsBool();
            break;
        case T::Byte:
        case T::UInt16:
        case T::UInt32:
        case T::UInt64:
            v = p.bits;
            break;
        case T::SByte:
        case T::Int16:
        case T::Int32:
        case T::Int64:
        case T::TimeSpan:
            // Signed types must not be printed from the raw bits: PrimitiveFrom stores an Int16 of
            // -1 as 0xffff, which would come out as 65535.
            v = p.AsInt64();
            break;
        case T::Single: {
            float f = p.AsSingle();
            // JSON has no NaN or infinity, so those are written as their bit pattern in hex, which
            // FloatBits reads back. A finite float widens to double without loss, so narrowing it
            // again gives the same float.
            v = std::isfinite(f) ? Json(static_cast<double>(f)) : Json(Hex(p.bits, 8));
            break;
        }
        case T::Double: {
            double d = p.AsDouble();
            v = std::isfinite(d) ? Json(d) : Json(Hex(p.bits, 16));
            break;
        }
        case T::Char: {
            std::vector<uint8_t> utf8;
            // The bits hold a code point, which is encoded as UTF-8 because that is what a JSON
            // string carries.
            NrbfByteWriter(utf8).Utf8Char(static_cast<uint32_t>(p.bits));
            v = std::string(utf8.begin(), utf8.end());
            break;
        }
        case T::Decimal:
            v = p.text;
            break;
        case T::DateTime: {
            int kind = p.DateTimeKind();
            // A kind without an entry in kKinds, such as 3, is written as a number; PrimitiveFrom
            // takes either form.
            v = Json{{"ticks", p.DateTimeTicks()}, {"kind", kind < 3 ? Json(kKinds[kind]) : Json(kind)}};
            break;
        }
    }
    return Json{{NrbfPrimitiveName(p.type), std::move(v)}};
}

// TypeFrom reads exactly these shapes, so a change here needs the same change there. Types without
// a parameter are plain strings, the others objects whose key names the type.
Json TypeJson(const NrbfMemberType& t) {
    switch (t.binaryType) {
        case NrbfBinaryType::Primitive:
            return Json{{"Primitive", NrbfPrimitiveName(t.primitive)}};
        case NrbfBinaryType::PrimitiveArray:
            return Json{{"PrimitiveArray", NrbfPrimitiveName(t.primitive)}};
        case NrbfBinaryType::String:
            return "String";
        case NrbfBinaryType::Object:
            return "Object";
        case NrbfBinaryType::ObjectArray:
            return "ObjectArray";
        case NrbfBinaryType::StringArray:
            return "StringArray";
        case NrbfBinaryType::SystemClass:
            return Json{{"SystemClass", t.className}};
        case NrbfBinaryType::Class:
            return Json{{"Class", t.className}, {"library", t.library}};
    }
    return nullptr;
}

// Keeps a reference to the graph, which must therefore outlive the dumper; NrbfToJson builds and
// runs it in a single expression.
class Dumper {
public:
    // Counting has to finish before anything is written, because the first reference to an object
    // must already be marked as shared when a second one appears only later. The root id is not
    // counted, so a root that one member refers to is not marked.
    explicit Dumper(const NrbfGraph& g) : _g(g) {
        for (auto& [id, o] : g.objects) {
            auto count = [&](const std::vector<NrbfValue>& vs) {
                for (auto& v : vs)
                    if (v.IsReference()) ++_incoming[v.id];
            };
            if (auto* c = o.AsClass()) count(c->values);
            if (auto* a = o.AsArray()) count(a->elements);
        }
    }

    Json Value(const NrbfValue& v) {
        switch (v.kind) {
            case NrbfValue::Kind::Null:
                return nullptr;
            case NrbfValue::Kind::Primitive:
                return PrimitiveJson(v.primitive);
            case NrbfValue::Kind::Reference: {
                Json r{{"ref", v.id}};
                // The mark is a hint for whoever reads the dump. ValueFrom ignores it, since the
                // repeated id alone restores the sharing.
                if (_incoming[v.id] > 1) r["shared"] = true;
                return r;
            }
        }
        return nullptr;
    }

    Json Run() {
        Json libraries = Json::array();
        // The graph maps names to ids; turning this round lists the libraries by ascending id.
        std::map<int32_t, std::string> byId;
        for (auto& [name, id] : _g.libraryIds) byId[id] = name;
        for (auto& [id, name] : byId) libraries.push_back(Json{{"id", id}, {"name", name}});
        Json objects = Json::array();
        for (const auto* entry : _g.objects.Sorted()) {
            const auto& [id, o] = *entry;
            Json j{{"id", id}};
            if (auto* s = o.AsString()) {
                j["kind"] = "string";
                j["value"] = s->value;
            } else if (auto* c = o.AsClass()) {
                j["kind"] = "class";
                j["type"] = c->info->name;
                // A system class gets no "library" key, and NrbfFromJson treats the key as
                // optional for the same reason.
                if (!c->info->IsSystem()) j["library"] = c->info->library;
                j["inline"] = o.inlined;
                Json members = Json::array();
                // Names, types and values are matched by position, so the class description must
                // have at least as many names and types as there are values.
                for (size_t i = 0; i < c->values.size(); ++i) {
                    members.push_back(Json{{"name", c->info->memberNames[i]},
                                           {"type", TypeJson(c->info->memberTypes[i])},
                                           {"value", Value(c->values[i])}});
                }
                j["members"] = std::move(members);
            } else if (auto* a = o.AsArray()) {
                j["kind"] = "array";
                j["elementType"] = TypeJson(a->elementType);
                j["inline"] = o.inlined;
                Json elements = Json::array();
                for (auto& e : a->elements) elements.push_back(Value(e));
                j["elements"] = std::move(elements);
            }
            objects.push_back(std::move(j));
        }
        return Json{
            {"root", _g.rootId}, {"libraries", std::move(libraries)}, {"objects", std::move(objects)}};
    }

private:
    const NrbfGraph& _g;
    // Number of member values and array elements that refer to each object id.
    std::map<int32_t, int> _incoming;
};

// The object test comes first so that a number or an array in this place gives an error with a
// path instead of a failed lookup. The result points into j and is valid only as long as j is.
const Json& Field(const Json& j, const char* name, const std::string& path) {
    if (!j.is_object() || !j.contains(name)) Bad(path, std::string("missing \"") + name + "\"");
    return j.at(name);
}

std::string Text(const Json& j, const std::string& path) {
    if (!j.is_string()) Bad(path, "expected a string");
    return j.get<std::string>();
}

int32_t Id(const Json& j, const std::string& path) {
    if (!j.is_number_integer()) Bad(path, "expected an integer id");
    int64_t v = j.get<int64_t>();
    // The range is tested in 64 bits before narrowing; otherwise 4294967297 would silently become
    // id 1. Negative ids are accepted, zero is not.
    if (v < INT32_MIN || v > INT32_MAX || v == 0) Bad(path, "id out of range");
    return static_cast<int32_t>(v);
}

// Searches the codes by their printed name, so there is no second name table to keep in step with
// NrbfPrimitiveName. Codes in the range that are no primitive type are skipped.
NrbfPrimitiveType PrimitiveByName(const std::string& name, const std::string& path) {
    for (uint8_t code = 1; code <= 16; ++code) {
        if (IsNrbfPrimitiveType(code) && name == NrbfPrimitiveName(static_cast<T>(code)))
            return static_cast<T>(code);
    }
    Bad(path, "unknown primitive type \"" + name + "\"");
}

// The inverse of TypeJson. For an object, the first key found in the order below decides and
// further keys are ignored, except that "Class" also requires "library".
NrbfMemberType TypeFrom(const Json& j, const std::string& path) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s == "String") return NrbfMemberType::String();
        if (s == "Object") return NrbfMemberType::Object();
        if (s == "ObjectArray") return NrbfMemberType::ObjectArray();
        if (s == "StringArray") return NrbfMemberType::StringArray();
        Bad(path, "unknown type \"" + s + "\"");
    }
    if (!j.is_object()) Bad(path, "expected a type");
    if (j.contains("Primitive"))
        return NrbfMemberType::Primitive(PrimitiveByName(Text(j["Primitive"], path), path));
    if (j.contains("PrimitiveArray")) {
        return NrbfMemberType::PrimitiveArray(PrimitiveByName(Text(j["PrimitiveArray"], path), path));
    }
    if (j.contains("SystemClass")) return NrbfMemberType::SystemClass(Text(j["SystemClass"], path));
    if (j.contains("Class")) {
        return NrbfMemberType::Class(Text(j["Class"], path),
                                     Text(Field(j, "library", path), path + ".library"));
    }
    Bad(path, "unknown type");
}

uint64_t FloatBits(const Json& v, const std::string& path, bool single) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // At most 16 hex digits may follow the prefix, so the value always fits in 64 bits and
        // stoull cannot overflow.
        if (s.rfind("0x", 0) != 0 || s.size() < 3 || s.size() > 18) Bad(path, "expected a number or 0x bits");
        size_t used = 0;
        uint64_t bits = std::stoull(s.substr(2), &used, 16);
        // stoull stops quietly at the first character that is no hex digit: for 0x12g4 it uses 2
        // of 4 characters, and this comparison refuses the rest.
        if (used != s.size() - 2) Bad(path, "bad hex bits");
        return bits;
    }
    if (!v.is_number()) Bad(path, "expected a number");
    double d = v.get<double>();
    // A Single is narrowed to float before its bits are taken. The number 1.0 gives 0x3f800000 as
    // a Single but 0x3ff0000000000000 as a Double.
    return single ? std::bit_cast<uint32_t>(static_cast<float>(d)) : std::bit_cast<uint64_t>(d);
}

NrbfPrimitive PrimitiveFrom(T type, const Json& v, const std::string& path) {
    NrbfPrimitive p;
    p.type = type;
    // Unsigned JSON numbers are handled first because a UInt64 above INT64_MAX does not fit the
    // signed path. The upper limit is unsigned for the same reason. A negative number is returned
    // as its 64-bit two's complement pattern, which narrower types must still mask.
    auto integer = [&](int64_t lo, uint64_t hi) -> uint64_t {
        if (v.is_number_unsigned()) {
            uint64_t u = v.get<uint64_t>();
            if (u > hi) Bad(path, "integer out of range");
            return u;
        }
        if (!v.is_number_integer()) Bad(path, "expected an integer");
        int64_t s = v.get<int64_t>();
        if (s < lo || (s > 0 && static_cast<uint64_t>(s) > hi)) Bad(path, "integer out of range");
        return static_cast<uint64_t>(s);
    };
    // Cuts a sign-extended value to its own width: an SByte of -1 arrives as 64 one bits and
    // leaves as 0xff. Eight bytes are a separate case because shifting a 64-bit value by 64 is
    // undefined.
    auto mask = [](uint64_t v, int bytes) { return bytes == 8 ? v : v & ((uint64_t{1} << (8 * bytes)) - 1); };
    switch (type) {
        case T::Boolean:
            if (!v.is_boolean()) Bad(path, "expected true or false");
            p.bits = v.get<bool>();
            break;
        case T::Byte:
            p.bits = integer(0, 0xff);
            break;
        case T::SByte:
            p.bits = mask(integer(INT8_MIN, INT8_MAX), 1);
            break;
        case T::Int16:
            p.bits = mask(integer(INT16_MIN, INT16_MAX), 2);
            break;
        case T::UInt16:
            p.bits = integer(0, 0xffff);
            break;
        case T::Int32:
            p.bits = mask(integer(INT32_MIN, INT32_MAX), 4);
            break;
        case T::UInt32:
            p.bits = integer(0, 0xffffffff);
            break;
        case T::Int64:
        case T::TimeSpan:
            p.bits = integer(INT64_MIN, INT64_MAX);
            break;
        case T::UInt64:
            p.bits = integer(0, UINT64_MAX);
            break;
        case T::Single:
            p.bits = FloatBits(v, path, true);
            break;
        case T::Double:
            p.bits = FloatBits(v, path, false);
            break;
        case T::Decimal:
            p.text = Text(v, path);
            break;
        case T::Char: {
            std::string s = Text(v, path);
            std::vector<uint8_t> bytes(s.begin(), s.end());
            NrbfByteReader r(bytes);
            try {
                p.bits = r.Utf8Char();
            } catch (const SerializationException&) {
                // The reader's exception knows nothing of the JSON, so it is replaced by one that
                // carries the path.
                Bad(path, "expected one character");
            }
            // The limit is one character, not one byte: a two-byte letter is read whole and leaves
            // nothing, while "ab" leaves one byte and is refused.
            if (r.Remaining() != 0) Bad(path, "expected one character");
            break;
        }
        case T::DateTime: {
            const Json& k = Field(v, "kind", path);
            // The kind may be a name from kKinds or a number from 0 to 3. It starts at -1, so an
            // unknown name or another JSON type falls through to the range check.
            int kind = -1;
            if (k.is_number_integer()) kind = k.get<int>();
            for (int i = 0; i < 3; ++i)
                if (k.is_string() && k.get<std::string>() == kKinds[i]) kind = i;
            if (kind < 0 || kind > 3) Bad(path + ".kind", "unknown DateTime kind");
            const Json& t = Field(v, "ticks", path);
            if (!t.is_number_integer() || t.get<int64_t>() < 0 || t.get<int64_t>() > 3155378975999999999) {
                Bad(path + ".ticks", "ticks out of range");
            }
            // Replaces the whole primitive, including the type set at the top, so nothing assigned
            // to p before this point is kept.
            p = NrbfPrimitive::DateTime(t.get<int64_t>(), kind);
            break;
        }
    }
    return p;
}

NrbfValue ValueFrom(const Json& j, const std::string& path) {
    if (j.is_null()) return NrbfValue::Null();
    if (!j.is_object() || j.empty()) Bad(path, "expected null, {\"ref\": id} or {\"<Primitive>\": value}");
    // Tested before the one-key rule because a dumped reference can have a second key, as in
    // {"ref": 5, "shared": true}. The target is not looked up, so a reference may name an object
    // that comes later in the list.
    if (j.contains("ref")) return NrbfValue::Ref(Id(j["ref"], path + ".ref"));
    if (j.size() != 1) Bad(path, "a primitive value has exactly one key");
    auto it = j.begin();
    T type = PrimitiveByName(it.key(), path);
    return NrbfValue::Of(PrimitiveFrom(type, it.value(), path + "." + it.key()));
}

}  // namespace

Json NrbfToJson(const NrbfGraph& graph) {
    return Dumper(graph).Run();
}

NrbfGraph NrbfFromJson(const Json& json) {
    NrbfGraph g;
    g.rootId = Id(Field(json, "root", "$"), "$.root");
    // Libraries may be left out. Reading a missing key with [] on a const Json is not allowed, so
    // each optional key is guarded by contains first; the lookup of "root" has already shown that
    // json is an object.
    if (json.contains("libraries")) {
        const Json& libs = json["libraries"];
        if (!libs.is_array()) Bad("$.libraries", "expected an array");
        for (size_t i = 0; i < libs.size(); ++i) {
            std::string path = "$.libraries[" + std::to_string(i) + "]";
            std::string name = Text(Field(libs[i], "name", path), path + ".name");
            // The map is keyed by name, so emplace reports a repeated name even when its id
            // differs.
            if (!g.libraryIds.emplace(name, Id(Field(libs[i], "id", path), path + ".id")).second) {
                Bad(path, "library listed twice");
            }
        }
    }
    const Json& objects = Field(json, "objects", "$");
    if (!objects.is_array()) Bad("$.objects", "expected an array");
    // Class records with the same metadata share one description.
    std::vector<std::shared_ptr<const NrbfClassInfo>> infos;
    for (size_t i = 0; i < objects.size(); ++i) {
        std::string path = "$.objects[" + std::to_string(i) + "]";
        const Json& o = objects[i];
        int32_t id = Id(Field(o, "id", path), path + ".id");
        std::string kind = Text(Field(o, "kind", path), path + ".kind");
        NrbfObject obj;
        // Optional for every kind of object; without it the flag keeps the default of NrbfObject.
        if (o.contains("inline")) {
            if (!o["inline"].is_boolean()) Bad(path + ".inline", "expected true or false");
            obj.inlined = o["inline"].get<bool>();
        }
        if (kind == "string") {
            std::string value = Text(Field(o, "value", path), path + ".value");
            if (!IsValidUtf8(value)) Bad(path + ".value", "not valid UTF-8");
            obj.body = NrbfString{std::move(value)};
        } else if (kind == "class") {
            NrbfClassInfo info;
            info.name = Text(Field(o, "type", path), path + ".type");
            if (o.contains("library")) {
                info.library = Text(o["library"], path + ".library");
                if (info.library.empty()) Bad(path + ".library", "empty library name");
            }
            const Json& members = Field(o, "members", path);
            if (!members.is_array()) Bad(path + ".members", "expected an array");
            std::vector<NrbfValue> values;
            // Each round adds one name, one type and one value, which keeps the three lists
            // equally long, as Dumper needs when it pairs them by index.
            for (size_t m = 0; m < members.size(); ++m) {
                std::string mp = path + ".members[" + std::to_string(m) + "]";
                info.memberNames.push_back(Text(Field(members[m], "name", mp), mp + ".name"));
                info.memberTypes.push_back(TypeFrom(Field(members[m], "type", mp), mp + ".type"));
                values.push_back(ValueFrom(Field(members[m], "value", mp), mp + ".value"));
            }
            std::shared_ptr<const NrbfClassInfo> shared;
            // A description is stored only when no equal one is known, so at most one entry can
            // match. The search must come before the move below, which empties info.
            for (auto& known : infos)
                if (*known == info) shared = known;
            if (!shared) {
                shared = std::make_shared<const NrbfClassInfo>(std::move(info));
                infos.push_back(shared);
            }
            obj.body = NrbfClass{shared, std::move(values)};
        } else if (kind == "array") {
            NrbfArray a;
            a.elementType = TypeFrom(Field(o, "elementType", path), path + ".elementType");
            const Json& elements = Field(o, "elements", path);
            if (!elements.is_array()) Bad(path + ".elements", "expected an array");
            for (size_t e = 0; e < elements.size(); ++e) {
                a.elements.push_back(ValueFrom(elements[e], path + ".elements[" + std::to_string(e) + "]"));
            }
            obj.body = std::move(a);
        } else {
            Bad(path + ".kind", "unknown kind \"" + kind + "\"");
        }
        // Insert refuses an id that is already taken, so of two objects with the same id the
        // second is reported rather than replacing the first.
        if (!g.objects.Insert(id, std::move(obj))) Bad(path + ".id", "duplicate id " + std::to_string(id));
    }
    return g;
}

// Both commands of the nrbf tool read their input through here, so a binary stream and a JSON file
// are given the same size limit.
std::vector<uint8_t> ReadInput(const std::string& path) {
    return FileSystem::ReadAllBytes(path, kMaxInputBytes);
}

}  // namespace Engine::Tools
