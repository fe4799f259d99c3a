/*
 * Turns parsed JSON into boxed values of a wanted runtime type. Read picks a reader by type, and
 * the readers for lists, value types and records call back into it for their parts, while
 * ReadFields stores the results in an existing object. Three pieces of state last across calls:
 * the path to the current value, used in messages; the engine objects of the file by id, which
 * must be added before a "ref" to them is read; and the records already met by "$id". Bad data
 * throws a ContentException, while an unknown "$type" or field name is only logged and reading
 * goes on.
 */
#include "engine/assets/value_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/assets/serialization_hooks.h"
#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/enum_type.h"
#include "engine/core/game_object.h"
#include "engine/core/int_set_type.h"
#include "engine/core/list_ops.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/value_types.h"

namespace Engine {
namespace {

// The lower bound is signed and the upper one unsigned because no single 64-bit type holds both
// INT64_MIN and UINT64_MAX.
struct IntRange {
    const Type* type;
    bool isSigned;
    std::int64_t min;
    std::uint64_t max;
};

// Returns null for a type that is not one of the eight integers. Read uses that as its test for
// integer types, and ReadNumber to tell whole numbers from floating ones.
const IntRange* IntegerRange(const Type* t) {
    static const IntRange ranges[] = {
        {Builtin::SByte(), true, INT8_MIN, INT8_MAX},   {Builtin::Byte(), false, 0, UINT8_MAX},
        {Builtin::Int16(), true, INT16_MIN, INT16_MAX}, {Builtin::UInt16(), false, 0, UINT16_MAX},
        {Builtin::Int32(), true, INT32_MIN, INT32_MAX}, {Builtin::UInt32(), false, 0, UINT32_MAX},
        {Builtin::Int64(), true, INT64_MIN, INT64_MAX}, {Builtin::UInt64(), false, 0, UINT64_MAX},
    };
    for (const auto& r : ranges)
        if (r.type == t) return &r;
    return nullptr;
}

std::string Kind(const ContentJson& v) {
    return v.type_name();
}

// Shortens long values for messages: text over 40 characters becomes its first 37 and three dots,
// 40 in all.
std::string Shown(const ContentJson& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

// "[-][d.]h[h]:mm:ss[.f..]" with 1 to 7 fraction digits: the shape of a written duration (the
// values themselves are checked by the parse).
bool IsDurationText(std::string_view s) {
    std::size_t i = 0;
    // Consumes at most max digits and reports whether there were at least min. Surplus digits stay
    // unread and fail at the next expected character or at the final end check.
    auto digits = [&](std::size_t min, std::size_t max) {
        std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < max) ++i;
        return i - start >= min;
    };
    auto take = [&](char c) {
        if (i >= s.size() || s[i] != c) return false;
        ++i;
        return true;
    };
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t start = i;
    if (!digits(1, 8)) return false;
    if (take('.')) {
        if (!digits(1, 2)) return false;
    } else if (i - start > 2) {
        return false;
    }
    if (!take(':') || !digits(2, 2) || !take(':') || !digits(2, 2)) return false;
    if (take('.') && !digits(1, 7)) return false;
    // Rejects anything left over, such as an eighth fraction digit or a trailing space.
    return i == s.size();
}

}  // namespace

// A "$type" member rules out a reference, so a record that has its own field called "ref" or
// "asset" can still be written if it names its type.
bool IsReferenceJson(const ContentJson& v) {
    return v.is_object() && (v.contains("ref") || v.contains("asset")) && !v.contains("$type");
}

// A number becomes its JSON text, so the id 1 and the id "1" give the same key and name the same
// object.
std::string LocalIdKey(const ContentJson& id) {
    return id.is_string() ? id.get<std::string>() : id.dump();
}

// Lets a reference name any part of a game object. An object that already fits is returned as it
// is; otherwise the owning game object is tried, then a component of the wanted type on it. A
// field for a Mover can thus name the game object or a sibling component. Null means that nothing
// fits, and a null want accepts any object.
Object* FitReference(Object* object, const Type* want) {
    if (!object) return nullptr;
    if (!want || want->IsAssignableFrom(object->GetType())) return object;
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (!owner)
        if (auto* c = dynamic_cast<Component*>(object)) owner = c->OwnerPtr();
    if (!owner) return nullptr;
    if (want->IsAssignableFrom(owner->GetType())) return owner;
    Ref<Component> c = owner->GetComponent(want);
    return c.Get();
}

ValueReader::ValueReader(std::string file) : _file(std::move(file)) {}

// Joins keys with dots and puts indexes in brackets: the key "list", index 2 and the key "target"
// give "list[2].target". An empty path gives an empty text, which Warn and LogError use to leave
// the field part out.
std::string ValueReader::PathText() const {
    std::string out;
    for (const auto& s : _path) {
        if (s.isKey) {
            if (!out.empty()) out += '.';
            out += s.key;
        } else {
            out += '[' + std::to_string(s.index) + ']';
        }
    }
    return out;
}

// Always throws, so the code after a failed check can rely on the condition that was checked.
void ValueReader::Fail(const std::string& reason) const {
    throw ContentException(_file, PathText(), reason);
}

void ValueReader::Warn(const std::string& message) const {
    std::string field = PathText();
    Debug::LogWarning(_file + (field.empty() ? "" : ": " + field) + ": " + message);
}

void ValueReader::LogError(const std::string& message) const {
    std::string field = PathText();
    Debug::LogError(_file + (field.empty() ? "" : ": " + field) + ": " + message);
}

// The pointer is stored without a handle, so the caller has to keep the object alive while
// references are being read. An id used twice fails instead of replacing the first object.
void ValueReader::AddLocal(const ContentJson& id, Object* object) {
    if (!id.is_number_integer() && !id.is_string()) Fail("an id must be a number or a text, got " + Kind(id));
    if (!_locals.emplace(LocalIdKey(id), object).second)
        Fail("the id " + Shown(id) + " is used twice in this file");
}

Object* ValueReader::FindLocal(const ContentJson& id) const {
    auto it = _locals.find(LocalIdKey(id));
    return it == _locals.end() ? nullptr : it->second;
}

// Upcast yields the hooks part of the record, or null when its type has none. The adjusted pointer
// is needed because that base need not lie at the start of the record.
void ValueReader::AfterDeserialize(const Boxed& record) {
    if (!record || !record.Pointer()) return;
    if (void* p = record.GetType()->Upcast(record.Pointer(), TypeOf<SerializationHooks>()))
        static_cast<SerializationHooks*>(p)->OnAfterDeserialize();
}

// The order of the tests matters: specific types such as enums, dates and IntSet come before the
// general value type and record cases, which would otherwise read them field by field. An empty
// box stands for null.
Boxed ValueReader::Read(const ContentJson& v, const Type* t) {
    if (!t) Fail("no type for this value");
    if (t == Builtin::Boolean()) {
        if (!v.is_boolean()) Fail("expected true or false, got " + Kind(v));
        return Boxed::From(v.get<bool>());
    }
    if (t == Builtin::String()) {
        if (v.is_null()) return Boxed();
        if (!v.is_string()) Fail("expected a text, got " + Kind(v));
        return Boxed::From(v.get<std::string>());
    }
    if (IntegerRange(t) || t == Builtin::Single() || t == Builtin::Double()) return ReadNumber(v, t);
    if (t->IsEnum()) return ReadEnum(v, t);
    if (t == TypeOf<DateTime>()) return ReadDateTime(v);
    if (t == TypeOf<TimeSpan>()) return ReadTimeSpan(v);
    if (t == TypeOf<IntSet>()) return ReadIntSet(v);
    if (t == Builtin::Object()) return ReadAny(v);
    // Null is taken here, because the readers for numbers, booleans and most other value types
    // refuse it. Anything else is read as the wrapped type.
    if (t->GenericTypeDefinition() == Builtin::NullableDefinition()) {
        if (v.is_null()) return Boxed();
        return Read(v, t->GenericArguments().at(0));
    }
    if (ListOps::For(t)) return ReadList(v, t);
    // Engine objects can only be referred to, never written inline. An interface field takes
    // either form, so the JSON decides: null or a reference goes this way, and any other value is
    // read as a record.
    if (t->IsEngineObject() || (t->IsInterface() && (v.is_null() || IsReferenceJson(v))) ||
        (!t->IsRecord() && !t->IsValueType() && IsReferenceJson(v)))
        return ReadReference(v, t);
    if (t->IsValueType() && !t->IsRecord()) return ReadValueType(v, t);
    if (t->IsRecord() || t->IsInterface() || t->IsAbstract()) return ReadRecord(v, t);
    Fail("values of type " + t->FullName() + " cannot be read from content");
}

Boxed ValueReader::ReadNumber(const ContentJson& v, const Type* t) {
    if (const IntRange* r = IntegerRange(t)) {
        // Tested first because the JSON library also reports unsigned values as integers. Parsed
        // non-negative whole numbers arrive here: 300 for a Byte is above 255 and fails, while 200
        // passes.
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u > r->max) Fail(Shown(v) + " is out of range for " + t->Name());
            return r->isSigned ? Boxed::Make(t, static_cast<std::int64_t>(u)) : Boxed::Make(t, u);
        }
        if (v.is_number_integer()) {
            auto s = v.get<std::int64_t>();
            // The test for s > 0 guards the cast: a negative number turned into an unsigned one
            // would be huge and look too large. For a signed type, -5 only has to pass the lower
            // bound.
            if (s < r->min || (s > 0 && static_cast<std::uint64_t>(s) > r->max))
                Fail(Shown(v) + " is out of range for " + t->Name());
            return r->isSigned ? Boxed::Make(t, s) : Boxed::Make(t, static_cast<std::uint64_t>(s));
        }
        if (v.is_number_float()) {
            double d = v.get<double>();
            // A whole number written with a fraction point is accepted, so 3.0 reads as 3 while
            // 2.5 fails.
            if (d != std::floor(d)) Fail("expected a whole number, got " + Shown(v));
            if (d < static_cast<double>(r->min) || d > static_cast<double>(r->max))
                Fail(Shown(v) + " is out of range for " + t->Name());
            return r->isSigned ? Boxed::Make(t, static_cast<std::int64_t>(d))
                               : Boxed::Make(t, static_cast<std::uint64_t>(d));
        }
        Fail("expected a whole number, got " + Kind(v));
    }
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // JSON has no literals for these three values, so they are written as text, with exactly
        // this spelling.
        if (s == "NaN")
            d = std::numeric_limits<double>::quiet_NaN();
        else if (s == "Infinity")
            d = std::numeric_limits<double>::infinity();
        else if (s == "-Infinity")
            d = -std::numeric_limits<double>::infinity();
        else
            Fail("expected a number, got " + Shown(v));
    } else {
        Fail("expected a number, got " + Kind(v));
    }
    if (t == Builtin::Single()) {
        // Only finite values are checked, so a written "Infinity" passes, while 1e39 fails instead
        // of silently becoming infinity in the narrower type.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            Fail(Shown(v) + " is out of range for Single");
        return Boxed::From(static_cast<float>(d));
    }
    return Boxed::From(d);
}

