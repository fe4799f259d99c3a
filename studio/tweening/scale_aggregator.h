#pragma once
// ScaleAggregator: a scale vector, or a uniform factor f meaning (f, f, f).
#include "engine/core/math/vector3.h"
#include "engine/core/type.h"

namespace Tarnwick::Tweening::Runtime {

class ScaleAggregator {
    ENGINE_RECORD(ScaleAggregator, void, "Tarnwick.Tweening.Runtime.ScaleAggregator",
                  "Tarnwick.Tweening.Runtime")

public:
    ScaleAggregator() = default;
    ScaleAggregator(::Engine::Vector3 value) : _value(value) {}
    ScaleAggregator(float factor) : _value(factor, factor, factor) {}

    ::Engine::Vector3 Value() const { return _value; }
    operator ::Engine::Vector3() const { return _value; }

private:
    ::Engine::Vector3 _value;
};

}  // namespace Tarnwick::Tweening::Runtime
