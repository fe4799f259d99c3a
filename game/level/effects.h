#pragma once
// Feedback components:
//   DripingBloodFX: when its drips hit an object, turns the newest live splatter particles (newest
//   first, one per collision event) to the surface normals, in the splatters' local frame.
//   PlayerDamage: a screen effect resting in its finished state; every hurt of the player restarts
//   it from the beginning.
//   ParticleRandomText: shows a freshly picked text of _texts on each play of its particle system.
//   VibrationSettingsUpdater: the global haptics switch follows the player's vibration setting.
//   ButtonVibration: its button's clicks play a haptic preset.
//   CameraDepthTextureEnabler: its camera also renders a depth texture.
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/haptics/haptics.h"
#include "engine/render/particle_system.h"
#include "studio/mvvm/property_reference.h"
#include "studio/tweening/i_tween_handle.h"
#include "studio/tweening/tween_runner_base.h"

namespace Game::Scripts::Runtime::Level {

// A particle collision as the drips report it.
struct ParticleCollisionEvent {
    ::Engine::Vector3 intersection;
    ::Engine::Vector3 normal;
};

class DripingBloodFX : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DripingBloodFX, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.DripingBloodFX",
                "Game.Scripts")

public:
    void Awake() override;
    // The drips' collision events with one object, in order (the particle collision report).
    void OnDripsCollided(const std::vector<ParticleCollisionEvent>& events);
    void set_Systems(::Engine::Ref<::Engine::ParticleSystem> drips,
                     ::Engine::Ref<::Engine::ParticleSystem> splatters) {
        _drips = std::move(drips);
        _splatters = std::move(splatters);
    }

private:
    ::Engine::Ref<::Engine::ParticleSystem> _drips;
    ::Engine::Ref<::Engine::ParticleSystem> _splatters;
    int _maxParticles = 50;
    std::vector<::Engine::Particle> _particles;
    std::vector<ParticleCollisionEvent> _collisionEvents;
};

class PlayerDamage : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(PlayerDamage, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.PlayerDamage",
                "Game.Scripts")

public:
    static constexpr const char* HurtMessage = "Player hurt: damage effect";
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerDamaged();
    void set_DamageTween(::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> v) {
        _damageTween = std::move(v);
    }
    const ::Tarnwick::Tweening::Runtime::ITweenHandlePtr& CurrentTween() const { return _tween; }

private:
    void Rebuild();

    ::Engine::Ref<::Tarnwick::Tweening::Runtime::TweenRunnerBase> _damageTween;
    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr _tween;
    ::Engine::EventToken _token = 0;
};

class ParticleRandomText : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ParticleRandomText, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.ParticleRandomText", "Game.Scripts")

public:
    void Awake() override;
    void OnParticleSystemStopped() override { SetRandomText(); }
    void SetRandomText();
    // The text the particles draw.
    const std::string& Text() const { return _text; }
    void set_Texts(std::vector<std::string> v) { _texts = std::move(v); }

private:
    std::vector<std::string> _texts;
    std::string _text;
    ::Engine::Ref<::Engine::ParticleSystem> _particleSystem;
};

class VibrationSettingsUpdater : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(VibrationSettingsUpdater, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.VibrationSettingsUpdater", "Game.Scripts")

public:
    void OnEnable() override;
    void OnDisable() override;
    void set_Setting(::Tarnwick::MVVM::Runtime::Property<bool> v) { _isVibroEnabled = std::move(v); }

private:
    ::Tarnwick::MVVM::Runtime::Property<bool> _isVibroEnabled;
    ::Engine::EventToken _token = 0;
};

class ButtonVibration : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ButtonVibration, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.ButtonVibration",
                "Game.Scripts")

public:
    void Awake() override;
    void Vibrate();
    void set_Preset(::Engine::HapticTypes v) { _presetType = v; }

private:
    ::Engine::HapticTypes _presetType = ::Engine::HapticTypes::LightImpact;
};

class CameraDepthTextureEnabler : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(CameraDepthTextureEnabler, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Level.CameraDepthTextureEnabler", "Game.Scripts")

public:
    void Awake() override;
};

}  // namespace Game::Scripts::Runtime::Level