Boxed ValueReader::ReadEnum(const ContentJson& v, const Type* t) {
    const IntRange* r = IntegerRange(t->EnumUnderlying());
    std::int64_t value = 0;
    if (v.is_number_integer() || v.is_number_unsigned()) {
        // A number has to fit the underlying type but is not compared with the named values, so
        // combined flags can be written as a number. A name that does not parse fails.
        Boxed raw = ReadNumber(v, t->EnumUnderlying());
        value = static_cast<std::int64_t>(raw.Bits());
    } else if (v.is_string()) {
        if (!Enum::TryParse(t, v.get<std::string>(), false, value))
            Fail("'" + v.get<std::string>() + "' is not a value of " + t->FullName());
    } else {
        Fail("expected a number or a name of " + t->FullName() + ", got " + Kind(v));
    }
    // The value travels as signed 64 bits. For an unsigned enum it is cast back here, which
    // restores large values: UINT64_MAX is carried as -1 and becomes UINT64_MAX again.
    if (r && !r->isSigned) return Boxed::Make(t, static_cast<std::uint64_t>(value));
    return Boxed::Make(t, value);
}

Boxed ValueReader::ReadDateTime(const ContentJson& v) {
    if (!v.is_string()) Fail("expected a date text such as \"2026-12-30T12:00:00.0000000Z\", got " + Kind(v));
    const auto& text = v.get_ref<const std::string&>();
    DateTime d;
    bool ok = false;
    try {
        ok = DateTime::TryParseExact(text, "o", d);
    } catch (const std::exception&) {
        ok = false;  // an offset that moves the time off the calendar
    }
    if (!ok)
        Fail("'" + text +
             "' is not a date of the form yyyy-MM-ddTHH:mm:ss.fffffff followed by Z, an offset "
             "such as +02:00, or nothing");
    return Boxed::From(d);
}

