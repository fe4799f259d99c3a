/*
 * Turns one described value at a time into content JSON, going by the value's own type and
 * recursing through list elements and fields. Write tries one type after another and hands engine
 * objects to WriteReference and records to WriteRecord, which comes back through WriteFields.
 * Values held by reference get a number from a table that lasts as long as the writer, so a repeat
 * becomes a bare "$id". Finish comes last, over the complete document, because only then is it
 * known which numbers were used again.
 */
#include "engine/assets/value_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/assets/asset_database.h"
#include "engine/assets/serialization_hooks.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/int_set_type.h"
#include "engine/core/list_ops.h"
#include "engine/core/value_types.h"

namespace Engine {
namespace {

bool IsIntegerType(const Type* t) {
    return t == Builtin::SByte() || t == Builtin::Byte() || t == Builtin::Int16() || t == Builtin::UInt16() ||
           t == Builtin::Int32() || t == Builtin::UInt32() || t == Builtin::Int64() || t == Builtin::UInt64();
}
bool IsUnsignedType(const Type* t) {
    return t == Builtin::Byte() || t == Builtin::UInt16() || t == Builtin::UInt32() || t == Builtin::UInt64();
}
bool IsNumberType(const Type* t) {
    return IsIntegerType(t) || t == Builtin::Single() || t == Builtin::Double();
}

ContentJson Real(double d, bool single) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    if (!single) return d;
    // The shortest text that reads back as the same float, as a double.
    char buf[32];
    // to_chars adds no terminator, and strtod needs one; the shortest text of a float leaves ample
    // room for it in 32 chars.
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(d));
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// Signedness has to follow the type: a UInt64 of 18446744073709551615 would come out as -1 through
// the signed branch.
ContentJson Integer(const Boxed& v, const Type* t) {
    if (IsUnsignedType(t)) return static_cast<std::uint64_t>(v.Bits());
    return static_cast<std::int64_t>(v.Bits());
}

// Whether a slot read twice gives the same record instance (held by reference).
template <class Get>
bool SameInstance(const Boxed& first, Get again) {
    if (!first.Pointer() || first.GetType()->IsValueType()) return false;
    // The first box is still alive during the second read, so a fresh copy cannot land on the same
    // address and pass for the same instance.
    return again().Pointer() == first.Pointer();
}

}  // namespace

ContentJson ValueWriter::Write(const Boxed& v, const Type* declared, bool byReference) {
    if (!v) return nullptr;
    const Type* t = v.GetType();
    if (t == Builtin::Boolean()) return v.Get<bool>();
    if (t == Builtin::String()) return v.Text();
    if (IsIntegerType(t)) return Integer(v, t);
    if (t == Builtin::Single() || t == Builtin::Double()) return Real(v.Real(), t == Builtin::Single());
    // The underlying type is passed on because it decides whether the bits are read as signed.
    if (t->IsEnum()) return Integer(v, t->EnumUnderlying());
    if (t == TypeOf<DateTime>()) return v.Get<DateTime>().ToString("o");
    if (t == TypeOf<TimeSpan>()) return v.Get<TimeSpan>().ToString("c");
    if (t == TypeOf<IntSet>()) {
        ContentJson out = ContentJson::array();
        for (std::int32_t item : *static_cast<const IntSet*>(v.Pointer())) out.push_back(item);
        return out;
    }
    if (t->IsEngineObject()) return WriteReference(static_cast<const Ref<Object>*>(v.Pointer())->GetObject());
    if (const ListOps* ops = ListOps::For(t)) {
        ContentJson out = ContentJson::array();
        std::size_t n = ops->count(v.Pointer());
        for (std::size_t i = 0; i < n; ++i) {
            Boxed e = ops->get(v.Pointer(), i);
            // A list slot says nothing about how it holds its element, so the element is read
            // twice and its addresses compared.
            bool shared = SameInstance(e, [&] { return ops->get(v.Pointer(), i); });
            out.push_back(Write(e, ops->elementType, shared));
        }
        return out;
    }
    if (t->IsValueType() && !t->IsRecord()) {
        Instance src(v);
        // The array form carries no names, so it is used only when there is at least one field and
        // each is a plain number. One field of another type switches the whole value to an object
        // with names.
        bool numeric = !t->Fields().empty();
        for (const FieldInfo* f : t->Fields())
            if (!IsNumberType(f->FieldType())) numeric = false;
        if (numeric) {
            ContentJson out = ContentJson::array();
            for (const FieldInfo* f : t->Fields()) out.push_back(Write(f->Get(src), f->FieldType()));
            return out;
        }
        return WriteFields(src, t);
    }
    if (t->IsRecord()) return WriteRecord(v, declared, byReference);
    Debug::LogWarning("Content writer: values of type " + t->FullName() + " are not written.");
    return nullptr;
}

