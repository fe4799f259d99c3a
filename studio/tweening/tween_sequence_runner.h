#pragma once
// TweenSequenceRunner: plays a sequence of described tweens: the runner's inline tweens, the
// inline tweens of a TweenSequenceObject asset, or a list of TweenObject assets. Only tweens
// enabled in sequences take part; each uses the cache of its own index.
#include <cstdint>
#include <vector>

#include "studio/tweening/tween_modules_cache.h"
#include "studio/tweening/tween_object.h"
#include "studio/tweening/tween_runner_base.h"
#include "studio/tweening/tween_sequence_handle.h"

namespace Tarnwick::Tweening::Runtime {

class TweenSequenceRunner : public TweenRunnerBase {
    ENGINE_TYPE(TweenSequenceRunner, TweenRunnerBase, "Tarnwick.Tweening.Runtime.TweenSequenceRunner",
                "Tarnwick.Tweening.Runtime")

public:
    enum class TweenSourceType : std::int32_t { TweenObjects = 0, SequenceObject = 1, InlineTween = 2 };

    // ArgumentOutOfRangeException for a source outside the enumeration.
    ITweenHandlePtr ConstructTween() override;

    TweenSourceType SourceType() const { return _tweenSourceType; }
    void set_SourceType(TweenSourceType value) { _tweenSourceType = value; }
    const std::vector<::Engine::Ref<TweenObject>>& TweenObjects() const { return _tweenObjects; }
    void set_TweenObjects(std::vector<::Engine::Ref<TweenObject>> value) { _tweenObjects = std::move(value); }
    ::Engine::Ref<Runtime::TweenSequenceObject> TweenSequenceObject() const { return _tweenSequenceObject; }
    void set_TweenSequenceObject(::Engine::Ref<Runtime::TweenSequenceObject> value) {
        _tweenSequenceObject = std::move(value);
    }
    Runtime::SequenceMode SequenceMode() const { return _sequenceMode; }
    void set_SequenceMode(Runtime::SequenceMode value) { _sequenceMode = value; }
    std::vector<InlineTween>& inlineTweens() { return _inlineTweens; }

protected:
    void Init() override;
    ITweenHandlePtr GetHandle() override {
        return std::make_shared<TweenSequenceHandle>(_tweenSequenceHandle);
    }
    void Run_Internal() override;

private:
    TweenSequenceHandle Build();
    // The source tweens in order, disabled ones included.
    std::vector<InlineTween> SourceTweens() const;

    TweenSourceType _tweenSourceType = TweenSourceType::TweenObjects;
    ::Engine::Ref<Runtime::TweenSequenceObject> _tweenSequenceObject;
    std::vector<::Engine::Ref<TweenObject>> _tweenObjects;
    std::vector<InlineTween> _inlineTweens = InlineTween::DefaultArray();
    Runtime::SequenceMode _sequenceMode = Runtime::SequenceMode::Parallel;
    TweenSequenceHandle _tweenSequenceHandle = TweenSequenceHandle::Empty();
    std::vector<TweenModulesCache> _tweenModuelsCache;
};
ENGINE_ENUM(TweenSequenceRunner::TweenSourceType,
            "Tarnwick.Tweening.Runtime.TweenSequenceRunner+TweenSourceType", "Tarnwick.Tweening.Runtime",
            TweenObjects, SequenceObject, InlineTween)

}  // namespace Tarnwick::Tweening::Runtime
