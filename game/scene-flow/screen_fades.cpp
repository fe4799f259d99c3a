/*
 * Covers the screen around level changes with two kinds of fade. FadeScreen listens to the world
 * graph's level events and completes its tween at once. TransitionFadeScreen works in stages over
 * time: Show() plays the transition and then the loading tween, while Hide() plays a loading
 * tween, then the transition, and switches the screen off. Its stages are chained through
 * callbacks, and each Show() or Hide() raises _generation so that callbacks from an earlier call
 * drop out.
 */
#include "game/scene-flow/screen_fades.h"

#include "studio/scene-management/world_graph_manager.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/tween.h"

namespace Game::Scripts::Runtime {

using ::Engine::Ref;
using ::Tarnwick::Tweening::Runtime::CompleteCallback;
using ::Tarnwick::Tweening::Runtime::ITween;
using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::TweenRunnerBase;
using ::Tarnwick::Tweening::Runtime::UpdateType;
using WGM = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

// The quoted names here and in the functions below tie stored values to fields, so renaming one
// cuts it off from existing content.
void TransitionProfile::Describe(::Engine::TypeBuilder<TransitionProfile>& t) {
    t.Field("_duration", &TransitionProfile::_duration).SerializeField();
}

void ScreenTransitionAnimator::Describe(::Engine::TypeBuilder<ScreenTransitionAnimator>& t) {
    t.Field("_profile", &ScreenTransitionAnimator::_profile).SerializeField();
}

void FadeScreen::Describe(::Engine::TypeBuilder<FadeScreen>& t) {
    t.Field("_fadeIn", &FadeScreen::_fadeIn).SerializeField();
    t.Field("_fadeOut", &FadeScreen::_fadeOut).SerializeField();
}

void TransitionFadeScreen::Describe(::Engine::TypeBuilder<TransitionFadeScreen>& t) {
    t.Field("_parentCanvas", &TransitionFadeScreen::_parentCanvas).SerializeField();
    t.Field("_transitionAnimator", &TransitionFadeScreen::_transitionAnimator).SerializeField();
    t.Field("_showProfile", &TransitionFadeScreen::_showProfile).SerializeField();
    t.Field("_hideProfile", &TransitionFadeScreen::_hideProfile).SerializeField();
    t.Field("_transitionImage", &TransitionFadeScreen::_transitionImage).SerializeField();
    t.Field("_parentLoading", &TransitionFadeScreen::_parentLoading).SerializeField();
    t.Field("_enableLoading", &TransitionFadeScreen::_enableLoading).SerializeField();
    t.Field("_disableLoading", &TransitionFadeScreen::_disableLoading).SerializeField();
}

// --- fade screen ---

void FadeScreen::Apply(const Ref<TweenRunnerBase>& runner) {
    // The previous fade is finished before its handle is replaced, so two fades don't run against
    // each other.
    if (_fadeHandle) _fadeHandle->CompleteIfAlive();
    _fadeHandle = runner ? runner->ConstructTween() : nullptr;
    if (!_fadeHandle) return;
    _fadeHandle->Push(UpdateType::PerFrame);
    // Completing right after the push means the tween isn't left to play over the following
    // frames.
    _fadeHandle->CompleteIfAlive();
}

void FadeScreen::Show() {
    Apply(_fadeIn);
}

void FadeScreen::Hide() {
    Apply(_fadeOut);
}

// Drops its own earlier handlers first, so a second call doesn't make each event fire twice. The
// handlers capture this, so Unsubscribe() must run before the screen goes away.
void FadeScreen::Subscribe() {
    Unsubscribe();
    auto unloading = WGM::Level().BeforeUnload().Add([this](auto&&...) { Show(); });
    auto loading = WGM::Level().BeforeLoad().Add([this](auto&&...) { Show(); });
    auto reloading = WGM::BeforeLevelReload().Add([this](auto&&...) { Show(); });
    auto loaded = WGM::Level().AfterLoad().Add([this](auto&&...) { Hide(); });
    // Each remover keeps the token that Add() returned and must give it back to the same event.
    _unsubscribe = {[unloading] { WGM::Level().BeforeUnload().Remove(unloading); },
                    [loading] { WGM::Level().BeforeLoad().Remove(loading); },
                    [reloading] { WGM::BeforeLevelReload().Remove(reloading); },
                    [loaded] { WGM::Level().AfterLoad().Remove(loaded); }};
}

void FadeScreen::Unsubscribe() {
    // Clearing the list after running the removers makes a repeated call do nothing.
    for (auto& u : _unsubscribe) u();
    _unsubscribe.clear();
}

// --- transition screen ---

void TransitionFadeScreen::Awake() {
    RunLoadingTween(_disableLoading, {});
    // The tween is completed at once, so the screen starts with loading already hidden. The handle
    // is null when there is no runner or it made no tween.
    if (_loadingHandle) _loadingHandle->CompleteIfAlive();
    SetActiveScreen(false);
}

bool TransitionFadeScreen::ScreenActive() const {
    return gameObject()->activeSelf();
}

void TransitionFadeScreen::SetActiveScreen(bool isActive) {
    if (_parentCanvas) _parentCanvas->set_enabled(isActive);
    gameObject()->SetActive(isActive);
}

void TransitionFadeScreen::StopTweens() {
    _transitionHandle.StopIfAlive(false);
    if (_loadingHandle) {
        // ResetValuesIfAlive() acts on a live tween, so it has to come before the stop.
        _loadingHandle->ResetValuesIfAlive();
        _loadingHandle->StopIfAlive(false);
    }
}

void TransitionFadeScreen::RunTransitionTween(Action onComplete) {
    // Without an animator or a profile the duration is 0, which takes the immediate path below.
    const float duration = _transitionAnimator && _transitionAnimator->Profile()
                               ? _transitionAnimator->Profile()->Duration()
                               : 0.0f;
    // The update callback holds this copy, so it keeps driving the same animator even if the field
    // changes.
    const Ref<ScreenTransitionAnimator> animator = _transitionAnimator;
    if (duration <= 0.0f) {  // a tween of no length never completes: end at once
        if (animator) animator->set_Progress(1.0f);
        // Runs before this function returns, so with a duration of 0 the next stage starts inside
        // the same Show() or Hide() call.
        if (onComplete) onComplete();
        return;
    }
    _transitionHandle = Tween::Create(duration);
    // Linear easing makes progress follow time directly: a quarter of the way through, p is 0.25.
    // Ignoring the timescale keeps the transition moving while game time is slowed or stopped.
    _transitionHandle.SetEase(&::Tarnwick::Tweening::Runtime::Easing::Linear)
        .SetIgnoreTimescale(true)
        .AddOnUpdate([animator](float p) {
            if (animator) animator->set_Progress(p);
        })
        .AddOnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
    _transitionHandle.Push(UpdateType::PerFrame);
}

void TransitionFadeScreen::RunLoadingTween(const Ref<TweenRunnerBase>& runner, Action done) {
    // A loading tween still alive here is completed, which may run its callback; the generation
    // checks in Show() and Hide() discard it if it is out of date.
    if (_loadingHandle) _loadingHandle->CompleteIfAlive();
    _loadingHandle = runner ? runner->ConstructTween() : nullptr;
    if (!_loadingHandle) {
        // A missing tween counts as finished, so the chain of stages carries on without it.
        if (done) done();
        return;
    }
    // Added before the push, so the callback is in place however soon the tween ends.
    _loadingHandle->AddOnCompleteIfAlive(CompleteCallback([done = std::move(done)](ITween&) {
        if (done) done();
    }));
    _loadingHandle->Push(UpdateType::PerFrame);
}

void TransitionFadeScreen::Show(Action onComplete) {
    StopTweens();
    // If this Show() takes generation 5 and a Hide() follows with 6, the callbacks here compare 5
    // with 6 and return. The onComplete of an overtaken call is therefore not called.
    const unsigned generation = ++_generation;
    const Ref<TransitionFadeScreen> self(this);
    if (_transitionAnimator) {
        _transitionAnimator->set_Progress(0.0f);
        // Must be set before RunTransitionTween(), which reads its duration from the animator's
        // profile.
        _transitionAnimator->set_Profile(_showProfile);
    }
    SetActiveScreen(true);
    if (_transitionImage) _transitionImage->SetActive(true);
    if (_parentLoading) _parentLoading->SetActive(false);
    RunTransitionTween([self, generation, onComplete = std::move(onComplete)] {
        if (!self || self->_generation != generation) return;
        // Loading comes on before the transition image goes off, so there is no step with both
        // off.
        if (self->_parentLoading) self->_parentLoading->SetActive(true);
        if (self->_transitionImage) self->_transitionImage->SetActive(false);
        self->RunLoadingTween(self->_enableLoading, [self, generation, onComplete] {
            if (self && self->_generation == generation && onComplete) onComplete();
        });
    });
}

// Mirrors Show(): the loading tween plays first, and the transition image, which Show() had turned
// off, is brought back for the closing transition.
void TransitionFadeScreen::Hide(Action onComplete) {
    StopTweens();
    const unsigned generation = ++_generation;
    const Ref<TransitionFadeScreen> self(this);
    RunLoadingTween(_disableLoading, [self, generation, onComplete = std::move(onComplete)] {
        if (!self || self->_generation != generation) return;
        if (self->_parentLoading) self->_parentLoading->SetActive(false);
        if (self->_transitionAnimator) {
            self->_transitionAnimator->set_Progress(0.0f);
            self->_transitionAnimator->set_Profile(self->_hideProfile);
        }
        if (self->_transitionImage) self->_transitionImage->SetActive(true);
        self->RunTransitionTween([self, generation, onComplete] {
            if (!self || self->_generation != generation) return;
            // The screen is switched off before the caller is told, so ScreenActive() is already
            // false in onComplete, and a Show() started from there isn't undone afterwards.
            self->SetActiveScreen(false);
            if (onComplete) onComplete();
        });
    });
}

}  // namespace Game::Scripts::Runtime
