/*
 * Takes a hostage from captivity to rescue. Init ties it to the cage above it, and waking the
 * section makes it call for help and listen for the event that starts a repeating call. The broken
 * cage ends this for good: a happy pause runs as a coroutine, then a tween moves the hostage to
 * the player and switches its object off. _saved and _running are never cleared, and they silence
 * later calls for help.
 */
#include "game/level/hostage.h"

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "game/characters/hostage_animation_controller.h"
#include "game/level/cage.h"
#include "game/level/level_player.h"
#include "game/level/sections_manager.h"
#include "studio/tweening/tween.h"

namespace Game::Scripts::Runtime::Level {

using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::TweenHandle;
using ::Tarnwick::Tweening::Runtime::UpdateType;

void Hostage::Describe(::Engine::TypeBuilder<Hostage>& t) {
    t.Implements<ISectionActor>();
    t.Field("_happyDuration", &Hostage::_happyDuration).SerializeField();
    t.Field("_happyParticle", &Hostage::_happyParticle).SerializeField();
    t.Field("_helpParticle", &Hostage::_helpParticle).SerializeField();
    t.Field("_delayLoopForceCall", &Hostage::_delayLoopForceCall).SerializeField();
    t.Field("_runSpeed", &Hostage::_runSpeed).SerializeField();
}

namespace {
struct HostageStatics {
    Hostage::SaveCallback saved;
    void Reset() { saved.Clear(); }
};
}  // namespace

Hostage::SaveCallbackSink& Hostage::sSaved() {
    return ::Engine::Statics::Instance<HostageStatics>().saved;
}

void Hostage::Init() {
    _cage = GetComponentInParent<Cage>(true);
    if (!_cage) throw ::Engine::InvalidOperationException(NoCageMessage);
    _cage->Destructed.Add(this, &Hostage::OnCageDestructed);
}

void Hostage::OnDestroy() {
    CharacterModule::OnDestroy();
    _runTween.StopIfAlive(false);
    _helpLoopTween.StopIfAlive(false);
    // This subscription's lambda holds a bare this, so leaving it in place would let the event
    // call into a destroyed hostage.
    if (_onlyHostagesToken) SectionsManager::OnlyHostagesLeft().Remove(_onlyHostagesToken);
    if (_cage) _cage->Destructed.Remove(this, &Hostage::OnCageDestructed);
}

void Hostage::OnActorActivated() {
    CallForHelp();
    // A token of zero means not subscribed. The check keeps a second activation from adding a
    // second listener, and deactivation zeroes it so that the next one subscribes again.
    if (!_onlyHostagesToken)
        _onlyHostagesToken = SectionsManager::OnlyHostagesLeft().Add([this] { ForceHelpLoopCall(); });
}

void Hostage::OnActorDeactivated() {
    if (_onlyHostagesToken) SectionsManager::OnlyHostagesLeft().Remove(_onlyHostagesToken);
    _onlyHostagesToken = 0;
}

void Hostage::CallForHelp() {
    if (_running || _saved) return;
    ++_helpCalls;
    if (_helpParticle.Enabled && _helpParticle.Value) _helpParticle.Value->Play();
    Animate(&Characters::HostageAnimationController::StartHelp);
}

void Hostage::Animate(void (Characters::HostageAnimationController::*trigger)()) {
    if (auto controller = GetComponent<Characters::HostageAnimationController>()) ((*controller).*trigger)();
}

// Uses a tween as a timer: with the default delay of 2 s, an event at 0 s gives calls at 0, 2, 4 s
// and so on, until the check finds the hostage saved.
void Hostage::ForceHelpLoopCall() {
    if (_running || _saved) return;
    CallForHelp();
    _helpLoopTween = Tween::Create(_delayLoopForceCall);
    _helpLoopTween.AddOnComplete([self = ::Engine::Ref<Hostage>(this)] {
        if (self) self->ForceHelpLoopCall();
    });
    _helpLoopTween.Push(UpdateType::Segmented);
}

void Hostage::OnCageDestructed() {
    if (_saved) return;
    // Set before the event is raised, so that listeners already see Saved() as true and a repeated
    // cage event can't save twice.
    _saved = true;
    Animate(&Characters::HostageAnimationController::StartHappy);
    if (_happyParticle.Enabled && _happyParticle.Value) _happyParticle.Value->Play();
    ::Engine::Statics::Instance<HostageStatics>().saved.Raise(*this);
    StartCoroutine(SavedRoutine());
    _helpLoopTween.StopIfAlive(false);
}

::Engine::Routine Hostage::SavedRoutine() {
    co_await ::Engine::WaitForSeconds{_happyDuration};
    RunToPlayer();
}

void Hostage::RunToPlayer() {
    ::Engine::Ref<ILevelPlayer> player = LevelPlayer::Instance();
    _running = true;
    Animate(&Characters::HostageAnimationController::StartRun);
    ::Engine::Ref<::Engine::Transform> self = transform();
    ::Engine::Vector3 target = self->position();
    if (player && player->PlayerTransform()) {
        ::Engine::Ref<::Engine::Transform> p = player->PlayerTransform();
        // For an unrotated player at (0, 0, -5), a hostage at (-3, 0, 0) has local x -3 and aims
        // for (-0.5, 0, -5). One exactly in line (x = 0) goes left.
        const float side = p->InverseTransformPoint(self->position()).x > 0 ? 0.5f : -0.5f;
        target = p->TransformPoint(::Engine::Vector3(side, 0, 0));
    }
    const ::Engine::Vector3 from = self->position();
    // That path is about 5.59 units, or 11.2 s at 0.5 per second. Without a player the target is
    // the hostage's own place and the duration is zero; a speed of zero also gives zero instead of
    // a division by it.
    const float duration = _runSpeed > 0 ? ::Engine::Vector3::Distance(from, target) / _runSpeed : 0.0f;
    ::Engine::Ref<::Engine::GameObject> object = gameObject();
    _runTween = Tween::Create(duration);
    _runTween.AddOnUpdate([self, from, target](float p) {
        if (!self) return;
        self->set_position(::Engine::Vector3::LerpUnclamped(from, target, p));
        const ::Engine::Vector3 look = target - self->position();
        // Close to the target the direction shrinks to nothing and no longer defines a rotation,
        // so the last one is kept.
        if (look.magnitude() > 1e-5f) self->set_rotation(::Engine::Quaternion::LookRotation(look));
    });
    _runTween.AddOnComplete([object] {
        if (object) object->SetActive(false);
    });
    _runTween.Push(UpdateType::PerFrame);
}

}  // namespace Game::Scripts::Runtime::Level
