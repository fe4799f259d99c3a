#pragma once
// AdaptableClass: base of saved records whose fields declare defaults. Before the serializer fills a
// record from a file, SetDefaultValue writes each declared default into it, so a field an older file
// lacks reads as its declared default instead of zero.
//
// In the record's Describe:
//   t.Field("x", &R::x).Public().Attribute(AdaptedValueAttribute(5));
//   t.Property("YDefault", &R::YDefault).Attribute(AdaptedValueProviderAttribute{"y"});
// Members are visited in declaration order (base first), so a provider that reads another field sees
// that field's declared default only when the field comes earlier.
#include <string>

#include "engine/core/boxed.h"
#include "engine/core/member_info.h"
#include "engine/core/type.h"

namespace Tarnwick::Saving::Runtime {

// A field's declared default, boxed.
struct AdaptedValueAttribute {
    ::Engine::Boxed value;

    explicit AdaptedValueAttribute(bool v) : value(::Engine::Boxed::From(v)) {}
    explicit AdaptedValueAttribute(int v) : value(::Engine::Boxed::From(v)) {}
    explicit AdaptedValueAttribute(float v) : value(::Engine::Boxed::From(v)) {}
    explicit AdaptedValueAttribute(const char* v) : value(::Engine::Boxed::From(v)) {}
    explicit AdaptedValueAttribute(std::string v) : value(::Engine::Boxed::From(v)) {}
    explicit AdaptedValueAttribute(::Engine::Boxed v) : value(std::move(v)) {}
};

// On a field, a parameterless method or a property: its value goes into the public field targetFieldName.
struct AdaptedValueProviderAttribute {
    std::string targetFieldName;
};

class AdaptableClass {
    ENGINE_RECORD_POLY(AdaptableClass, void, "Tarnwick.Saving.Runtime.AdaptableClass",
                       "Tarnwick.Saving.Runtime")

public:
    virtual ~AdaptableClass() = default;

    // The record's before-deserialization hook. A default of a type the field cannot take fails with
    // the cast error; a provider naming no public field fails with ArgumentException.
    void SetDefaultValue();
    // A field's value, a parameterless method's result or a property's value, on this record;
    // ArgumentException "Wrong member type" for anything else.
    ::Engine::Boxed GetValueFromValueProvider(const ::Engine::MemberInfo& member);

protected:
    AdaptableClass() = default;
    AdaptableClass(const AdaptableClass&) = default;
    AdaptableClass& operator=(const AdaptableClass&) = default;

private:
    ::Engine::Instance Self();
};

}  // namespace Tarnwick::Saving::Runtime
