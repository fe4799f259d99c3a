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
// The limit counts Object calls that are active at the same time, so it bounds the length of a
// reference chain and not the number of objects. A list of a thousand strings stays shallow, while
// each record held by another record adds a level.
constexpr int kMaxNesting = 4 * NrbfReader::kMaxDepth;

// Gives ElementType the runtime type for a primitive element. A kind outside the list throws, so
// no null type reaches ReadArray from here.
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

// ReadEnum and ReadList ask this before they call AsInt64, so a Boolean, Double, DateTime or
// similar value in those places is refused and not read as a number.
bool IsIntegerKind(NrbfPrimitiveType k) {
    using P = NrbfPrimitiveType;
    return k == P::Byte || k == P::SByte || k == P::Int16 || k == P::UInt16 || k == P::Int32 ||
           k == P::UInt32 || k == P::Int64 || k == P::UInt64;
}

std::string TypeText(const Boxed& v) {
    return v.IsNull() ? "null" : v.GetType()->FullName();
}

// Per object of the graph, by its index in the graph's table: the value built for it, and whether
// it is being built.
class BuiltObjects {
public:
    // The three vectors share one index and get their full length here. They do not grow later, so
    // a pointer from Find stays valid while further objects are built.
    explicit BuiltObjects(size_t count) : _boxes(count), _done(count, false), _building(count, false) {}

    // The first value given for an object stays.
    void emplace(size_t slot, const Boxed& box) {
        if (_done[slot]) return;
        _boxes[slot] = box;
        _done[slot] = true;
    }
    const Boxed* Find(size_t slot) const { return _done[slot] ? &_boxes[slot] : nullptr; }
    // A slot can be done and building at once, because arrays, lists and records register their
    // box before their contents are read. Object takes that combination as the sign of a cycle.
    void SetBuilding(size_t slot, bool building) { _building[slot] = building; }
    bool IsBuilding(size_t slot) const { return _building[slot]; }

private:
    std::vector<Boxed> _boxes;
    std::vector<bool> _done;
    std::vector<bool> _building;
};

class Reader {
public:
    // Both arguments are kept by reference and must outlive the Reader.
    Reader(const BinaryFormatter& formatter, const NrbfGraph& graph)
        : _formatter(formatter), _graph(graph), _done(graph.objects.size()) {}

    Boxed Run() { return Object(_graph.rootId); }

private:
    // Null and primitive values are settled on the spot. A reference goes to Object, which comes
    // back here for the members, and this mutual recursion builds the graph depth first.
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

    // Builds an object on the first request and hands out the registered value after that. If two
    // members refer to id 5, the second finds the slot done and no longer building, so the object
    // is built once.
    Boxed Object(int32_t id) {
        const int64_t index = _graph.objects.IndexOf(id);
        if (index < 0) (void)_graph.At(id);  // throws, naming the id
        const size_t slot = static_cast<size_t>(index);
        // The lookup precedes the depth count, so a reference to a finished object costs no level.
        // A surrogate's value is registered only when complete, so a cycle made of surrogates
        // alone is not recognised here and ends at the depth limit.
        if (const Boxed* done = _done.Find(slot)) {
            // Objects are built from their members, so one that refers back to itself cannot be.
            if (_done.IsBuilding(slot))
                throw SerializationException("The stream's objects refer to each other in a cycle (object " +
                                             std::to_string(id) + ").");
            return *done;
        }
        if (++_depth > kMaxNesting)
            throw SerializationException("The stream's objects are nested too deeply.");
        const NrbfObject& o = _graph.objects.EntryAt(slot).second;
        Boxed out;
        if (const NrbfString* s = o.AsString()) {
            out = Boxed::From(s->value);
            _done.emplace(slot, out);
        } else {
            // The flag is cleared on normal return only. After a throw, the flag and _depth keep
            // their values, which has no effect because ReadGraph drops the Reader along with the
            // exception.
            _done.SetBuilding(slot, true);
            out = o.AsArray() ? ReadArray(*o.AsArray(), slot) : ReadClass(*o.AsClass(), slot);
            _done.SetBuilding(slot, false);
        }
        --_depth;
        return out;
    }

