/*
 * Implements the type-independent half of Boxed: payload access, cast failures, equality and text.
 * The accessors return a neutral value when the payload is of another kind, so callers decide by
 * _type first. Equals and ToString therefore test the cases in a fixed order, from special types
 * to general ones.
 */
#include "engine/core/boxed.h"

#include <cmath>

#include "engine/core/member_info.h"
#include "engine/core/object.h"
#include "engine/core/text/format.h"
#include "engine/core/text/number_format.h"

namespace Engine {

namespace detail {
bool ValueTypeMatches(const Type* boxType, const Type* target) {
    if (!boxType || !target) return false;
    if (boxType == target) return true;
    // Two different plain types never match, even if both are integers; only an enumeration on at
    // least one side allows comparing underlying types.
    if (!boxType->IsEnum() && !target->IsEnum()) return false;
    const Type* a = boxType->IsEnum() ? boxType->EnumUnderlying() : boxType;
    const Type* b = target->IsEnum() ? target->EnumUnderlying() : target;
    return a == b;
}
}  // namespace detail

std::uint64_t Boxed::Bits() const {
    if (auto* i = std::get_if<std::int64_t>(&_payload)) return static_cast<std::uint64_t>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&_payload)) return *u;
    return 0;
}

double Boxed::Real() const {
    if (auto* d = std::get_if<double>(&_payload)) return *d;
    return 0.0;
}

const std::string& Boxed::Text() const {
    // A static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&_payload)) return *s;
    return empty;
}

void* Boxed::Pointer() const {
    if (auto* p = std::get_if<std::shared_ptr<void>>(&_payload)) return p->get();
    return nullptr;
}

const std::shared_ptr<void>& Boxed::Shared() const {
    static const std::shared_ptr<void> none;
    if (auto* p = std::get_if<std::shared_ptr<void>>(&_payload)) return *p;
    return none;
}

void Boxed::ThrowCast(const Type* target) const {
    throw InvalidCastException(Format(BoxText::InvalidCast, _type ? _type->FullName() : std::string("null"),
                                      target ? target->FullName() : std::string("?")));
}

void Boxed::ThrowNull() {
    throw NullReferenceException(BoxText::NullReference);
}

namespace {
// Valid only for a box of an engine object with a non-null pointer; the cast is unchecked.
const Ref<Object>& RefOf(const Boxed& b) {
    return *static_cast<const Ref<Object>*>(b.Pointer());
}
}  // namespace

bool Boxed::Equals(const Boxed& other) const {
    if (!_type || !other._type) return !_type && !other._type;
    // Stricter than unboxing: an enumeration box holding 1 does not equal an Int32 box holding 1.
    if (_type != other._type) return false;
    // Must precede the general payload comparison, under which NaN would differ from itself.
    if (auto* d = std::get_if<double>(&_payload)) {
        double e = other.Real();
        return *d == e || (std::isnan(*d) && std::isnan(e));
    }
    if (!std::holds_alternative<std::shared_ptr<void>>(_payload)) return _payload == other._payload;
    void* a = Pointer();
    void* b = other.Pointer();
    if (a == b) return true;
    if (!a || !b) return false;
    if (_type->IsEngineObject()) return RefOf(*this).Identity() == RefOf(other).Identity();
    if (!_type->IsValueType()) return false;
    if (auto eq = _type->ValueEquals()) return eq(a, b);
    // Value records compare field by field.
    Instance ia(*this), ib(other);
    // Recurses through the boxed field values, so nested records compare by the same rules.
    for (const FieldInfo* f : _type->Fields())
        if (!f->Get(ia).Equals(f->Get(ib))) return false;
    return true;
}

std::string Boxed::ToString() const {
    if (!_type) return {};
    if (_type->IsEnum()) return _type->EnumToString(static_cast<std::int64_t>(Bits()));
    // Booleans and enumerations share integer payloads, so both are handled before the integer
    // branches; otherwise true would print as 1.
    if (_type == Builtin::Boolean()) return Bits() ? "True" : "False";
    if (auto* i = std::get_if<std::int64_t>(&_payload)) return std::to_string(*i);
    if (auto* u = std::get_if<std::uint64_t>(&_payload)) return std::to_string(*u);
    if (auto* d = std::get_if<double>(&_payload)) {
        std::string out;
        // A Single is held widened to double. Narrowing it first keeps 0.1f as 0.1 rather than
        // 0.10000000149011612.
        if (_type == Builtin::Single())
            NumberFormat::AppendFloat(out, static_cast<float>(*d), "");
        else
            NumberFormat::AppendDouble(out, *d, "");
        return out;
    }
    if (auto* s = std::get_if<std::string>(&_payload)) return *s;
    if (_type->IsEngineObject()) {
        Object* o = RefOf(*this).GetObject();
        // The object may have died since boxing: the box itself is not null, yet its handle is.
        return o ? o->ToString() : "null";
    }
    if (auto str = _type->ValueToString()) return str(Pointer());
    return _type->FullName();
}

}  // namespace Engine
