// An NrbfGraph to boxed values.
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/int_set_type.h"
#include "engine/core/list_ops.h"
#include "engine/core/text/format.h"
#include "engine/core/type.h"
#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/boxed_array.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/on_deserializing.h"
#include "engine/serialization/typed_codec.h"

namespace Engine::TypedCodec {
namespace {

constexpr const char* kUnknownType = "Unable to load type {0} required for deserialization.";
constexpr const char* kRefused = "Type '{0}' may not be created from a save stream.";
constexpr const char* kWrongMember = "Member '{0}' of '{1}' cannot take a value of type '{2}'.";
constexpr int kMaxNesting = 4 * NrbfReader::kMaxDepth;

const Type* PrimitiveType(NrbfPrimitiveType kind) {
    using P = NrbfPrimitiveType;
    switch (kind) {
        case P::Boolean:
            return Builtin::Boolean();
        case P::Byte:
            return Builtin::Byte();
        case P::SByte:
            return Builtin::SByte();
        case P::Int16:
            return Builtin::Int16();
        case P::UInt16:
            return Builtin::UInt16();
        case P::Int32:
            return Builtin::Int32();
        case P::UInt32:
            return Builtin::UInt32();
        case P::Int64:
            return Builtin::Int64();
        case P::UInt64:
            return Builtin::UInt64();
        case P::Single:
            return Builtin::Single();
        case P::Double:
            return Builtin::Double();
        case P::DateTime:
            return TypeOf<DateTime>();
        case P::TimeSpan:
            return TypeOf<TimeSpan>();
        default:
            break;
    }
    throw SerializationException(std::string("Arrays of ") + NrbfPrimitiveName(kind) + " are not supported.");
}

bool IsIntegerKind(NrbfPrimitiveType k) {
    using P = NrbfPrimitiveType;
    return k == P::Byte || k == P::SByte || k == P::Int16 || k == P::UInt16 || k == P::Int32 ||
           k == P::UInt32 || k == P::Int64 || k == P::UInt64;
}

std::string TypeText(const Boxed& v) {
    return v.IsNull() ? "null" : v.GetType()->FullName();
}

class Reader {
public:
    Reader(const BinaryFormatter& formatter, const NrbfGraph& graph) : _formatter(formatter), _graph(graph) {
        _done.reserve(graph.objects.size());
    }

    Boxed Run() { return Object(_graph.rootId); }

private:
    Boxed Value(const NrbfValue& v) {
        switch (v.kind) {
            case NrbfValue::Kind::Null:
                return {};
            case NrbfValue::Kind::Primitive:
                return FromPrimitive(v.primitive);
            case NrbfValue::Kind::Reference:
                return Object(v.id);
        }
        return {};
    }

    Boxed Object(int32_t id) {
        auto it = _done.find(id);
        if (it != _done.end()) {
            // Objects are built from their members, so one that refers back to itself cannot be.
            if (_building.count(id))
                throw SerializationException("The stream's objects refer to each other in a cycle (object " +
                                             std::to_string(id) + ").");
            return it->second;
        }
        if (++_depth > kMaxNesting)
            throw SerializationException("The stream's objects are nested too deeply.");
        const NrbfObject& o = _graph.At(id);
        Boxed out;
        if (const NrbfString* s = o.AsString()) {
            out = Boxed::From(s->value);
            _done.emplace(id, out);
        } else {
            _building.insert(id);
            out = o.AsArray() ? ReadArray(*o.AsArray(), id) : ReadClass(*o.AsClass(), id);
            _building.erase(id);
        }
        --_depth;
        return out;
    }

    // ---- types ----

    const Type* Bind(const std::string& library, const std::string& name) {
        const std::string& lib = library.empty() ? std::string(kMscorlib) : library;
        auto key = std::make_pair(lib, name);
        auto it = _bound.find(key);
        if (it != _bound.end()) return it->second;
        const Type* t = nullptr;
        if (IBinder* binder = _formatter.Binder()) t = binder->BindToType(lib, name);
        if (!t) t = ResolveType(library, name, _touched);
        _bound.emplace(std::move(key), t);
        return t;
    }

    const Type* BindOrThrow(const std::string& library, const std::string& name) {
        const Type* t = Bind(library, name);
        if (!t) throw SerializationException(Format(kUnknownType, name));
        return t;
    }

    // A class record's type, once per metadata record; the binder also sees every class named in
    // the member types.
    const Type* ClassType(const std::shared_ptr<const NrbfClassInfo>& info) {
        auto it = _byInfo.find(info.get());
        if (it != _byInfo.end()) return it->second;
        const Type* t = BindOrThrow(info->library, info->name);
        for (const NrbfMemberType& m : info->memberTypes)
            if (m.binaryType == NrbfBinaryType::Class) (void)Bind(m.library, m.className);
        _byInfo.emplace(info.get(), t);
        return t;
    }

