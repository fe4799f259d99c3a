#pragma once
// RotationAggregator: fixed Euler angles (degrees) or a getter of them read anew at every update.
#include <functional>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Tarnwick::Tweening::Runtime {

using RotationGetter = std::function<::Engine::Vector3()>;

class RotationAggregator {
    ENGINE_RECORD(RotationAggregator, void, "Tarnwick.Tweening.Runtime.RotationAggregator",
                  "Tarnwick.Tweening.Runtime")

public:
    RotationAggregator() = default;
    RotationAggregator(::Engine::Vector3 eulerAngles) : _staticValue(eulerAngles) {}
    // Static: the rotation's Euler angles, each in [0, 360).
    RotationAggregator(::Engine::Quaternion rotation);
    // NullReferenceException "Dynamic value getter can't be null" for an empty getter.
    RotationAggregator(RotationGetter getter);
    // The transform's world Euler angles.
    RotationAggregator(::Engine::Ref<::Engine::Transform> transform)
        : RotationAggregator(FromTransform(transform)) {}

    static RotationAggregator FromTransform(::Engine::Ref<::Engine::Transform> transform);
    static RotationAggregator FromTransformLocal(::Engine::Ref<::Engine::Transform> transform);

    ::Engine::Vector3 VectorValue() const { return _isDynamic ? _dynamicValueGetter() : _staticValue; }
    ::Engine::Quaternion QuaternionValue() const { return ::Engine::Quaternion::Euler(VectorValue()); }
    operator ::Engine::Vector3() const { return VectorValue(); }
    operator ::Engine::Quaternion() const { return QuaternionValue(); }
    bool IsDynamic() const { return _isDynamic; }

private:
    ::Engine::Vector3 _staticValue;
    RotationGetter _dynamicValueGetter;
    bool _isDynamic = false;
};

}  // namespace Tarnwick::Tweening::Runtime
