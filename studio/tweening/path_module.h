#pragma once
// PathModule: moves a transform along a spline path by the eased progress (normalised distance),
// optionally turning it along the path's direction. The target comes from the blackboard binding.
#include "engine/core/transform.h"
#include "engine/render/spline_path.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

class PathModule final : public TweenModule<PathModule> {
    ENGINE_RECORD_POLY(PathModule, void, "Tarnwick.Tweening.Runtime.PathModule", "Tarnwick.Tweening.Runtime")

public:
    static std::shared_ptr<PathModule> Get(::Engine::Ref<::Engine::SplinePath> path, bool alignToDirection);

    bool RelativeValues() const override { return false; }
    void Activate() override {}
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(PathModule& to) const override;
    // Also forgets the bound target, which the pool's reset does not copy.
    void Dispose() override {
        _target.Reset();
        TweenModule::Dispose();
    }

private:
    bool _alignToDirection = false;
    ::Engine::Ref<::Engine::SplinePath> _path;
    ::Engine::Ref<::Engine::Transform> _target;  // bound only, never copied
};

}  // namespace Tarnwick::Tweening::Runtime