    const Type* ElementType(const NrbfMemberType& m) {
        switch (m.binaryType) {
            case NrbfBinaryType::Primitive:
                return PrimitiveType(m.primitive);
            case NrbfBinaryType::String:
                return Builtin::String();
            case NrbfBinaryType::Object:
                return Builtin::Object();
            case NrbfBinaryType::ObjectArray:
                return BoxedArray::TypeFor(Builtin::Object());
            case NrbfBinaryType::StringArray:
                return BoxedArray::TypeFor(Builtin::String());
            case NrbfBinaryType::PrimitiveArray:
                return BoxedArray::TypeFor(PrimitiveType(m.primitive));
            case NrbfBinaryType::SystemClass:
                return BindOrThrow({}, m.className);
            case NrbfBinaryType::Class:
                return BindOrThrow(m.library, m.className);
        }
        return Builtin::Object();
    }

    // ---- arrays ----

    Boxed ReadArray(const NrbfArray& a, int32_t id) {
        const Type* element = ElementType(a.elementType);
        if (element == Builtin::Byte()) {
            Boxed bytes = Builtin::ByteArray()->CreateInstance();
            auto& out = *static_cast<std::vector<std::uint8_t>*>(bytes.Pointer());
            out.reserve(a.elements.size());
            for (const NrbfValue& e : a.elements) out.push_back(static_cast<std::uint8_t>(e.primitive.bits));
            _done.emplace(id, bytes);
            return bytes;
        }
        Boxed box = BoxedArray::Make(element, {});
        _done.emplace(id, box);
        auto& out = *static_cast<std::vector<Boxed>*>(box.Pointer());
        out.reserve(a.elements.size());
        for (const NrbfValue& e : a.elements) {
            Boxed v = Value(e);
            if (!BoxedArray::Accepts(element, v))
                throw SerializationException("An element of type '" + TypeText(v) +
                                             "' cannot be stored in an array of '" + element->FullName() +
                                             "'.");
            out.push_back(std::move(v));
        }
        return box;
    }

    // The raw array a member refers to, or nullptr for null.
    const NrbfArray* MemberArray(const NrbfClass& c, const char* ours, const char* theirs,
                                 const Type* owner) {
        const NrbfValue* v = c.Find(ours);
        if (!v) v = c.Find(theirs);
        if (!v || v->IsNull()) return nullptr;
        const NrbfArray* a = v->IsReference() ? _graph.At(v->id).AsArray() : nullptr;
        if (!a) throw SerializationException("The elements of '" + owner->FullName() + "' are not an array.");
        return a;
    }

    // ---- classes ----

    Boxed ReadClass(const NrbfClass& c, int32_t id) {
        const NrbfClassInfo& info = *c.info;
        const Type* t = ClassType(c.info);

        if (const ISurrogate* surrogate = _formatter.SurrogateFor(t)) {
            SerializationInfo members(t);
            for (std::size_t i = 0; i < info.memberNames.size(); ++i)
                members.AddValue(info.memberNames[i], Value(c.values[i]));
            Boxed out = surrogate->SetObjectData(members);
            _done.emplace(id, out);
            return out;
        }
        if (!t->IsSaveRecord()) throw SerializationException(Format(kRefused, t->FullName()));

        if (t->IsEnum()) return Remember(id, ReadEnum(c, t));
        if (IsIntSet(t)) return Remember(id, ReadIntSet(c, t));
        if (IsList(t)) return ReadList(c, t, id);
        if (PrimitiveKind(t)) {
            const NrbfValue* v = c.Find(kBoxedValue);
            Boxed out = v ? Value(*v) : Boxed();
            if (out.GetType() != t)
                throw SerializationException("A boxed '" + t->FullName() + "' holds no value of its type.");
            return Remember(id, out);
        }
        if (t->IsAbstract() || !t->CanCreateInstance())
            throw SerializationException("Type '" + t->FullName() +
                                         "' cannot be created from a save stream.");

        Boxed box = t->CreateZeroed();
        _done.emplace(id, box);
        RunHooks(t, box);
        Instance target(box);
        const std::vector<const FieldInfo*>& fields = Fields(c.info.get(), t);
        for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
            if (const FieldInfo* f = fields[i]) Assign(t, f, target, info.memberNames[i], Value(c.values[i]));
        }
        return box;
    }

    // The field of each member of a metadata record (null when the type has none of that name),
    // looked up once per record rather than once per object.
    const std::vector<const FieldInfo*>& Fields(const NrbfClassInfo* info, const Type* t) {
        auto [it, added] = _fields.try_emplace(info);
        if (added) {
            it->second.reserve(info->memberNames.size());
            for (const std::string& name : info->memberNames) it->second.push_back(t->FindField(name));
        }
        return it->second;
    }

    Boxed Remember(int32_t id, Boxed box) {
        _done.emplace(id, box);
        return box;
    }

    Boxed ReadEnum(const NrbfClass& c, const Type* t) {
        const NrbfValue* v = c.Find(kEnumValue);
        if (!v || !v->IsPrimitive() || !IsIntegerKind(v->primitive.type))
            throw SerializationException("The enumeration value of '" + t->FullName() + "' is missing.");
        const Type* u = t->EnumUnderlying();
        const bool isUnsigned = u == Builtin::Byte() || u == Builtin::UInt16() || u == Builtin::UInt32() ||
                                u == Builtin::UInt64();
        int64_t value = v->primitive.AsInt64();
        if (isUnsigned) return Boxed::Make(t, static_cast<std::uint64_t>(value));
        return Boxed::Make(t, value);
    }

