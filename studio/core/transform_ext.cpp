/*
 * Re-parents a transform by working out its new local matrix first and then splitting that into
 * position, scale and rotation.
 */
#include "studio/core/transform_ext.h"

#include "engine/core/math/matrix4x4.h"

namespace Tarnwick::Core::Runtime {

using Engine::Matrix4x4;
using Engine::Vector3;

void TransformExt::SetParentKeepWorldScale(Engine::Transform& child,
                                           const Engine::Ref<Engine::Transform>& newParent) {
    Engine::Transform* parent = newParent.Get();
    const Matrix4x4 parentToWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::identity();
    // Has to be computed before SetParent: with false the old local values are kept, so the
    // child's world matrix changes as soon as the parent does.
    const Matrix4x4 local = parentToWorld.inverse() * child.localToWorldMatrix();
    child.SetParent(parent, false);
    const Vector3 x = local.GetColumn(0), y = local.GetColumn(1), z = local.GetColumn(2);
    child.set_localPosition(local.GetColumn(3));
    child.set_localScale(Vector3(x.magnitude(), y.magnitude(), z.magnitude()));
    child.set_localRotation(Engine::Quaternion::LookRotation(z.normalized(), y.normalized()));
}

}  // namespace Tarnwick::Core::Runtime