Boxed ValueReader::ReadTimeSpan(const ContentJson& v) {
    if (!v.is_string()) Fail("expected a duration text such as \"1.02:03:04.5000000\", got " + Kind(v));
    const auto& text = v.get_ref<const std::string&>();
    TimeSpan span;
    // The shape is checked before the parse, so only the documented form is accepted whatever else
    // the parser would take. The parse then rejects parts that are out of range.
    if (!IsDurationText(text) || !TimeSpan::TryParse(text, span))
        Fail("'" + text + "' is not a duration of the form [-][d.]hh:mm:ss[.fffffff] within range");
    return Boxed::From(span);
}

Boxed ValueReader::ReadIntSet(const ContentJson& v) {
    IntSet set;
    if (v.is_null()) return Boxed::From(set);
    if (!v.is_array()) Fail("expected an array of whole numbers, got " + Kind(v));
    for (std::size_t i = 0; i < v.size(); ++i) {
        Scope s(*this, i);
        std::int32_t item = ReadNumber(v[i], Builtin::Int32()).Get<std::int32_t>();
        // A repeated number is an error, not ignored: [3, 3] fails at index 1.
        if (!set.Add(item)) Fail(std::to_string(item) + " is already in the set");
    }
    return Boxed::From(set);
}

// Accepts two forms: an array with one value per field in the type's field order, or an object
// with named members. The array must be complete; in the object form, members left out keep the
// value that CreateInstance gave them.
Boxed ValueReader::ReadValueType(const ContentJson& v, const Type* t) {
    const auto& fields = t->Fields();
    if (fields.empty()) Fail("values of type " + t->FullName() + " cannot be read from content");
    Boxed box = t->CreateInstance();
    if (!box) Fail("values of type " + t->FullName() + " cannot be created");
    // Refers to the boxed value, so setting fields through target changes the box that is
    // returned.
    Instance target(box);
    if (v.is_array()) {
        if (v.size() != fields.size())
            Fail("expected " + std::to_string(fields.size()) + " numbers for " + t->Name() + ", got " +
                 std::to_string(v.size()));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            Scope s(*this, i);
            fields[i]->Set(target, Read(v[i], fields[i]->FieldType()));
        }
        return box;
    }
    if (!v.is_object()) Fail("expected an object or an array for " + t->Name() + ", got " + Kind(v));
    // A rotation may be given as angles instead of its four components. The size check ensures
    // that "euler" stands alone, since other members next to it would be ambiguous.
    if (t == TypeOf<Quaternion>() && v.contains("euler")) {
        Scope s(*this, "euler");
        Boxed e = Read(v["euler"], TypeOf<Vector3>());
        if (v.size() != 1) Fail("\"euler\" cannot be combined with other members");
        return Boxed::From(Quaternion::Euler(e.Get<Vector3>()));
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
        Scope s(*this, it.key());
        const FieldInfo* f = t->FindField(it.key());
        // Stricter than ReadFields: an unknown member of a value type fails instead of giving a
        // warning.
        if (!f) Fail("no member '" + it.key() + "' in " + t->Name());
        f->Set(target, Read(it.value(), f->FieldType()));
    }
    return box;
}