    Boxed ReadIntSet(const NrbfClass& c, const Type* t) {
        IntSet set;
        if (const NrbfArray* a = MemberArray(c, kSetElements, "Elements", t)) {
            for (const NrbfValue& e : a->elements) {
                if (!e.IsPrimitive() || e.primitive.type != NrbfPrimitiveType::Int32)
                    throw SerializationException("An element of '" + t->FullName() + "' is not an Int32.");
                set.Add(static_cast<int32_t>(e.primitive.AsInt64()));
            }
        }
        return Boxed::From(set);
    }

    Boxed ReadList(const NrbfClass& c, const Type* t, int32_t id) {
        const ListOps* ops = ListOps::For(t);
        if (!ops) throw SerializationException("No element access for '" + t->FullName() + "'.");
        Boxed box = t->CreateInstance();
        _done.emplace(id, box);
        const NrbfArray* items = MemberArray(c, kListItems, "_items", t);
        const std::size_t available = items ? items->elements.size() : 0;
        std::size_t size = available;
        const NrbfValue* sizeValue = c.Find(kListSize);
        if (!sizeValue) sizeValue = c.Find("_size");
        if (sizeValue) {
            if (!sizeValue->IsPrimitive() || !IsIntegerKind(sizeValue->primitive.type))
                throw SerializationException("The size of '" + t->FullName() + "' is not an integer.");
            int64_t n = sizeValue->primitive.AsInt64();
            if (n < 0 || static_cast<uint64_t>(n) > available)
                throw SerializationException("The size of '" + t->FullName() + "' is outside its items.");
            size = static_cast<std::size_t>(n);
        }
        for (std::size_t i = 0; i < size; ++i) {
            Boxed v = Value(items->elements[i]);
            try {
                ops->add(box.Pointer(), v);
            } catch (const InvalidCastException&) {
                throw SerializationException("An element of type '" + TypeText(v) +
                                             "' cannot be stored in '" + t->FullName() + "'.");
            } catch (const NullReferenceException&) {
                throw SerializationException("A null element cannot be stored in '" + t->FullName() + "'.");
            }
        }
        return box;
    }

    // Hooks run base first; an overriding declaration stands for its base's.
    void RunHooks(const Type* t, const Boxed& box) {
        std::vector<const std::string*> done;
        for (const MethodInfo* m : t->Methods()) {
            if (!m->Attribute<OnDeserializing>() || m->IsStatic() || m->ParameterCount() != 0) continue;
            bool seen = false;
            for (const std::string* n : done) seen = seen || *n == m->Name();
            if (seen) continue;
            done.push_back(&m->Name());
            t->FindMethod(m->Name(), nullptr)->Invoke(Instance(box));
        }
    }

    void Assign(const Type* owner, const FieldInfo* f, const Instance& target, const std::string& name,
                Boxed v) {
        const Type* ft = f->FieldType();
        // An array written for a list field (the other implementation's arrays) fills the list.
        if (IsList(ft) && BoxedArray::IsArray(v)) v = ArrayToList(ft, v);
        try {
            f->Set(target, v);
        } catch (const NullReferenceException&) {
            if (!ft->IsRecord())
                throw SerializationException(Format(kWrongMember, name, owner->FullName(), "null"));
            f->SetZero(target);  // a record held by value has no null
        } catch (const InvalidCastException&) {
            throw SerializationException(Format(kWrongMember, name, owner->FullName(), TypeText(v)));
        } catch (const ArgumentException&) {
            throw SerializationException(Format(kWrongMember, name, owner->FullName(), TypeText(v)));
        }
    }

    Boxed ArrayToList(const Type* listType, const Boxed& array) {
        const ListOps* ops = ListOps::For(listType);
        if (!ops || BoxedArray::ElementType(array.GetType()) != ops->elementType) return array;
        Boxed list = listType->CreateInstance();
        for (const Boxed& e : BoxedArray::Elements(array)) {
            try {
                ops->add(list.Pointer(), e);
            } catch (const NullReferenceException&) {
                throw SerializationException("A null element cannot be stored in '" + listType->FullName() +
                                             "'.");
            }
        }
        return list;
    }

    const BinaryFormatter& _formatter;
    const NrbfGraph& _graph;
    int _depth = 0;
    bool _touched = false;
    std::unordered_map<int32_t, Boxed> _done;
    std::unordered_set<int32_t> _building;
    std::map<std::pair<std::string, std::string>, const Type*> _bound;
    std::unordered_map<const NrbfClassInfo*, const Type*> _byInfo;
    std::unordered_map<const NrbfClassInfo*, std::vector<const FieldInfo*>> _fields;
};

}  // namespace

Boxed ReadGraph(const BinaryFormatter& formatter, const NrbfGraph& graph) {
    return Reader(formatter, graph).Run();
}

}  // namespace Engine::TypedCodec
