/*
 * Carries the play logic that single and sequence runners share. Run and the enable and disable
 * events go through ExecuteAutoBehaviour, whose flags select a stop, a reset and a play. Playing
 * calls the subclass's Run_Internal, which builds a tween and hands it to Play. The control
 * methods go through GetHandle and so address the last tween played.
 */
#include "studio/tweening/tween_runner_base.h"

#include "studio/tweening/tween_sequence.h"

namespace Tarnwick::Tweening::Runtime {

void TweenRunnerBase::Describe(::Engine::TypeBuilder<TweenRunnerBase>& t) {
    t.ExecutionOrder(ExecutionOrder);
    t.Field("_updateType", &TweenRunnerBase::_updateType).SerializeField();
    t.Field("_blackboard", &TweenRunnerBase::_blackboard).SerializeField();
    t.Field("_onEnable", &TweenRunnerBase::_onEnable).SerializeField();
    t.Field("_onDisable", &TweenRunnerBase::_onDisable).SerializeField();
    t.Field("_onRun", &TweenRunnerBase::_onRun).SerializeField();
    t.Field("_playCallback", &TweenRunnerBase::_playCallback).SerializeField();
    t.Field("_startCallback", &TweenRunnerBase::_startCallback).SerializeField();
    t.Field("_completeCallback", &TweenRunnerBase::_completeCallback).SerializeField();
    t.Field("_pauseChangedCallback", &TweenRunnerBase::_pauseChangedCallback).SerializeField();
    t.Field("_updateCallback", &TweenRunnerBase::_updateCallback).SerializeField();
}

void TweenRunnerBase::Run() {
    ExecuteAutoBehaviour(_onRun);
}

void TweenRunnerBase::Stop() {
    if (ITweenHandlePtr h = GetHandle()) h->StopIfAlive(false);
}

void TweenRunnerBase::SetPause(bool isPaused) {
    if (ITweenHandlePtr h = GetHandle()) h->SetPauseIfAlive(isPaused);
}

void TweenRunnerBase::ResetValues() {
    if (ITweenHandlePtr h = GetHandle()) h->ResetValuesIfAlive();
}

void TweenRunnerBase::StopAndReset() {
    Stop();
    ResetValues();
}

void TweenRunnerBase::ValidateInitialization() {
    // Lets a runner be used before Awake. Once initialized, later calls do nothing, so the caches
    // are not rebuilt on each play.
    if (!_isInitialized) Init();
}

bool TweenRunnerBase::TryGetAliveTween(TweenRunnerBase& runner, std::shared_ptr<ITween>& tween) {
    ITweenHandlePtr h = runner.GetHandle();
    // Written whatever the outcome; the return value alone tells whether the tween is alive.
    tween = h ? h->Value() : nullptr;
    return h && h->IsAlive();
}

void TweenRunnerBase::ExecuteAutoBehaviour(AutoBehaviour flags) {
    ValidateInitialization();
    // The order matters. Stop and Play together (1 | 4 = 5) end the old tween and then start a new
    // one; playing first would replace the handle, and the stop would hit the new tween.
    if ((flags & AutoBehaviour::Stop) != AutoBehaviour::None) Stop();
    if ((flags & AutoBehaviour::Reset) != AutoBehaviour::None) ResetValues();
    if ((flags & AutoBehaviour::Play) != AutoBehaviour::None) Run_Internal();
}

void TweenRunnerBase::Play(ITween& tween, ITweenHandle<>& handle) {
    // The tween may outlive the runner: the relays hold a handle that turns null with it.
    ::Engine::Ref<TweenRunnerBase> self(this);
    auto shared = [](ITween& t) { return t.shared_from_this(); };
    tween.Started().Add(StartCallback([self, shared](ITween& t) {
        if (self) self->_startCallback.Invoke(shared(t));
    }));
    tween.Updated().Add(UpdateCallback([self, shared](ITween& t) {
        if (self) self->_updateCallback.Invoke(shared(t));
    }));
    auto pauseRelay = PauseStateChangedCallback([self, shared](ITween& t, bool) {
        if (self) self->_pauseChangedCallback.Invoke(shared(t));
    });
    // The pause event is reached through the concrete type, not through ITween, so a further kind
    // of tween would need its own branch here.
    if (auto* single = dynamic_cast<Tween*>(&tween))
        single->PauseChanged().Add(pauseRelay);
    else if (auto* sequence = dynamic_cast<TweenSequence*>(&tween))
        sequence->PauseChanged().Add(pauseRelay);
    tween.Completed().Add(CompleteCallback([self, shared](ITween& t) {
        if (!self) return;
        // Runs before the designer's callbacks and is looked up at completion, so it may be set
        // after Play.
        if (self->_onCompleteInternal) self->_onCompleteInternal();
        self->_completeCallback.Invoke(shared(t));
    }));
    SubscribeExtra(tween);
    // The push can take the strong reference from the handle; this copy keeps the tween valid for
    // the event raised after it.
    std::shared_ptr<ITween> keep = tween.shared_from_this();
    // Comes after all subscriptions, so that events raised by the push itself reach the relays.
    handle.Push(_updateType);
    _playCallback.Invoke(keep);
}

}  // namespace Tarnwick::Tweening::Runtime
