/*
 * The current player, the invincibility flag and the events live in one shared PlayerStatics, so
 * observers can subscribe without holding a player. Awake claims the instance and OnDestroy gives
 * it up. Damage and revival change health and the dead flag before raising the shared events,
 * while Update eases the transform towards its targets. During a transition, the path's events
 * call the jump methods, which reach the weapon controller, the hand animation and the sounds.
 */
#include "game/weapons/player.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/time.h"
#include "game/weapons/player_weapon_controller.h"

namespace Game::Scripts::Runtime::Weapons {

using Characters::Damage;
using Characters::DamageResult;
using ::Engine::Ref;

namespace {
struct PlayerStatics {
    ::Tarnwick::MVVM::Runtime::LocalProperty<Ref<Player>> instance;
    ::Tarnwick::MVVM::Runtime::LocalProperty<bool> invincible{false};
    ::Engine::Event<> died, revived, reviveRejected;
    ::Engine::Event<const DamageResult&> damaged;
    // Returns the shared state to its starting values and drops every subscriber, so handlers from
    // an earlier run are not called again.
    void Reset() {
        instance.Reset();
        invincible.Reset(false);
        died.Clear();
        revived.Clear();
        reviveRejected.Clear();
        damaged.Clear();
    }
};
PlayerStatics& Statics() {
    return ::Engine::Statics::Instance<PlayerStatics>();
}
::Tarnwick::MVVM::Runtime::LocalProperty<Ref<Player>>& CurrentPlayer() {
    return Statics().instance;
}
}  // namespace

void Player::Describe(::Engine::TypeBuilder<Player>& t) {
    t.ImplementsAll<Characters::IDamagable>();
    t.Implements<Level::ISectionActor>();
    t.Field("_maxReviveCount", &Player::_maxReviveCount).SerializeField();
    t.Field("_maxHealth", &Player::_maxHealth).SerializeField();
    t.Field("_team", &Player::_team).SerializeField();
    t.Field("_shootSpot", &Player::_shootSpot).SerializeField();
    t.Field("_positionLerpSpeed", &Player::_positionLerpSpeed).SerializeField();
    t.Field("_rotationLerpSpeed", &Player::_rotationLerpSpeed).SerializeField();
    t.Field("_footstepsSoundSimulator", &Player::_footstepsSoundSimulator).SerializeField();
    t.Field("_jumpSound", &Player::_jumpSound).SerializeField();
    t.Field("_landedSound", &Player::_landedSound).SerializeField();
}

::Tarnwick::MVVM::Runtime::IReadOnlyProperty<Ref<Player>>& Player::Instance() {
    return CurrentPlayer();
}
::Tarnwick::MVVM::Runtime::LocalProperty<bool>& Player::Invincible() {
    return Statics().invincible;
}
::Engine::EventSink<>& Player::sDied() {
    return Statics().died;
}
::Engine::EventSink<>& Player::sRevived() {
    return Statics().revived;
}
::Engine::EventSink<>& Player::sReviveRejected() {
    return Statics().reviveRejected;
}
::Engine::EventSink<const DamageResult&>& Player::sDamaged() {
    return Statics().damaged;
}

void Player::Awake() {
    _health = _maxHealth;
    const Ref<Player>& current = CurrentPlayer().Value();
    // A destroyed player tests as empty here, so its successor may take the place without an
    // error.
    if (current && current.Get() != this) throw ::Engine::InvalidOperationException(SecondPlayerMessage);
    CurrentPlayer().set_Value(Ref<Player>(this));
}

// The path's handler captures this, so it is removed first. The instance is cleared only if it is
// this player or already reads as empty; destroying a second player that was refused in Awake
// leaves the live one registered.
void Player::OnDestroy() {
    LeaveTransition();
    // A destroyed player reads as none; tell the observers now.
    if (CurrentPlayer().Value().Get() == this || !CurrentPlayer().Value()) CurrentPlayer().set_Value({});
}

void Player::Init() {
    // The controller is optional, which is why later uses test it first.
    Owner()->Modules().TryGet(_weaponController);
    // Starting the targets at the current pose keeps the first Update from pulling the player
    // towards the default target.
    TargetPosition = transform()->position();
    TargetRotation = transform()->rotation();
}

void Player::Update() {
    UpdateTranslation(::Engine::Time::deltaTime());
}

void Player::OnDisable() {
    StopFootsteps();
}

void Player::StopFootsteps() {
    StopCoroutine(_footstepsRoutine);
    _footstepsRoutine = {};
}

// With health 30 and damage 50, health becomes -20, the player is marked dead, died is raised, and
// damaged follows with the result. A refused hit changes nothing and raises no event.
DamageResult Player::TakeDamage(const Damage& damage) {
    if (Invincible().Value() || _dead) return DamageResult::Fail(damage);
    Ref<Characters::Team> attacker = damage.Dealer ? damage.Dealer->GetTeam() : Ref<Characters::Team>();
    if (Characters::Team::IsNullOrAlly(attacker, _team)) return DamageResult::Fail(damage);
    _health -= damage.Amount;
    if (_health <= 0.0f) {
        _dead = true;
        Statics().died.Raise();
    }
    DamageResult result = DamageResult::Success(damage, _dead, Ref<Characters::IDamagable>(this));
    // Each successful hit overwrites this, and hits on a dead player are refused, so after death
    // it holds the killing hit.
    _deathDamageResult = result;
    Statics().damaged.Raise(result);
    return result;
}

// Does nothing for a living player, so the count rises only for real revivals. The limit is not
// tested here; CanBeRevived reports it, and with the default maximum of 1 it turns false after one
// revival.
void Player::Revive() {
    if (!_dead) return;
    _dead = false;
    _health = _maxHealth;
    ++_reviveCount;
    Statics().revived.Raise();
}

void Player::RejectRevive() {
    if (_dead) Statics().reviveRejected.Raise();
}

void Player::UpdateTranslation(float positionT, float rotationT) {
    // Clamping prevents overshoot in long frames. At speed 5 a 0.02 second frame gives 0.1, moving
    // x from 0 to 1 when the target is 10; a 0.5 second frame gives 2.5, limited to 1, and lands
    // on the target.
    const float t = std::clamp(positionT, 0.0f, 1.0f);
    ::Engine::Vector3 position = transform()->position();
    position.x += (TargetPosition.x - position.x) * t;
    position.z += (TargetPosition.z - position.z) * t;
    position.y = TargetPosition.y;
    transform()->set_position(position);
    transform()->set_rotation(::Engine::Quaternion::Lerp(transform()->rotation(), TargetRotation,
                                                         std::clamp(rotationT, 0.0f, 1.0f)));
}

// The path is kept as a plain pointer, so it must stay alive until OnTransitionEnded or OnDestroy
// unsubscribes from it.
void Player::OnTransitionStarted(ITransitionEvents& path) {
    if (_weaponController) _weaponController->CanShoot = false;
    // Jump start and jump ending are required because they switch the hand's jump state on and
    // off. A jump ended event is optional; without it the path never triggers CompleteJump.
    if (!path.HasEvent(ITransitionEvents::JumpStarted) || !path.HasEvent(ITransitionEvents::JumpEnding)) {
        throw ::Engine::InvalidOperationException(MissingJumpEventsMessage);
    }
    if (_weaponController) _weaponController->DestroyCurrentConnectionIfPresented();
    if (_footstepsSoundSimulator.Enabled) {
        // Stopping the previous routine first keeps two footstep simulations from overlapping.
        StopFootsteps();
        _footstepsRoutine = _footstepsSoundSimulator.Value.BeginSimulation(*this);
    }
    // Drops the subscription to an earlier path, so a transition started during another does not
    // leave two handlers driving the jump.
    LeaveTransition();
    _transition = &path;
    _transitionToken = path.EventReached().Add([this](int type) {
        switch (type) {
            case ITransitionEvents::JumpStarted:
                StartJump();
                break;
            case ITransitionEvents::JumpEnding:
                EndJump();
                break;
            case ITransitionEvents::JumpEnded:
                CompleteJump();
                break;
            default:
                break;
        }
    });
}

void Player::OnTransitionEnded() {
    LeaveTransition();
    if (_weaponController) _weaponController->CanShoot = true;
}

// Can be called repeatedly: the pointer and token are cleared after removal, and a zero token
// means there is no subscription.
void Player::LeaveTransition() {
    if (_transition && _transitionToken) _transition->EventReached().Remove(_transitionToken);
    _transition = nullptr;
    _transitionToken = 0;
}

void Player::StartJump() {
    if (_weaponController) {
        // Connections go before the jump pose is set, and the hand is checked separately because a
        // controller may have none.
        _weaponController->DestoryActiveConnections();
        if (_weaponController->CurrentHand()) _weaponController->CurrentHand()->SetJumpState(true);
    }
    StopFootsteps();
    if (_jumpSound.Enabled) Level::PlayAndGetSource(_jumpSound.Value);
}

void Player::EndJump() {
    if (_weaponController && _weaponController->CurrentHand())
        _weaponController->CurrentHand()->SetJumpState(false);
}

// Landing is separate from EndJump: the hand leaves its jump pose at the jump ending event, while
// the landing sound waits for jump ended.
void Player::CompleteJump() {
    StopFootsteps();
    if (_landedSound.Enabled) Level::PlayAndGetSource(_landedSound.Value);
}

}  // namespace Game::Scripts::Runtime::Weapons
