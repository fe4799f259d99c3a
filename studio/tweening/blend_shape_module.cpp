/*
 * Interpolates one blend-shape weight linearly from the value Activate reads off the renderer to
 * the stored target, so Activate must run before the first OnUpdate.
 */
#include "studio/tweening/blend_shape_module.h"

#include "engine/core/math/mathf.h"
#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

void BlendShapeModule::Describe(::Engine::TypeBuilder<BlendShapeModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_shapeIndex", &BlendShapeModule::_shapeIndex).SerializeField();
    t.Field("_targetValue", &BlendShapeModule::_targetValue).SerializeField();
    BindBlackboardFieldAttribute binding("rendererTarget");
    // The slot is typed as a plain Renderer while _target needs a skinned one, so this editor hint
    // names the narrower type.
    binding.ObjectType = ::Engine::TypeOf<::Engine::SkinnedMeshRenderer>();
    t.Field("_target", &BlendShapeModule::_target).SerializeField().Attribute(binding);
}

std::shared_ptr<BlendShapeModule> BlendShapeModule::Get(::Engine::Ref<::Engine::SkinnedMeshRenderer> renderer,
                                                        int shapeIndex, float targetValue) {
    auto m = GetInstance();
    m->_target = std::move(renderer);
    m->_shapeIndex = shapeIndex;
    m->_targetValue = ::Engine::Mathf::Clamp(targetValue, 0.0f, 100.0f);
    return m;
}

void BlendShapeModule::Activate() {
    _startValue = _target->GetBlendShapeWeight(_shapeIndex);
}

void BlendShapeModule::OnUpdate(float tweenProgress) {
    // From 20 to 80, progress 0.25 writes 35, while 1.2 counts as 1 and writes 80.
    _target->SetBlendShapeWeight(
        _shapeIndex, _startValue + ::Engine::Mathf::Clamp01(tweenProgress) * (_targetValue - _startValue));
}

// _startValue is left out because Activate reads it afresh for the copy.
void BlendShapeModule::CopyValuesTo(BlendShapeModule& to) const {
    to._shapeIndex = _shapeIndex;
    to._targetValue = _targetValue;
    to._target = _target;
}

}  // namespace Tarnwick::Tweening::Runtime