ContentJson ValueWriter::WriteRecord(const Boxed& v, const Type* declared, bool byReference) {
    const Type* t = v.GetType();
    ContentJson out = ContentJson::object();
    // A value seen before is written as {"$id": n} and nothing more; its fields and its hook are
    // not visited again.
    if (byReference) {
        if (auto it = _shared.find(v.Pointer()); it != _shared.end()) {
            out["$id"] = it->second;
            return out;
        }
    }
    if (t != declared || byReference) out["$type"] = t->FullName();
    // The number is registered before the fields are written, so a value that reaches itself
    // through a field finds its entry and the recursion ends.
    if (byReference) {
        int id = _nextShared++;
        _shared.emplace(v.Pointer(), id);
        // The table is keyed by address. Keeping the box stops a later value from taking the same
        // address and being mistaken for this one.
        _keepAlive.push_back(v);
        out["$id"] = id;
    }
    // The hook may change the value's fields, so it runs before WriteFields reads them.
    if (void* p = t->Upcast(v.Pointer(), TypeOf<SerializationHooks>()))
        static_cast<SerializationHooks*>(p)->OnBeforeSerialize();
    ContentJson fields = WriteFields(Instance(v), t);
    for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = std::move(it.value());
    return out;
}

ContentJson ValueWriter::WriteFields(const Instance& target, const Type* type) {
    ContentJson out = ContentJson::object();
    for (const FieldInfo* f : type->Fields()) {
        if (!f->IsSerialized()) continue;
        Boxed v = f->Get(target);
        bool shared = SameInstance(v, [&] { return f->Get(target); });
        out[f->Name()] = Write(v, f->FieldType(), shared);
    }
    return out;
}

ContentJson ValueWriter::WriteReference(const Object* o) {
    if (!o) return nullptr;
    // Objects of the written file win over asset paths, so links inside the file stay local.
    if (auto it = _locals.find(o); it != _locals.end()) return ContentJson{{"ref", it->second}};
    if (std::string path = AssetDatabase::PathOf(o); !path.empty()) return ContentJson{{"asset", path}};
    // An object inside a loaded prefab: the prefab and the object's name.
    const GameObject* go = dynamic_cast<const GameObject*>(o);
    // A component is written as its GameObject; the reference does not say which component was
    // meant.
    if (!go)
        if (auto* c = dynamic_cast<const Component*>(o)) go = c->OwnerPtr();
    if (go && AssetDatabase::IsAsset(go)) {
        // Climbs to the nearest ancestor that has an asset path. "sub" is added only when that is
        // not the object itself.
        const GameObject* root = go;
        while (root->ParentObject() && !AssetDatabase::PathOf(root).size()) root = root->ParentObject();
        if (std::string path = AssetDatabase::PathOf(root); !path.empty())
            return root == go ? ContentJson{{"asset", path}}
                              : ContentJson{{"asset", path}, {"sub", go->name()}};
    }
    Debug::LogWarning("Content writer: '" + o->name() +
                      "' is neither in the written file nor an asset; written as null.");
    return nullptr;
}

namespace {
// Counts the repeats of each number. A repeat has "$id" as its only key, while the first writing
// also has "$type" and so never counts.
void CountRefs(const ContentJson& j, std::unordered_map<std::string, int>& refs) {
    if (j.is_object()) {
        if (j.size() == 1 && j.contains("$id")) ++refs[j["$id"].dump()];
        for (const auto& [k, v] : j.items()) CountRefs(v, refs);
    } else if (j.is_array()) {
        for (const auto& v : j) CountRefs(v, refs);
    }
}
// Takes "$id" off full values that no repeat points to. The size test leaves the bare repeats
// alone.
void DropUnshared(ContentJson& j, const std::unordered_map<std::string, int>& refs) {
    if (j.is_object()) {
        if (j.size() > 1 && j.contains("$id") && !refs.contains(j["$id"].dump())) j.erase("$id");
        for (auto& [k, v] : j.items()) DropUnshared(v, refs);
    } else if (j.is_array()) {
        for (auto& v : j) DropUnshared(v, refs);
    }
}
}  // namespace

// Counting covers the whole document before anything is dropped, since a repeat can stand far from
// the first writing.
void ValueWriter::Finish(ContentJson& doc) const {
    std::unordered_map<std::string, int> refs;
    CountRefs(doc, refs);
    DropUnshared(doc, refs);
}

}  // namespace Engine
