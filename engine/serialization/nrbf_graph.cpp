#include "engine/serialization/nrbf_graph.h"

#include <algorithm>
#include <bit>

#include "engine/core/base/exceptions.h"

namespace Engine {

const char* NrbfPrimitiveName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "Boolean";
        case NrbfPrimitiveType::Byte:
            return "Byte";
        case NrbfPrimitiveType::Char:
            return "Char";
        case NrbfPrimitiveType::Decimal:
            return "Decimal";
        case NrbfPrimitiveType::Double:
            return "Double";
        case NrbfPrimitiveType::Int16:
            return "Int16";
        case NrbfPrimitiveType::Int32:
            return "Int32";
        case NrbfPrimitiveType::Int64:
            return "Int64";
        case NrbfPrimitiveType::SByte:
            return "SByte";
        case NrbfPrimitiveType::Single:
            return "Single";
        case NrbfPrimitiveType::TimeSpan:
            return "TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "DateTime";
        case NrbfPrimitiveType::UInt16:
            return "UInt16";
        case NrbfPrimitiveType::UInt32:
            return "UInt32";
        case NrbfPrimitiveType::UInt64:
            return "UInt64";
    }
    return "";
}

bool IsNrbfDecimalText(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    std::string mantissa;
    std::size_t intDigits = 0, fracDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++intDigits) mantissa += text[i];
    if (intDigits == 0) return false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fracDigits) mantissa += text[i];
        if (fracDigits == 0 || fracDigits > 28) return false;
    }
    if (i != text.size()) return false;
    mantissa.erase(0, std::min(mantissa.find_first_not_of('0'), mantissa.size()));
    static constexpr std::string_view kMax = "79228162514264337593543950335";  // 2^96 - 1
    return mantissa.size() < kMax.size() || (mantissa.size() == kMax.size() && mantissa <= kMax);
}

bool IsNrbfPrimitiveType(uint8_t code) {
    return *NrbfPrimitiveName(static_cast<NrbfPrimitiveType>(code)) != '\0';
}

NrbfPrimitive NrbfPrimitive::Single(float v) {
    return {NrbfPrimitiveType::Single, std::bit_cast<uint32_t>(v), {}};
}
NrbfPrimitive NrbfPrimitive::Double(double v) {
    return {NrbfPrimitiveType::Double, std::bit_cast<uint64_t>(v), {}};
}

int64_t NrbfPrimitive::AsInt64() const {
    switch (type) {
        case NrbfPrimitiveType::SByte:
            return static_cast<int8_t>(bits);
        case NrbfPrimitiveType::Int16:
            return static_cast<int16_t>(bits);
        case NrbfPrimitiveType::Int32:
            return static_cast<int32_t>(bits);
        case NrbfPrimitiveType::Single:
            return static_cast<int64_t>(AsSingle());
        case NrbfPrimitiveType::Double:
            return static_cast<int64_t>(AsDouble());
        default:
            return static_cast<int64_t>(bits);
    }
}

float NrbfPrimitive::AsSingle() const {
    if (type == NrbfPrimitiveType::Single) return std::bit_cast<float>(static_cast<uint32_t>(bits));
    return static_cast<float>(AsDouble());
}

double NrbfPrimitive::AsDouble() const {
    if (type == NrbfPrimitiveType::Double) return std::bit_cast<double>(bits);
    if (type == NrbfPrimitiveType::Single) return AsSingle();
    if (type == NrbfPrimitiveType::UInt64) return static_cast<double>(bits);
    return static_cast<double>(AsInt64());
}

bool NrbfMemberType::operator==(const NrbfMemberType& o) const {
    if (binaryType != o.binaryType) return false;
    switch (binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return primitive == o.primitive;
        case NrbfBinaryType::SystemClass:
            return className == o.className;
        case NrbfBinaryType::Class:
            return className == o.className && library == o.library;
        default:
            return true;
    }
}

const NrbfValue* NrbfClass::Find(const std::string& member) const {
    if (!info) return nullptr;
    for (size_t i = 0; i < info->memberNames.size() && i < values.size(); ++i) {
        if (info->memberNames[i] == member) return &values[i];
    }
    return nullptr;
}

bool NrbfClass::operator==(const NrbfClass& o) const {
    if (static_cast<bool>(info) != static_cast<bool>(o.info)) return false;
    if (info && !(*info == *o.info)) return false;
    return values == o.values;
}

const NrbfObject* NrbfGraph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const NrbfObject& NrbfGraph::At(int32_t id) const {
    if (auto* o = Find(id)) return *o;
    throw SerializationException("NRBF graph has no object with id " + std::to_string(id));
}

bool NrbfGraph::SameGraph(const NrbfGraph& other) const {
    if (rootId != other.rootId || objects.size() != other.objects.size()) return false;
    for (auto a = objects.begin(), b = other.objects.begin(); a != objects.end(); ++a, ++b) {
        if (a->first != b->first || !(a->second.body == b->second.body)) return false;
    }
    return true;
}

}  // namespace Engine