Boxed ValueReader::ReadList(const ContentJson& v, const Type* t) {
    const ListOps* ops = ListOps::For(t);
    // Null gives an empty list, not an empty box.
    if (v.is_null()) return t->CreateInstance();
    if (!v.is_array()) Fail("expected an array, got " + Kind(v));
    Boxed box = t->CreateInstance();
    if (!box) Fail("lists of type " + t->FullName() + " cannot be created");
    for (std::size_t i = 0; i < v.size(); ++i) {
        Scope s(*this, i);
        Boxed e = Read(v[i], ops->elementType);
        // The list itself decides whether it accepts the element. Its exceptions are turned into
        // content errors here, while the index is still on the path, so the message names the
        // element.
        try {
            ops->add(box.Pointer(), e);
        } catch (const NullReferenceException&) {
            Fail("null is not allowed for an element of type " + ops->elementType->FullName());
        } catch (const InvalidCastException& ex) {
            Fail(ex.Message());
        }
    }
    return box;
}

// A record with a "$id" can be shared: the first occurrence defines it, and a later object holding
// nothing but that "$id" yields the same box. For example, {"$id": 1, "$type": "T"} followed by
// {"$id": 1} gives both fields one record.
Boxed ValueReader::ReadRecord(const ContentJson& v, const Type* declared) {
    if (v.is_null()) return Boxed();
    if (!v.is_object()) Fail("expected an object for " + declared->FullName() + ", got " + Kind(v));
    auto idIt = v.find("$id");
    std::string idKey;
    if (idIt != v.end()) {
        if (!idIt->is_number_integer() && !idIt->is_string()) Fail("\"$id\" must be a number or a text");
        idKey = LocalIdKey(*idIt);
        auto known = _shared.find(idKey);
        if (known != _shared.end()) {
            // Any member beside a known "$id" would be a second definition, so exactly one member
            // is allowed.
            if (v.size() != 1) Fail("the value with \"$id\" " + Shown(*idIt) + " is defined twice");
            // The later field may be declared with another type than the first one, so the fit is
            // checked again. An empty box, left by an unknown type, fits everywhere.
            if (known->second && !declared->IsAssignableFrom(known->second.GetType()))
                Fail("the shared value " + Shown(*idIt) + " (" + known->second.GetType()->FullName() +
                     ") does not fit " + declared->FullName());
            return known->second;
        }
    }
    const Type* t = declared;
    if (auto typeIt = v.find("$type"); typeIt != v.end()) {
        Scope s(*this, "$type");
        if (!typeIt->is_string()) Fail("\"$type\" must be a text");
        const std::string& name = typeIt->get_ref<const std::string&>();
        t = Type::Find(name);
        if (!t) {
            LogError("unknown type '" + name + "'; the value loads as none");
            // The id is remembered as none, so later uses of it also load as none instead of being
            // taken for a first definition.
            if (!idKey.empty()) _shared.emplace(idKey, Boxed());
            return Boxed();
        }
        if (!declared->IsAssignableFrom(t)) Fail(name + " is not a " + declared->FullName());
    }
    if (!t->CanCreateInstance() || t->IsAbstract() || t->IsInterface() || t->IsEngineObject()) {
        // Separates two mistakes: leaving out "$type" where the declared type cannot be created,
        // and naming a type that cannot be created as a record.
        if (t == declared && (t->IsAbstract() || t->IsInterface()))
            Fail("a value of " + t->FullName() + " needs a \"$type\"");
        Fail("values of type " + t->FullName() + " cannot be created");
    }
    Boxed box = t->CreateInstance();
    // Registered before the fields are read, so a field inside the record can refer back to it by
    // "$id". Such a field gets the record while it is still partly filled.
    if (!idKey.empty()) _shared.emplace(idKey, box);
    ReadFields(Instance(box), t, v, {"$type", "$id"});
    // Runs once the record's own fields are set. Records nested in it have had their hook called
    // by then, since they are read completely inside ReadFields.
    AfterDeserialize(box);
    return box;
}

