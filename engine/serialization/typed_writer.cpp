// Boxed values to an NrbfGraph.
#include <unordered_map>
#include <unordered_set>

#include "engine/core/int_set_type.h"
#include "engine/core/list_ops.h"
#include "engine/core/text/format.h"
#include "engine/core/type.h"
#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/boxed_array.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/typed_codec.h"

namespace Engine::TypedCodec {
namespace {

constexpr const char* kNotSerializable = "Type '{0}' in Assembly '{1}' is not marked as serializable.";
// Past this the reader's caps refuse the stream anyway; stopping here keeps the stack small.
constexpr int kMaxNesting = 4 * NrbfReader::kMaxDepth;

// PrimitiveKind also yields a kind for enums. They are excluded here because a boxed enum has to
// keep its type and is written as a record with kEnumValue.
bool IsPlainPrimitive(const Type* t) {
    return !t->IsEnum() && PrimitiveKind(t).has_value();
}

// An empty library text selects the SystemClass form, which carries no library. The suffix turns
// the name into that of an array, so "Game.Unit" with "[]" becomes "Game.Unit[]".
NrbfMemberType ClassType(const Type* t, const std::string& suffix = {}) {
    std::string lib = LibraryText(t);
    if (lib.empty()) return NrbfMemberType::SystemClass(t->FullName() + suffix);
    return NrbfMemberType::Class(t->FullName() + suffix, std::move(lib));
}

// Declared type of a member holding an array of t.
NrbfMemberType ArrayMemberType(const Type* t) {
    // Describes the array as a whole, where ElementMemberType describes one slot in it: for Int32
    // this gives PrimitiveArray and the other gives Primitive. A list record needs both, one for
    // its items member and one for the items array.
    if (IsPlainPrimitive(t)) return NrbfMemberType::PrimitiveArray(*PrimitiveKind(t));
    if (t == Builtin::String()) return NrbfMemberType::StringArray();
    if (t == Builtin::Object()) return NrbfMemberType::ObjectArray();
    return ClassType(t, "[]");
}

// Declared type of the elements of an array of t (an array of arrays is a jagged array).
NrbfMemberType ElementMemberType(const Type* t) {
    if (IsPlainPrimitive(t)) return NrbfMemberType::Primitive(*PrimitiveKind(t));
    if (t == Builtin::String()) return NrbfMemberType::String();
    if (t == Builtin::Object()) return NrbfMemberType::Object();
    if (t == Builtin::ByteArray()) return NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Byte);
    if (const Type* element = BoxedArray::ElementType(t)) return ArrayMemberType(element);
    return ClassType(t);
}

NrbfMemberType FieldMemberType(const Type* t) {
    // PrimitiveKind is used without the enum exclusion, so an enum field is declared as a
    // primitive and its number sits directly in the record. Enum elements of arrays and lists go
    // through ElementMemberType instead and become records of their own.
    if (auto kind = PrimitiveKind(t)) return NrbfMemberType::Primitive(*kind);
    if (t == Builtin::String()) return NrbfMemberType::String();
    if (t == Builtin::ByteArray()) return NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Byte);
    if (const Type* element = BoxedArray::ElementType(t)) return ArrayMemberType(element);
    // These types do not settle what the value will be, or allow null where a primitive slot would
    // throw. An Object slot takes null, a primitive in place or a reference.
    if (t == Builtin::Object() || IsNullable(t) || t->IsInterface() || t->IsEngineObject())
        return NrbfMemberType::Object();
    return ClassType(t);
}

// Declared type of a surrogate's member, from its value.
NrbfMemberType ValueMemberType(const Boxed& v) {
    // Only the value is known here, not a declared type. Null and everything other than plain
    // primitives and strings is declared as Object.
    if (v.IsNull()) return NrbfMemberType::Object();
    if (IsPlainPrimitive(v.GetType())) return NrbfMemberType::Primitive(*PrimitiveKind(v.GetType()));
    if (v.GetType() == Builtin::String()) return NrbfMemberType::String();
    return NrbfMemberType::Object();
}

