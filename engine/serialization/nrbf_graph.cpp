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

uint32_t* NrbfObjectTable::Slot(int32_t id, bool grow) {
    const int64_t wide = id;
    const bool positive = wide >= 0;
    const uint64_t key = static_cast<uint64_t>(positive ? wide : -wide);
    std::vector<uint32_t>& dense = positive ? _positive : _negative;
    if (key < dense.size()) return &dense[key];
    // Compact ids go to the dense tables; their size stays within a multiple of the count.
    if (grow && key <= 2 * _entries.size() + 1024) {
        dense.resize(std::max<size_t>(key + 1, dense.size() * 2));
        return &dense[key];
    }
    if (grow) return &_far[id];
    auto it = _far.find(id);
    return it == _far.end() ? nullptr : &it->second;
}

int64_t NrbfObjectTable::IndexOf(int32_t id) const {
    uint32_t* slot = const_cast<NrbfObjectTable*>(this)->Slot(id, false);
    return slot && *slot != 0 ? static_cast<int64_t>(*slot) - 1 : -1;
}

const NrbfObject* NrbfObjectTable::Find(int32_t id) const {
    const int64_t index = IndexOf(id);
    return index < 0 ? nullptr : &_entries[static_cast<size_t>(index)].second;
}

NrbfObject* NrbfObjectTable::Insert(int32_t id, NrbfObject object) {
    if (IndexOf(id) >= 0) return nullptr;
    if (_entries.size() >= UINT32_MAX - 1) throw SerializationException("NRBF graph has too many objects");
    uint32_t* slot = Slot(id, true);
    _entries.emplace_back(id, std::move(object));
    *slot = static_cast<uint32_t>(_entries.size());
    return &_entries.back().second;
}

NrbfObject& NrbfObjectTable::operator[](int32_t id) {
    const int64_t index = IndexOf(id);
    if (index >= 0) return _entries[static_cast<size_t>(index)].second;
    return *Insert(id, NrbfObject{});
}

std::vector<const NrbfObjectTable::Entry*> NrbfObjectTable::Sorted() const {
    std::vector<const Entry*> sorted;
    sorted.reserve(_entries.size());
    for (auto& e : _entries) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry* a, const Entry* b) { return a->first < b->first; });
    return sorted;
}

bool NrbfObjectTable::operator==(const NrbfObjectTable& other) const {
    if (size() != other.size()) return false;
    for (auto& [id, o] : _entries) {
        const NrbfObject* mine = other.Find(id);
        if (!mine || !(*mine == o)) return false;
    }
    return true;
}

const NrbfObject* NrbfGraph::Find(int32_t id) const {
    return objects.Find(id);
}

const NrbfObject& NrbfGraph::At(int32_t id) const {
    if (auto* o = Find(id)) return *o;
    throw SerializationException("NRBF graph has no object with id " + std::to_string(id));
}

bool NrbfGraph::SameGraph(const NrbfGraph& other) const {
    if (rootId != other.rootId || objects.size() != other.objects.size()) return false;
    for (auto& [id, o] : objects) {
        const NrbfObject* theirs = other.objects.Find(id);
        if (!theirs || !(theirs->body == o.body)) return false;
    }
    return true;
}

}  // namespace Engine
