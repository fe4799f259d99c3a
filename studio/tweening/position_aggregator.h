#pragma once
// PositionAggregator: a fixed position or a getter read anew at every update (so that a tween
// can follow a moving target).
#include <functional>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Tarnwick::Tweening::Runtime {

using PositionGetter = std::function<::Engine::Vector3()>;

class PositionAggregator {
    ENGINE_RECORD(PositionAggregator, void, "Tarnwick.Tweening.Runtime.PositionAggregator",
                  "Tarnwick.Tweening.Runtime")

public:
    PositionAggregator() = default;
    PositionAggregator(::Engine::Vector3 staticValue) : _staticValue(staticValue) {}
    // NullReferenceException "Dynamic value getter can't be null" for an empty getter.
    PositionAggregator(PositionGetter getter);
    // The transform's world position.
    PositionAggregator(::Engine::Ref<::Engine::Transform> transform)
        : PositionAggregator(FromTransform(transform)) {}

    static PositionAggregator FromTransform(::Engine::Ref<::Engine::Transform> transform);
    static PositionAggregator FromTransformLocal(::Engine::Ref<::Engine::Transform> transform);

    ::Engine::Vector3 Value() const { return _isDynamic ? _dynamicValueGetter() : _staticValue; }
    operator ::Engine::Vector3() const { return Value(); }
    bool IsDynamic() const { return _isDynamic; }

private:
    ::Engine::Vector3 _staticValue;
    PositionGetter _dynamicValueGetter;
    bool _isDynamic = false;
};

}  // namespace Tarnwick::Tweening::Runtime