    // ---- types ----

    const Type* Bind(const std::string& library, const std::string& name) {
        // An empty library becomes kMscorlib for the cache key and the binder, so both spellings
        // share one entry. ResolveType below still gets the library as the stream gave it.
        const std::string& lib = library.empty() ? std::string(kMscorlib) : library;
        auto key = std::make_pair(lib, name);
        auto it = _bound.find(key);
        if (it != _bound.end()) return it->second;
        const Type* t = nullptr;
        // The binder has the first say; ResolveType is used when there is no binder or it returns
        // null. A null result is cached as well, so a name that cannot be resolved is looked up
        // only once.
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

    // What a class record becomes, worked out once per metadata record: its type (the binder also
    // sees every class named in the member types), how it is built, and the field of each member.
    enum class Build : uint8_t { Surrogate, Enum, IntSet, List, Primitive, Record };
    // Index i of fields belongs to memberNames[i] of the metadata and values[i] of a record. Both
    // fields and hooks stay empty unless build is Record.
    struct ClassPlan {
        const Type* type = nullptr;
        const ISurrogate* surrogate = nullptr;
        Build build = Build::Record;
        std::vector<const FieldInfo*> fields;  // null where the type has no field of that name
        std::vector<const MethodInfo*> hooks;  // run on the zeroed record before its fields
    };

    // Plans are keyed by the address of the metadata, so two records share a plan only if they
    // share the NrbfClassInfo object, even when their names are equal.
    const ClassPlan& Plan(const NrbfClassInfo* info) {
        // Records mostly repeat the previous record's metadata.
        if (info == _lastInfo) return *_lastPlan;
        auto [it, added] = _plans.try_emplace(info);
        ClassPlan& plan = it->second;
        if (added) {
            try {
                FillPlan(*info, plan);
            } catch (...) {
                // A half-filled plan must not stay in the map. The next try_emplace would find it,
                // report added as false and return it as if it were complete.
                _plans.erase(it);
                throw;
            }
        }
        _lastInfo = info;
        _lastPlan = &plan;
        return plan;
    }

    void FillPlan(const NrbfClassInfo& info, ClassPlan& plan) {
        const Type* t = BindOrThrow(info.library, info.name);
        // The results are dropped: the calls put the names before the binder and into the cache.
        // An unknown class is no error here and throws only when a record or array of it has to be
        // built.
        for (const NrbfMemberType& m : info.memberTypes)
            if (m.binaryType == NrbfBinaryType::Class) (void)Bind(m.library, m.className);
        plan.type = t;
        plan.surrogate = _formatter.SurrogateFor(t);
        // A surrogate wins over all the tests below, including IsSaveRecord, so a type that is not
        // a save record can still be read when the formatter has a surrogate for it.
        if (plan.surrogate) {
            plan.build = Build::Surrogate;
            return;
        }
        if (!t->IsSaveRecord()) throw SerializationException(Format(kRefused, t->FullName()));
        // The order of these tests matters. PrimitiveKind yields a kind for enums too, so an enum
        // that got as far as the Primitive test would be searched for kBoxedValue instead of
        // kEnumValue.
        if (t->IsEnum()) {
            plan.build = Build::Enum;
        } else if (IsIntSet(t)) {
            plan.build = Build::IntSet;
        } else if (IsList(t)) {
            plan.build = Build::List;
        } else if (PrimitiveKind(t)) {
            plan.build = Build::Primitive;
        } else {
            if (t->IsAbstract() || !t->CanCreateInstance())
                throw SerializationException("Type '" + t->FullName() +
                                             "' cannot be created from a save stream.");
            plan.build = Build::Record;
            plan.fields.reserve(info.memberNames.size());
            // Null entries are stored and not dropped, to keep the index in step with the members;
            // ReadClass passes over them.
            for (const std::string& name : info.memberNames) plan.fields.push_back(t->FindField(name));
            plan.hooks = Hooks(t);
        }
    }

    // Turns the declared element type into the runtime type that ReadArray checks elements
    // against. The array kinds describe arrays of arrays: PrimitiveArray with Int32 means that
    // each element is itself an array of Int32.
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

    Boxed ReadArray(const NrbfArray& a, size_t slot) {
        const Type* element = ElementType(a.elementType);
        // Bytes are held in a plain byte vector, not as one Boxed per element. They refer to no
        // other object, so registering the box after the loop is early enough.
        if (element == Builtin::Byte()) {
            Boxed bytes = Builtin::ByteArray()->CreateInstance();
            auto& out = *static_cast<std::vector<std::uint8_t>*>(bytes.Pointer());
            out.reserve(a.elements.size());
            for (const NrbfValue& e : a.elements) out.push_back(static_cast<std::uint8_t>(e.primitive.bits));
            _done.emplace(slot, bytes);
            return bytes;
        }
        Boxed box = BoxedArray::Make(element, {});
        // The array is registered while still empty, so that an element leading back to it is
        // found by Object as a cycle.
        _done.emplace(slot, box);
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
        // The name the writer uses is tried first, then the alternative. The array is taken raw
        // from the graph and not through Object, so it gets no box of its own and the caller
        // converts its elements. An absent member is treated like a null one.
        const NrbfValue* v = c.Find(ours);
        if (!v) v = c.Find(theirs);
        if (!v || v->IsNull()) return nullptr;
        const NrbfArray* a = v->IsReference() ? _graph.At(v->id).AsArray() : nullptr;
        if (!a) throw SerializationException("The elements of '" + owner->FullName() + "' are not an array.");
        return a;
    }

    // ---- classes ----

    Boxed ReadClass(const NrbfClass& c, size_t slot) {
        const NrbfClassInfo& info = *c.info;
        const ClassPlan& plan = Plan(c.info.get());
        const Type* t = plan.type;
        switch (plan.build) {
            case Build::Surrogate: {
                // The members are built first, so the surrogate receives finished values. Each
                // member is passed on, whether or not the type has a field of that name.
                SerializationInfo members(t);
                for (std::size_t i = 0; i < info.memberNames.size(); ++i)
                    members.AddValue(info.memberNames[i], Value(c.values[i]));
                return Remember(slot, plan.surrogate->SetObjectData(members));
            }
            case Build::Enum:
                return Remember(slot, ReadEnum(c, t));
            case Build::IntSet:
                return Remember(slot, ReadIntSet(c, t));
            case Build::List:
                return ReadList(c, t, slot);
            case Build::Primitive: {
                // Undoes the wrapping that the writer gives a primitive root: an Int32 record
                // whose kBoxedValue holds 7 comes back as the plain 7. The type must match
                // exactly, so an Int64 in that place throws.
                const NrbfValue* v = c.Find(kBoxedValue);
                Boxed out = v ? Value(*v) : Boxed();
                if (out.GetType() != t)
                    throw SerializationException("A boxed '" + t->FullName() +
                                                 "' holds no value of its type.");
                return Remember(slot, out);
            }
            case Build::Record:
                break;
        }
        Boxed box = t->CreateZeroed();
        // Registration comes before anything is filled in, for the sake of cycle detection. The
        // hooks then run ahead of the fields, so a default set by a hook survives where the stream
        // lacks the member and is overwritten where it has it.
        _done.emplace(slot, box);
        for (const MethodInfo* hook : plan.hooks) hook->Invoke(Instance(box));
        Instance target(box);
        // Members are read in order; a field assignment may not move the plan (the map's nodes stay).
        const std::vector<const FieldInfo*>& fields = plan.fields;
        for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
            // The value of a member without a field is not evaluated, so objects reachable only
            // through it are never built.
            if (const FieldInfo* f = fields[i]) Assign(t, f, target, info.memberNames[i], Value(c.values[i]));
        }
        return box;
    }

