#pragma once
// Screen covers for level changes.
//   FadeScreen: takes the end state of its fade-in tween before a level unloads, loads or reloads,
//   and of its fade-out tween after a level has loaded; each event applies at once.
//   TransitionFadeScreen: covers the screen with a transition effect (real time, whatever the time
//   scale), swaps it for a loading indicator and calls Show's continuation; Hide plays the reverse
//   and deactivates the screen. A new Show or Hide drops the running one and its continuation.
//   ScreenTransitionAnimator / TransitionProfile: the effect, played by a progress from 0 to 1.
#include <functional>

#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_runner_base.h"

namespace Game::Scripts::Runtime {

class TransitionProfile : public ::Engine::ConfigAsset {
    ENGINE_TYPE(TransitionProfile, ::Engine::ConfigAsset, "Game.Scripts.Runtime.TransitionProfile",
                "Game.Scripts")

public:
    float Duration() const { return _duration; }
    void set_Duration(float v) { _duration = v; }

private:
    float _duration = 0.5f;
};

class ScreenTransitionAnimator : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ScreenTransitionAnimator, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.ScreenTransitionAnimator", "Game.Scripts")

public:
    const ::Engine::Ref<TransitionProfile>& Profile() const { return _profile; }
    void set_Profile(::Engine::Ref<TransitionProfile> v) { _profile = std::move(v); }
    float Progress() const { return _progress; }
    void set_Progress(float v) { _progress = v; }

private:
    ::Engine::Ref<TransitionProfile> _profile;
    float _progress = 0.0f;
};

class FadeScreen : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(FadeScreen, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.FadeScreen", "Game.Scripts")

public:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void Show();
    void Hide();
    void set_Fades(::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> in,
                   ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> out) {
        _fadeIn = std::move(in);
        _fadeOut = std::move(out);
    }

protected:
    virtual void Subscribe();
    virtual void Unsubscribe();

private:
    void Apply(const ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase>& runner);

    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _fadeIn;
    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _fadeOut;
    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr _fadeHandle;
    std::vector<std::function<void()>> _unsubscribe;
};

class TransitionFadeScreen : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TransitionFadeScreen, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.TransitionFadeScreen",
                "Game.Scripts")

public:
    using Action = std::function<void()>;
    void Awake() override;
    void OnDestroy() override { StopTweens(); }
    void Show(Action onComplete = {});
    void Hide(Action onComplete = {});
    bool ScreenActive() const;

    void set_Parts(::Engine::Ref<::Engine::Canvas> canvas, ::Engine::Ref<ScreenTransitionAnimator> animator,
                   ::Engine::Ref<TransitionProfile> show, ::Engine::Ref<TransitionProfile> hide,
                   ::Engine::Ref<::Engine::GameObject> image, ::Engine::Ref<::Engine::GameObject> loading) {
        _parentCanvas = std::move(canvas);
        _transitionAnimator = std::move(animator);
        _showProfile = std::move(show);
        _hideProfile = std::move(hide);
        _transitionImage = std::move(image);
        _parentLoading = std::move(loading);
    }

private:
    void SetActiveScreen(bool isActive);
    void StopTweens();
    void RunTransitionTween(Action onComplete);
    // Completes the previous loading tween, then builds and starts runner's; done runs at its end.
    void RunLoadingTween(const ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase>& runner,
                         Action done);

    ::Engine::Ref<::Engine::Canvas> _parentCanvas;
    ::Engine::Ref<ScreenTransitionAnimator> _transitionAnimator;
    ::Engine::Ref<TransitionProfile> _showProfile;
    ::Engine::Ref<TransitionProfile> _hideProfile;
    ::Engine::Ref<::Engine::GameObject> _transitionImage;
    ::Engine::Ref<::Engine::GameObject> _parentLoading;
    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _enableLoading;
    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _disableLoading;
    ::Tarnwick::Tweening::Runtime::TweenHandle _transitionHandle;
    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr _loadingHandle;
    unsigned _generation = 0;  // a new Show or Hide drops the continuations of the one before
};

}  // namespace Game::Scripts::Runtime
