#pragma once
// StatModifier: one step of a Stat's calculation. Without an order it takes its type's number, so
// flat additions come first, then summed percentages, then multiplied percentages. `source` is the
// thing that applied it, compared by identity only.
#include <cstdint>

#include "engine/core/enum_type.h"
#include "engine/core/type.h"

namespace Tarnwick::Common::Runtime {

class StatModifier {
public:
    enum class Type : int32_t { Flat = 100, PercentAdd = 200, PercentMult = 300 };

    ENGINE_RECORD_POLY(StatModifier, void, "Tarnwick.Common.Runtime.StatModifier", "Tarnwick.Common.Runtime")
    virtual ~StatModifier() = default;

    StatModifier() : StatModifier(0.0f, Type::Flat) {}
    StatModifier(float value, Type type, int order, const void* source)
        : value(value), type(type), order(order), source(source) {}
    StatModifier(float value, Type type) : StatModifier(value, type, static_cast<int>(type), nullptr) {}
    StatModifier(float value, Type type, int order) : StatModifier(value, type, order, nullptr) {}
    StatModifier(float value, Type type, const void* source)
        : StatModifier(value, type, static_cast<int>(type), source) {}

    float value;
    Type type;
    int order;
    const void* source;
};

ENGINE_ENUM(StatModifier::Type, "Tarnwick.Common.Runtime.StatModifier+Type", "Tarnwick.Common.Runtime", Flat,
            PercentAdd, PercentMult)

}  // namespace Tarnwick::Common::Runtime
