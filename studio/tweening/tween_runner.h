/*
 * Declares the runner for a single tween, with its designer-set source, asset, inline tween and
 * optional timing override. The module cache is made from the source during Init, while the timing
 * is read again at each build, so the two follow later changes differently.
 */
#pragma once
// TweenRunner: plays one described tween, from a TweenObject asset or from its own inline tween.
#include <cstdint>

#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_modules_cache.h"
#include "studio/tweening/tween_object.h"
#include "studio/tweening/tween_runner_base.h"

namespace Tarnwick::Tweening::Runtime {

class TweenRunner : public TweenRunnerBase {
    ENGINE_TYPE(TweenRunner, TweenRunnerBase, "Tarnwick.Tweening.Runtime.TweenRunner",
                "Tarnwick.Tweening.Runtime")

public:
    enum class TweenSourceType : std::int32_t { TweenObject = 0, InlineTween = 1 };

    // ArgumentOutOfRangeException for a source outside the enumeration; NullReferenceException for
    // a TweenObject source without an asset unless the runner's own timing overrides it.
    ITweenHandlePtr ConstructTween() override;

    TweenSourceType SourceType() const { return _tweenSource; }
    // Does not touch the module cache; that follows the new source when Init next runs.
    void set_SourceType(TweenSourceType value) { _tweenSource = value; }
    ::Engine::Ref<Runtime::TweenObject> TweenObject() const { return _tweenObject; }
    void set_TweenObject(::Engine::Ref<Runtime::TweenObject> value) { _tweenObject = std::move(value); }
    bool OverrideBaseData() const { return _overrideBaseData; }
    void set_OverrideBaseData(bool value) { _overrideBaseData = value; }
    // Returns the field itself, so edits count from the next build. Build reads it only for the
    // TweenObject source with the override on.
    BaseTweenData& OverridedBaseData() { return _baseData; }
    BaseTweenData& InlineBaseData() { return _inlineTween._baseData; }
    Runtime::InlineTween& inlineTween() { return _inlineTween; }
    TweenCallback& TweenNewLoopStarted() { return _newLoopCallback; }

protected:
    void Init() override;
    // Wraps a copy of the stored handle, so the result is non-null even before the first play,
    // when the handle inside is empty.
    ITweenHandlePtr GetHandle() override { return std::make_shared<TweenHandle>(_tweenHandle); }
    void Run_Internal() override;
    void SubscribeExtra(ITween& tween) override;

private:
    TweenHandle Build();

    TweenSourceType _tweenSource = TweenSourceType::TweenObject;
    ::Engine::Ref<Runtime::TweenObject> _tweenObject;
    Runtime::InlineTween _inlineTween = Runtime::InlineTween::Default();
    bool _overrideBaseData = false;
    BaseTweenData _baseData = BaseTweenData::Default();
    TweenCallback _newLoopCallback;
    // Replaced by each run. An earlier tween that was not stopped first is then out of reach of
    // Stop and SetPause.
    TweenHandle _tweenHandle = TweenHandle::Empty();
    // Null before Init, and after an Init with an invalid source.
    std::unique_ptr<TweenModulesCache> _tweenModulesCache;
};
ENGINE_ENUM(TweenRunner::TweenSourceType, "Tarnwick.Tweening.Runtime.TweenRunner+TweenSourceType",
            "Tarnwick.Tweening.Runtime", TweenObject, InlineTween)

}  // namespace Tarnwick::Tweening::Runtime
