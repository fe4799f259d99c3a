/*
 * Turns one tween description into a playing tween. Init picks the module cache for the chosen
 * source, and Build joins that cache with the timing and the blackboard. Run_Internal stores the
 * result in the runner's handle and passes it to the base class's Play, while ConstructTween uses
 * the same Build and leaves the stored handle alone.
 */
#include "studio/tweening/tween_runner.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {

void TweenRunner::Describe(::Engine::TypeBuilder<TweenRunner>& t) {
    t.Field("_tweenSource", &TweenRunner::_tweenSource).SerializeField();
    t.Field("_tweenObject", &TweenRunner::_tweenObject).SerializeField();
    t.Field("_inlineTween", &TweenRunner::_inlineTween).SerializeField();
    t.Field("_overrideBaseData", &TweenRunner::_overrideBaseData).SerializeField();
    t.Field("_baseData", &TweenRunner::_baseData).SerializeField();
    t.Field("_newLoopCallback", &TweenRunner::_newLoopCallback).SerializeField();
}

void TweenRunner::Init() {
    TweenRunnerBase::Init();
    // Cleared first, so that a source outside the enumeration keeps no cache from an earlier
    // initialization.
    _tweenModulesCache.reset();
    if (_tweenSource == TweenSourceType::InlineTween)
        _tweenModulesCache = std::make_unique<TweenModulesCache>(_inlineTween);
    else if (_tweenSource == TweenSourceType::TweenObject)
        _tweenModulesCache = std::make_unique<TweenModulesCache>(_tweenObject);
}

TweenHandle TweenRunner::Build() {
    ValidateInitialization();
    const TweenModulesCache empty;
    // Without a cache the empty one stands in, so an invalid source reaches the throw below
    // instead of a null dereference.
    const TweenModulesCache& cache = _tweenModulesCache ? *_tweenModulesCache : empty;
    switch (_tweenSource) {
        case TweenSourceType::InlineTween:
            return cache.CreateTween(_inlineTween._baseData, blackboard());
        case TweenSourceType::TweenObject:
            // Tested before the asset: a runner that supplies its own timing needs no asset at
            // this point.
            if (_overrideBaseData) return cache.CreateTween(_baseData, blackboard());
            if (!_tweenObject) throw ::Engine::NullReferenceException(Messages::NoTween);
            return cache.CreateTween(_tweenObject->inlineTween()._baseData, blackboard());
    }
    throw ::Engine::ArgumentOutOfRangeException(
        ::Engine::Format(::Engine::ExceptionText::InvalidSwitch, static_cast<int>(_tweenSource),
                         "TweenSourceType"),
        "_tweenSource");
}

ITweenHandlePtr TweenRunner::ConstructTween() {
    return std::make_shared<TweenHandle>(Build());
}

void TweenRunner::Run_Internal() {
    // Stored before Play, so that GetHandle already gives the new tween to callbacks raised during
    // the push.
    _tweenHandle = Build();
    Play(*_tweenHandle.GetValue(), _tweenHandle);
}

void TweenRunner::SubscribeExtra(ITween& tween) {
    ::Engine::Ref<TweenRunner> self(this);
    // The cast holds because Run_Internal passes only the result of Build, which is a single Tween
    // and not a sequence.
    static_cast<Tween&>(tween).NewLoopStarted().Add(NewLoopCallback([self](ITween& t) {
        if (self) self->_newLoopCallback.Invoke(t.shared_from_this());
    }));
}

}  // namespace Tarnwick::Tweening::Runtime
