#pragma once
// BlendShapeModule: drives one blend-shape weight of a skinned mesh renderer from its value at
// activation to a target in [0, 100]; the progress is clamped, so overshooting eases stay between.
#include "engine/render/skinned_mesh_renderer.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

class BlendShapeModule final : public TweenModule<BlendShapeModule> {
    ENGINE_RECORD_POLY(BlendShapeModule, void, "Tarnwick.Tweening.Runtime.BlendShapeModule",
                       "Tarnwick.Tweening.Runtime")

public:
    static std::shared_ptr<BlendShapeModule> Get(::Engine::Ref<::Engine::SkinnedMeshRenderer> renderer,
                                                 int shapeIndex, float targetValue);

    bool RelativeValues() const override { return false; }
    void Activate() override;
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(BlendShapeModule& to) const override;

private:
    int _shapeIndex = 0;
    float _targetValue = 0.0f;
    ::Engine::Ref<::Engine::SkinnedMeshRenderer> _target;

    float _startValue = 0.0f;
};

}  // namespace Tarnwick::Tweening::Runtime