class Writer {
public:
    explicit Writer(const BinaryFormatter& formatter) : _formatter(formatter) {}

    NrbfGraph Run(const Boxed& root) {
        const Type* t = root.GetType();
        // A root has to be an object with an id, while Value would put a primitive in place
        // without one. The wrapper gives it an id, and the reader's Primitive build takes it off
        // again.
        if (IsPlainPrimitive(t)) {
            // A boxed primitive as the root: the platform's record of its type with "m_value".
            auto kind = *PrimitiveKind(t);
            auto info = std::make_shared<NrbfClassInfo>(NrbfClassInfo{
                t->FullName(), LibraryText(t), {kBoxedValue}, {NrbfMemberType::Primitive(kind)}});
            int32_t id = NewId();
            _graph.objects[id] =
                NrbfObject{NrbfClass{std::move(info), {NrbfValue::Of(ToPrimitive(root, kind))}}, false};
            _graph.rootId = id;
        } else {
            _graph.rootId = Object(root, false);
        }
        // The graph is moved out, so a Writer is good for a single Run.
        return std::move(_graph);
    }

private:
    int32_t NewId() { return _next++; }

    // Each call makes a new object, even for text already written: two fields holding "a" get two
    // ids.
    int32_t String(std::string text) {
        int32_t id = NewId();
        _graph.objects.Insert(id, NrbfObject{NrbfString{std::move(text)}, false});
        return id;
    }

    // An Object slot: primitives boxed in place, everything else by reference.
    NrbfValue Value(const Boxed& v) {
        if (v.IsNull()) return NrbfValue::Null();
        const Type* t = v.GetType();
        if (IsPlainPrimitive(t)) return NrbfValue::Of(ToPrimitive(v, *PrimitiveKind(t)));
        if (t == Builtin::String()) return NrbfValue::Ref(String(v.Text()));
        return NrbfValue::Ref(Object(v, false));
    }