Boxed ValueReader::ReadReference(const ContentJson& v, const Type* declared) {
    if (v.is_null()) return Boxed();
    if (!IsReferenceJson(v))
        Fail("expected {\"ref\": id}, {\"asset\": path} or null for " + declared->FullName());
    Object* target = nullptr;
    std::string what;
    // If both members are present, "ref" wins and "asset" is not looked at.
    if (auto r = v.find("ref"); r != v.end()) {
        Scope s(*this, "ref");
        target = FindLocal(*r);
        if (!target) Fail("no object with id " + Shown(*r) + " in this file");
        what = "object " + Shown(*r);
    } else {
        Scope s(*this, "asset");
        const ContentJson& path = v["asset"];
        if (!path.is_string()) Fail("an asset path must be a text");
        std::string sub;
        // A missing, null or empty "sub" all mean the asset's main object.
        if (auto sIt = v.find("sub"); sIt != v.end() && !sIt->is_null()) {
            if (!sIt->is_string()) Fail("\"sub\" must be a text");
            sub = sIt->get<std::string>();
        }
        Ref<Object> asset = AssetDatabase::TryLoad(path.get<std::string>());
        if (!asset) Fail("referenced asset '" + path.get<std::string>() + "' not found");
        target = asset.Get();
        if (!sub.empty()) {
            target = AssetDatabase::FindSubObject(target, sub);
            if (!target) Fail("no sub-object '" + sub + "' in asset '" + path.get<std::string>() + "'");
        }
        what = "asset '" + path.get<std::string>() + "'";
    }
    Object* fitted = FitReference(target, declared);
    if (!fitted)
        Fail(what + " (" + target->GetType()->FullName() + ") does not fit a field of type " +
             declared->FullName());
    // Boxed as a handle to Object whatever the declared type is, so the code that stores it has to
    // convert it. The fit was checked above.
    return Boxed::From(Ref<Object>(fitted));
}

