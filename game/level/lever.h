#pragma once
// ActivateLever: switched by a finite rope (one that joins two hit points). It plays its press
// tween and effect and tells each ButtonActivatable to act; with _retract it springs back once
// every activatable has reported completion, and can then be used again. A rope from the gun alone
// only spawns the rope skin's small mesh and hides the tutorial.
// MovingWall: an activatable that slides its moving part to a target point over a physics-step
// tween while stretching a rod behind it, then reports completion.
#include <memory>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/callback_list.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "game/level/tutorials.h"
#include "game/rope-agents/rope_agent.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/audio_simulator.h"
#include "studio/core/optional.h"
#include "studio/mvvm/value_provider.h"
#include "studio/tweening/base_tween_data.h"
#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_runner_base.h"

namespace Game::Scripts::Runtime::Level {

class ButtonActivatable : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(ButtonActivatable, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Level.ButtonActivatable", "Game.Scripts")

public:
    virtual void OnLeverActivate() = 0;
    void CompleteActivation() { ActivationCompleted.Raise(); }
    ::Engine::OwnedEvent<ButtonActivatable> ActivationCompleted;
};

class ActivateLever : public ::Engine::ScriptBehaviour,
                      public Ropes::IRopeAgent,
                      public Ropes::IRopeAgentProvider,
                      public ISectionActor {
    ENGINE_TYPE(ActivateLever, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.ActivateLever",
                "Game.Scripts")

public:
    void Start() override;
    void OnDestroy() override;

    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override {
        return Ropes::ConnectionConfig(false, 1.0f, 0.0f);
    }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}

    void OnActorActivated() override;

    bool Activated() const { return _activated; }
    ::Engine::Ref<Ropes::Rope> ActivatingRope() const { return _activatingRope; }
    ::Engine::CallbackList<>& Activated_Event() { return _event; }
    void set_Activatables(std::vector<::Engine::Ref<ButtonActivatable>> v) { _activatable = std::move(v); }
    void set_Retract(bool v) { _retract = ::Tarnwick::MVVM::Runtime::ValueProvider<bool>(v); }
    void set_Tweens(::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> press,
                    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> expand) {
        _pressTween = std::move(press);
        _expandTween = std::move(expand);
    }
    void set_Tutorial(::Engine::Ref<WorldTargetTutorial> v) { _tutorial = std::move(v); }

private:
    void OnActivatableCompleted();
    ::Engine::Routine PlayFxLater();
    // Stops the running lever tween (without completing), plays runner and keeps its tween.
    void PlayTween(const ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase>& runner);

    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _pressTween;
    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _expandTween;
    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _retract{false};
    ::Engine::Ref<::Engine::ParticleSystem> _activationFX;
    float _fxDealy = 0.2f;
    ::Engine::Ref<WorldTargetTutorial> _tutorial;
    ::Tarnwick::Core::Runtime::Optional<AudioEventReference> _activationSound;
    std::vector<::Engine::Ref<ButtonActivatable>> _activatable;
    ::Engine::CallbackList<> _event;

    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr _tween;
    bool _activated = false;
    int _completedCount = 0;
    ::Engine::Ref<Ropes::Rope> _activatingRope;
    std::vector<std::pair<::Engine::Ref<ButtonActivatable>, ::Engine::EventToken>> _subscribed;
};

class MovingWall : public ButtonActivatable {
    ENGINE_TYPE(MovingWall, ButtonActivatable, "Game.Scripts.Runtime.Level.MovingWall", "Game.Scripts")

public:
    void OnLeverActivate() override;
    void OnDisable() override;
    // Moving part at the target point's parent-space position × t (t clamped to 0..1); the rod
    // stretched along x by |L| × t × _scaleMult (t unclamped).
    void SetProgress(float t);

    void set_Parts(::Engine::Ref<::Engine::Transform> movingPart, ::Engine::Ref<::Engine::Transform> rod,
                   ::Engine::Ref<::Engine::Transform> target) {
        _movingPart = std::move(movingPart);
        _scalableRod = std::move(rod);
        _targetPosition = std::move(target);
    }
    void set_TweenData(::Tarnwick::Tweening::Runtime::BaseTweenData v) { _tweenData = v; }
    void set_ReferenceScale(::Engine::Vector3 v) { _referenceScale = v; }

private:
    ::Tarnwick::Tweening::Runtime::BaseTweenData _tweenData;
    ::Engine::Ref<::Engine::Transform> _movingPart;
    ::Engine::Ref<::Engine::Transform> _scalableRod;
    ::Engine::Ref<::Engine::Transform> _targetPosition;
    ::Engine::Vector3 _referenceScale{1, 1, 1};
    float _scaleMult = 2.0f;
    float _debugProgress = 0.0f;
    ::Tarnwick::Tweening::Runtime::TweenHandle _tween;
};

}  // namespace Game::Scripts::Runtime::Level