    // A slot of a declared member or element type.
    NrbfValue Slot(const Boxed& v, const NrbfMemberType& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive: {
                if (v.IsNull())
                    throw SerializationException("A null cannot be written as a primitive member.");
                // The kinds must be equal, with no widening: an Int16 value in an Int32 slot
                // throws. An enum value passes when its kind is the declared one.
                auto kind = PrimitiveKind(v.GetType());
                if (!kind || *kind != type.primitive)
                    throw SerializationException("A value of type '" + v.GetType()->FullName() +
                                                 "' cannot be written as " +
                                                 NrbfPrimitiveName(type.primitive) + ".");
                return NrbfValue::Of(ToPrimitive(v, *kind));
            }
            case NrbfBinaryType::String:
                if (v.IsNull()) return NrbfValue::Null();
                if (v.GetType() != Builtin::String())
                    throw SerializationException("A value of type '" + v.GetType()->FullName() +
                                                 "' cannot be written as text.");
                return NrbfValue::Ref(String(v.Text()));
            case NrbfBinaryType::Class:
            case NrbfBinaryType::SystemClass:
                // Value-type records sit in place where their declared type is known.
                if (!v.IsNull() && !IsPlainPrimitive(v.GetType()) && v.GetType() != Builtin::String())
                    return NrbfValue::Ref(Object(v, v.GetType()->IsValueType()));
                return Value(v);
            default:
                // Slots declared as Object or as an array do not compare the value with the
                // declaration; null becomes a null value here.
                return Value(v);
        }
    }

    int32_t Object(const Boxed& v, bool inlined) {
        const Type* t = v.GetType();
        if (t == Builtin::String()) return String(v.Text());
        // Only reference types are tracked by address. A value type is written anew at each place
        // that holds it, as it has no identity to preserve.
        const bool shared = !t->IsValueType() && v.Pointer();
        if (shared) {
            auto it = _ids.find(v.Pointer());
            // A known id that is no longer open belongs to a finished object and is simply reused.
            // If record 1 holds object 2 twice, both slots refer to 2; if 2 refers back to 1, then
            // 1 is still open and the write is refused.
            if (it != _ids.end()) {
                // Streams are read back only when acyclic; refuse now rather than write an unreadable file.
                if (_open.count(it->second))
                    throw SerializationException("The object graph has a cycle through '" + t->FullName() +
                                                 "'.");
                return it->second;
            }
        }
        if (++_depth > kMaxNesting)
            throw SerializationException("The object graph is nested too deeply to be saved.");
        // The id is drawn and recorded before Body runs, since a nested reference back to this
        // object can only be noticed if its address is already known.
        int32_t id = NewId();
        if (shared) {
            _ids.emplace(v.Pointer(), id);
            _alive.push_back(v);  // keeps the address from being reused by a later temporary
            _open.insert(id);
        }
        // Body inserts the objects it refers to before this one goes in, so a parent with id 1 is
        // inserted after its child with id 2.
        _graph.objects.Insert(id, NrbfObject{Body(v, t), inlined});
        _open.erase(id);
        --_depth;
        return id;
    }

    decltype(NrbfObject::body) Body(const Boxed& v, const Type* t) {
        // Surrogates come first, as in the reader's FillPlan, so a type with a surrogate is
        // handled by it on both sides even if it is also an enum, a list or a record.
        if (const ISurrogate* surrogate = _formatter.SurrogateFor(t)) {
            SerializationInfo info(t);
            surrogate->GetObjectData(v, info);
            // The surrogate may name another type to be stored. That name goes into the stream, so
            // the reader binds it and looks for a surrogate under that type.
            const Type* as = info.ObjectType() ? info.ObjectType() : t;
            // This metadata is built afresh and not put in _meta, because the members and their
            // types depend on the value: a member that is null in one object is declared Object,
            // yet may be Int32 in the next.
            auto meta = std::make_shared<NrbfClassInfo>();
            meta->name = as->FullName();
            meta->library = LibraryText(as);
            NrbfClass c;
            for (const auto& m : info.Members()) {
                meta->memberNames.push_back(m.name);
                meta->memberTypes.push_back(ValueMemberType(m.value));
                c.values.push_back(Slot(m.value, meta->memberTypes.back()));
            }
            c.info = std::move(meta);
            return c;
        }
        if (t->IsEnum()) {
            auto kind = *PrimitiveKind(t);
            return NrbfClass{Meta(t, {kEnumValue}, {NrbfMemberType::Primitive(kind)}),
                             {NrbfValue::Of(ToPrimitive(v, kind))}};
        }
        if (IsIntSet(t)) {
            const auto& set = *static_cast<const IntSet*>(v.Pointer());
            NrbfArray elements{NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), {}};
            for (int32_t item : set) elements.elements.push_back(NrbfValue::Of(NrbfPrimitive::Int32(item)));
            // The elements form an array object of their own, and the set's record holds only a
            // reference to it.
            int32_t arrayId = NewId();
            _graph.objects[arrayId] = NrbfObject{std::move(elements), false};
            return NrbfClass{
                Meta(t, {kSetElements}, {NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32)}),
                {NrbfValue::Ref(arrayId)}};
        }
        if (t == Builtin::ByteArray()) {
            const auto& bytes = *static_cast<const std::vector<std::uint8_t>*>(v.Pointer());
            NrbfArray a{NrbfMemberType::Primitive(NrbfPrimitiveType::Byte), {}};
            a.elements.reserve(bytes.size());
            for (std::uint8_t b : bytes) a.elements.push_back(NrbfValue::Of(NrbfPrimitive::Byte(b)));
            return a;
        }
        if (IsList(t)) {
            const ListOps* ops = ListOps::For(t);
            if (!ops || !v.Pointer())
                throw SerializationException("No element access for '" + t->FullName() + "'.");
            const std::size_t count = ops->count(v.Pointer());
            NrbfArray items{ElementMemberType(ops->elementType), {}};
            items.elements.reserve(count);
            // The id is taken before the elements are written, so it is lower than the ids they
            // draw. The array itself is stored after the loop, once its elements are complete.
            int32_t itemsId = NewId();
            for (std::size_t i = 0; i < count; ++i)
                items.elements.push_back(Slot(ops->get(v.Pointer(), i), items.elementType));
            _graph.objects[itemsId] = NrbfObject{std::move(items), false};
            return NrbfClass{
                Meta(
                    t, {kListItems, kListSize},
                    {ArrayMemberType(ops->elementType), NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)}),
                {NrbfValue::Ref(itemsId), NrbfValue::Of(NrbfPrimitive::Int32(static_cast<int32_t>(count)))}};
        }
        if (const Type* element = BoxedArray::ElementType(t)) {
            const auto& elements = BoxedArray::Elements(v);
            NrbfArray a{ElementMemberType(element), {}};
            a.elements.reserve(elements.size());
            for (const Boxed& e : elements) a.elements.push_back(Slot(e, a.elementType));
            return a;
        }
        // Whatever no earlier branch has handled must be a save record with storage behind it;
        // engine objects are refused even if they are marked.
        if (t->IsEngineObject() || !t->IsSaveRecord() || !v.Pointer())
            throw SerializationException(Format(kNotSerializable, t->FullName(), t->Module()));
        NrbfClass c{RecordMeta(t), {}};
        Instance target(v);
        const auto& fields = t->Fields();
        // Values follow the order of t->Fields(), the same order RecordMeta uses for names and
        // types, so index i means one field in all three.
        c.values.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            c.values.push_back(Slot(fields[i]->Get(target), c.info->memberTypes[i]));
        return c;
    }

    std::shared_ptr<const NrbfClassInfo> Meta(const Type* t, std::vector<std::string> names,
                                              std::vector<NrbfMemberType> types) {
        // On a hit the names and types passed in are ignored, so callers must give the same ones
        // for a type each time. Objects of one type then share a single NrbfClassInfo.
        auto it = _meta.find(t);
        if (it != _meta.end()) return it->second;
        auto info = std::make_shared<const NrbfClassInfo>(
            NrbfClassInfo{t->FullName(), LibraryText(t), std::move(names), std::move(types)});
        _meta.emplace(t, info);
        return info;
    }

    std::shared_ptr<const NrbfClassInfo> RecordMeta(const Type* t) {
        // Looking in the cache first avoids rebuilding the name and type lists for each record of
        // a type already seen.
        auto it = _meta.find(t);
        if (it != _meta.end()) return it->second;
        std::vector<std::string> names;
        std::vector<NrbfMemberType> types;
        for (const FieldInfo* f : t->Fields()) {
            names.push_back(f->Name());
            types.push_back(FieldMemberType(f->FieldType()));
        }
        return Meta(t, std::move(names), std::move(types));
    }

    const BinaryFormatter& _formatter;
    NrbfGraph _graph;
    int32_t _next = 1;
    int _depth = 0;
    // Keyed by address, which identifies an object only while it is alive; _alive holds a Boxed
    // for each entry for that reason.
    std::unordered_map<const void*, int32_t> _ids;
    std::vector<Boxed> _alive;
    std::unordered_set<int32_t> _open;  // shared objects being written
    std::unordered_map<const Type*, std::shared_ptr<const NrbfClassInfo>> _meta;
};

}  // namespace

NrbfGraph WriteGraph(const BinaryFormatter& formatter, const Boxed& root) {
    return Writer(formatter).Run(root);
}

}  // namespace Engine::TypedCodec