// Chooses the type from the JSON alone. Whole numbers take Int32 if they fit, then Int64, then
// UInt64: 5 becomes an Int32 and 3000000000 an Int64.
Boxed ValueReader::ReadAny(const ContentJson& v) {
    switch (v.type()) {
        case ContentJson::value_t::null:
            return Boxed();
        case ContentJson::value_t::boolean:
            return Boxed::From(v.get<bool>());
        case ContentJson::value_t::string:
            return Boxed::From(v.get<std::string>());
        case ContentJson::value_t::number_integer:
        case ContentJson::value_t::number_unsigned: {
            // Has to come before the signed read below, which cannot represent values above
            // INT64_MAX.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
                return Boxed::From(v.get<std::uint64_t>());
            auto s = v.get<std::int64_t>();
            if (s >= INT32_MIN && s <= INT32_MAX) return Boxed::From(static_cast<std::int32_t>(s));
            return Boxed::From(s);
        }
        case ContentJson::value_t::number_float:
            return Boxed::From(v.get<double>());
        case ContentJson::value_t::object:
            if (IsReferenceJson(v)) return ReadReference(v, Object::StaticType());
            // A lone "$id" is let through because it may refer to a record that was already read.
            if (!v.contains("$type") && !v.contains("$id"))
                Fail("a value of type System.Object needs a \"$type\"");
            return ReadRecord(v, Builtin::Object());
        default:
            Fail("an array cannot be read into a value of type System.Object");
    }
}

// Goes through the keys of the JSON, not the fields of the type, so a field that is not mentioned
// keeps its current value. Keys in skip are passed over without a warning.
void ValueReader::ReadFields(const Instance& target, const Type* type, const ContentJson& object,
                             std::initializer_list<std::string_view> skip,
                             const std::function<bool(std::string_view, const ContentJson&)>& unknownKey) {
    if (!object.is_object()) Fail("expected an object, got " + Kind(object));
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        bool skipped = false;
        for (auto s : skip)
            if (s == key) skipped = true;
        if (skipped) continue;
        Scope s(*this, key);
        const FieldInfo* f = type->FindField(key);
        if (!f || !f->IsSerialized()) {
            // The caller's handler sees a key only when no serialized field takes it. Returning
            // true marks the key as handled; otherwise it is reported and ignored.
            if (unknownKey && unknownKey(key, it.value())) continue;
            Warn("no serialized field '" + key + "' in " + type->FullName() + "; ignored");
            continue;
        }
        Boxed value = Read(it.value(), f->FieldType());
        // Only the store is guarded. Errors from Read already carry the deeper path and pass
        // through unchanged, while a refused null or type is reported here with the field's own
        // path.
        try {
            f->Set(target, value);
        } catch (const NullReferenceException&) {
            Fail("null is not allowed for a field of type " + f->FieldType()->FullName());
        } catch (const InvalidCastException& ex) {
            Fail(ex.Message());
        }
    }
}

}  // namespace Engine
