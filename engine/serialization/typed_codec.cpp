/*
 * Converts boxed values to stream primitives and back, and turns the library and type names of a
 * stream into registry types. For writing, PrimitiveKind picks the kind for a type and ToPrimitive
 * stores a value in that kind; FromPrimitive goes the other way. LibraryText gives the library
 * name to write, and ResolveType looks up such a pair of names. Its record of whether the field
 * sweep has run belongs to the caller, in touched.
 */
#include "engine/serialization/typed_codec.h"

#include <array>

#include "engine/core/type.h"
#include "engine/serialization/boxed_array.h"

namespace Engine::TypedCodec {

std::optional<NrbfPrimitiveType> PrimitiveKind(const Type* t) {
    if (!t) return std::nullopt;
    // From here an enumeration is treated as its integer: SaveTest::Kind, stored as an int, yields
    // Int32.
    if (t->IsEnum()) t = t->EnumUnderlying();
    using P = NrbfPrimitiveType;
    // Built-in types live as long as the process, so the table is made once.
    static const std::array<std::pair<const Type*, P>, 13> kinds = {{
        {Builtin::Boolean(), P::Boolean},
        {Builtin::Byte(), P::Byte},
        {Builtin::SByte(), P::SByte},
        {Builtin::Int16(), P::Int16},
        {Builtin::UInt16(), P::UInt16},
        {Builtin::Int32(), P::Int32},
        {Builtin::UInt32(), P::UInt32},
        {Builtin::Int64(), P::Int64},
        {Builtin::UInt64(), P::UInt64},
        {Builtin::Single(), P::Single},
        {Builtin::Double(), P::Double},
        {TypeOf<DateTime>(), P::DateTime},
        {TypeOf<TimeSpan>(), P::TimeSpan},
    }};
    // Types are compared by address, so this relies on one Type object per type. Strings, records
    // and other types without an entry yield nullopt.
    for (const auto& [type, kind] : kinds)
        if (type == t) return kind;
    return std::nullopt;
}

NrbfPrimitive ToPrimitive(const Boxed& value, NrbfPrimitiveType kind) {
    using P = NrbfPrimitiveType;
    auto masked = [&](int bytes) {
        uint64_t bits = value.Bits();
        // Clears bits above the stored width, such as a sign extension: for 2 bytes the mask is (1
        // << 16) - 1 = 0xFFFF, so an Int16 of -2 is kept as 0xFFFE. Eight bytes skip this because
        // shifting a 64-bit value by 64 is undefined.
        if (bytes < 8) bits &= (uint64_t{1} << (bytes * 8)) - 1;
        return NrbfPrimitive{kind, bits, {}};
    };
    switch (kind) {
        case P::Boolean:
            return NrbfPrimitive::Boolean(value.Bits() != 0);
        case P::Byte:
        case P::SByte:
            return masked(1);
        case P::Int16:
        case P::UInt16:
            return masked(2);
        case P::Int32:
        case P::UInt32:
            return masked(4);
        case P::Int64:
        case P::UInt64:
            return masked(8);
        case P::Single:
            return NrbfPrimitive::Single(static_cast<float>(value.Real()));
        case P::Double:
            return NrbfPrimitive::Double(value.Real());
        case P::DateTime: {
            DateTime d = value.Get<DateTime>();
            return NrbfPrimitive::DateTime(d.Ticks(), static_cast<int>(d.Kind()));
        }
        case P::TimeSpan:
            return NrbfPrimitive::TimeSpan(value.Get<TimeSpan>().Ticks());
        default:
            break;
    }
    // PrimitiveKind yields no kind that ends up here; this catches a kind that came from
    // elsewhere.
    throw SerializationException(std::string("Values of kind ") + NrbfPrimitiveName(kind) +
                                 " cannot be written.");
}

// The result has the plain primitive type. A stored enumeration therefore comes back as its
// integer, and the caller has to restore the enumeration type.
Boxed FromPrimitive(const NrbfPrimitive& p) {
    using P = NrbfPrimitiveType;
    switch (p.type) {
        case P::Boolean:
            return Boxed::From(p.AsBool());
        case P::Byte:
            return Boxed::From(static_cast<std::uint8_t>(p.bits));
        case P::SByte:
            // Narrowing restores the sign: stored bits 0xFF become -1 here, but 255 as a Byte.
            return Boxed::From(static_cast<std::int8_t>(p.AsInt64()));
        case P::Int16:
            return Boxed::From(static_cast<std::int16_t>(p.AsInt64()));
        case P::UInt16:
            return Boxed::From(static_cast<std::uint16_t>(p.bits));
        case P::Int32:
            return Boxed::From(static_cast<std::int32_t>(p.AsInt64()));
        case P::UInt32:
            return Boxed::From(static_cast<std::uint32_t>(p.bits));
        case P::Int64:
            return Boxed::From(static_cast<std::int64_t>(p.AsInt64()));
        case P::UInt64:
            return Boxed::From(static_cast<std::uint64_t>(p.bits));
        case P::Single:
            return Boxed::From(p.AsSingle());
        case P::Double:
            return Boxed::From(p.AsDouble());
        case P::TimeSpan:
            return Boxed::From(TimeSpan(p.AsInt64()));
        case P::DateTime: {
            // Kind 3 is a local time flagged as ambiguous; it reads as local.
            int kind = p.DateTimeKind() == 3 ? 2 : p.DateTimeKind();
            // The range error is turned into SerializationException, so bad ticks in a stream
            // surface like its other format errors.
            try {
                return Boxed::From(DateTime(p.DateTimeTicks(), static_cast<DateTimeKind>(kind)));
            } catch (const ArgumentOutOfRangeException&) {
                throw SerializationException("DateTime ticks out of range: " +
                                             std::to_string(p.DateTimeTicks()));
            }
        }
        default:
            break;
    }
    throw SerializationException(std::string("Values of kind ") + NrbfPrimitiveName(p.type) +
                                 " are not supported.");
}

std::string LibraryText(const Type* t) {
    // Only mscorlib becomes the empty text. A type from System or System.Core keeps its module's
    // full name, although Find treats the three alike.
    return t->Module() == "mscorlib" ? std::string() : t->ModuleFullName();
}

// The result is a view into library's characters, so it must not outlive them.
std::string_view SimpleLibraryName(std::string_view library) {
    auto comma = library.find(',');
    if (comma != std::string_view::npos) library = library.substr(0, comma);
    while (!library.empty() && library.front() == ' ') library.remove_prefix(1);
    while (!library.empty() && library.back() == ' ') library.remove_suffix(1);
    return library;
}

namespace {
bool IsFramework(std::string_view simple) {
    return simple == "mscorlib" || simple == "System.Core" || simple == "System";
}

const Type* Find(std::string_view library, std::string_view name) {
    std::string_view simple = SimpleLibraryName(library);
    if (simple.empty() || IsFramework(simple)) {
        const Type* t = Type::Find(name);
        // The bare name could also match a type outside the framework, so the module is checked
        // before the type is returned.
        return t && IsFramework(t->Module()) ? t : nullptr;
    }
    // Builds a query such as "Game.Scripts.Runtime.Items.Kind, Game.Scripts.Runtime"; version and
    // culture have been cut off, so they play no part in the match.
    std::string query(name);
    query.append(", ").append(simple);
    return Type::Find(query);
}
}  // namespace

const Type* ResolveType(std::string_view library, std::string_view name, bool& touched) {
    // Peels off one array level per call, so "Kind[][]" resolves Kind first and then wraps it
    // twice. The size test keeps a bare "[]" from leaving an empty element name.
    if (name.size() > 2 && name.substr(name.size() - 2) == "[]") {
        const Type* element = ResolveType(library, name.substr(0, name.size() - 2), touched);
        return element ? BoxedArray::TypeFor(element) : nullptr;
    }
    const Type* t = Find(library, name);
    if (!t && !touched) {
        // Set before the sweep, so later misses with the same flag return null without walking the
        // fields again.
        touched = true;
        // FieldType() is called for its side effect of creating the field's type; the value itself
        // is not needed.
        for (const Type* type : Type::All())
            for (const FieldInfo* f : type->Fields()) (void)f->FieldType();
        t = Find(library, name);
    }
    return t;
}

// Null gives false, and so does the open List definition, which has no element type to read items
// as.
bool IsList(const Type* t) {
    return t && !t->IsGenericTypeDefinition() && t->GenericTypeDefinition() == Builtin::ListDefinition();
}
// Matches one set type only; sets of other elements are not recognised.
bool IsIntSet(const Type* t) {
    return t == Builtin::HashSetOfInt32();
}
bool IsNullable(const Type* t) {
    return t && !t->IsGenericTypeDefinition() && t->GenericTypeDefinition() == Builtin::NullableDefinition();
}

}  // namespace Engine::TypedCodec
