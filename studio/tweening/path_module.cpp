/*
 * Places a transform on a spline at the tween's progress. Get supplies the path and the alignment
 * flag, while the target arrives through the blackboard attribute declared in Describe; both
 * references must be set before the first OnUpdate, which uses them directly.
 */
#include "studio/tweening/path_module.h"

#include "engine/core/math/quaternion.h"
#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

void PathModule::Describe(::Engine::TypeBuilder<PathModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_alignToDirection", &PathModule::_alignToDirection).SerializeField();
    t.Field("_path", &PathModule::_path).SerializeField().Attribute(BindBlackboardFieldAttribute("path"));
    t.Field("_target", &PathModule::_target)
        .NonSerialized()
        .Attribute(BindBlackboardFieldAttribute("transformTarget"));
}

std::shared_ptr<PathModule> PathModule::Get(::Engine::Ref<::Engine::SplinePath> path, bool alignToDirection) {
    auto m = GetInstance();
    m->_path = std::move(path);
    m->_alignToDirection = alignToDirection;
    return m;
}

void PathModule::OnUpdate(float tweenProgress) {
    const ::Engine::SplinePoint point = _path->GetPoint(tweenProgress, true);
    _target->set_position(point.position);
    if (_alignToDirection) _target->set_rotation(::Engine::Quaternion::LookRotation(point.direction));
}

// The target is left out, so a copy has to be bound again before it is updated.
void PathModule::CopyValuesTo(PathModule& to) const {
    to._alignToDirection = _alignToDirection;
    to._path = _path;
}

}  // namespace Tarnwick::Tweening::Runtime