    Boxed Remember(size_t slot, Boxed box) {
        _done.emplace(slot, box);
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
        // The cast selects the unsigned form of the value without changing its bits: -1 from
        // AsInt64 is passed on as 18446744073709551615.
        if (isUnsigned) return Boxed::Make(t, static_cast<std::uint64_t>(value));
        return Boxed::Make(t, value);
    }

    Boxed ReadIntSet(const NrbfClass& c, const Type* t) {
        IntSet set;
        // A null or absent array leaves the set empty. An element that is not an Int32 primitive
        // throws, even if its value would fit.
        if (const NrbfArray* a = MemberArray(c, kSetElements, "Elements", t)) {
            for (const NrbfValue& e : a->elements) {
                if (!e.IsPrimitive() || e.primitive.type != NrbfPrimitiveType::Int32)
                    throw SerializationException("An element of '" + t->FullName() + "' is not an Int32.");
                set.Add(static_cast<int32_t>(e.primitive.AsInt64()));
            }
        }
        return Boxed::From(set);
    }

    Boxed ReadList(const NrbfClass& c, const Type* t, size_t slot) {
        const ListOps* ops = ListOps::For(t);
        if (!ops) throw SerializationException("No element access for '" + t->FullName() + "'.");
        Boxed box = t->CreateInstance();
        _done.emplace(slot, box);
        const NrbfArray* items = MemberArray(c, kListItems, "_items", t);
        // Without a size member the whole array is used. With one, only the first n items count:
        // for 4 items, a size of 3 reads three, while 5 or -1 throws. A null array makes the bound
        // 0, so the loop below never touches items.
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
            // The element is built outside the try, so an exception from a nested object passes
            // through unchanged and only a refusal by the list itself is reworded.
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
    static std::vector<const MethodInfo*> Hooks(const Type* t) {
        std::vector<const MethodInfo*> hooks;
        std::vector<const std::string*> names;
        for (const MethodInfo* m : t->Methods()) {
            if (!m->Attribute<OnDeserializing>() || m->IsStatic() || m->ParameterCount() != 0) continue;
            bool seen = false;
            // Names are compared by text because a base method and its override are separate
            // entries. The first entry met fixes the position in the result, while the method to
            // run is looked up on t.
            for (const std::string* n : names) seen = seen || *n == m->Name();
            if (seen) continue;
            names.push_back(&m->Name());
            hooks.push_back(t->FindMethod(m->Name(), nullptr));
        }
        return hooks;
    }

    void Assign(const Type* owner, const FieldInfo* f, const Instance& target, const std::string& name,
                Boxed v) {
        const Type* ft = f->FieldType();
        // An array written for a list field (the other implementation's arrays) fills the list.
        if (IsList(ft) && BoxedArray::IsArray(v)) v = ArrayToList(ft, v);
        // Type checking is left to Set, and its exceptions are translated into messages that name
        // the member and its owner.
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

    // Converts only when the element types are identical; otherwise the array comes back unchanged
    // and the Set call in Assign decides. Each call makes a new list, so two list fields that
    // refer to one array get separate lists.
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
    BuiltObjects _done;
    std::map<std::pair<std::string, std::string>, const Type*> _bound;
    std::unordered_map<const NrbfClassInfo*, ClassPlan> _plans;
    // A one-entry cache in front of _plans. The two pointers are set together, and only after the
    // plan is complete.
    const NrbfClassInfo* _lastInfo = nullptr;
    const ClassPlan* _lastPlan = nullptr;
};

}  // namespace

// The Reader lives for this call only, so bound types and plans are not carried over from one
// graph to the next.
Boxed ReadGraph(const BinaryFormatter& formatter, const NrbfGraph& graph) {
    return Reader(formatter, graph).Run();
}

}  // namespace Engine::TypedCodec
