#pragma once
// InlineTween: a designer-described tween: its timing plus the module instances it animates
// (each element keeps its own module class).
#include <memory>
#include <vector>

#include "studio/tweening/base_tween_data.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

struct InlineTween {
    ENGINE_RECORD(InlineTween, void, "Tarnwick.Tweening.Runtime.InlineTween", "Tarnwick.Tweening.Runtime")

    using ModuleArray = std::vector<std::shared_ptr<ITweenModule>>;

    // Default: default timing, no modules, enabled in sequences.
    InlineTween() = default;
    // The timing alone, not enabled in sequences.
    explicit InlineTween(const BaseTweenData& data) : _enabledInSequence(false), _baseData(data) {}
    // A deep copy: same timing, every module copied with Copy(), enabled in sequences.
    static InlineTween CopyOf(const InlineTween& other);

    static InlineTween Default() { return InlineTween(); }
    static std::vector<InlineTween> DefaultArray() { return {Default()}; }
    // Those with _enabledInSequence set, in order.
    static std::vector<InlineTween> GetEnabled(const std::vector<InlineTween>& tweens);

    const BaseTweenData& BaseData() const { return _baseData; }
    const ModuleArray& Modules() const { return _tweenModules; }

    bool _enabledInSequence = true;
    BaseTweenData _baseData = BaseTweenData::Default();
    ModuleArray _tweenModules;
};

}  // namespace Tarnwick::Tweening::Runtime
