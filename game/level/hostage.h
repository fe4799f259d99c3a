#pragma once
// Hostage: a character held in a Cage. It calls for help when its section wakes and again every
// few seconds once only hostages are left; the cage breaking saves it (sSaved, once), after which
// it runs to the player's side and disappears. Damage never saves a hostage.
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "game/characters/character_module.h"
#include "game/section-actors/section_actor.h"
#include "studio/core/optional.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime::Characters {
class HostageAnimationController;
}  // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Level {

class Cage;

class Hostage : public Characters::CharacterModule, public ISectionActor {
    ENGINE_TYPE(Hostage, Characters::CharacterModule, "Game.Scripts.Runtime.Characters.Hostage",
                "Game.Scripts")

public:
    static constexpr const char* NoCageMessage = "Hostage: no cage holds this hostage";
    using SaveCallback = ::Engine::Event<Hostage&>;
    using SaveCallbackSink = ::Engine::EventSink<Hostage&>;
    static SaveCallbackSink& sSaved();

    using CharacterModule::Init;
    void Init() override;
    void OnDestroy() override;
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    const ::Engine::Ref<Cage>& GetCage() const { return _cage; }
    void CallForHelp();
    void ForceHelpLoopCall();
    bool Saved() const { return _saved; }
    bool Running() const { return _running; }
    int HelpCalls() const { return _helpCalls; }

private:
    void OnCageDestructed();
    ::Engine::Routine SavedRoutine();
    void RunToPlayer();
    void Animate(void (Characters::HostageAnimationController::*trigger)());

    float _happyDuration = 0.3f;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Engine::ParticleSystem>> _happyParticle;
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<::Engine::ParticleSystem>> _helpParticle;
    float _delayLoopForceCall = 2.0f;
    float _runSpeed = 0.5f;
    ::Engine::Ref<Cage> _cage;
    ::Tarnwick::Tweening::Runtime::TweenHandle _runTween;
    ::Tarnwick::Tweening::Runtime::TweenHandle _helpLoopTween;
    bool _running = false;
    bool _saved = false;
    int _helpCalls = 0;
    ::Engine::EventToken _onlyHostagesToken = 0;
};

}  // namespace Game::Scripts::Runtime::Level
