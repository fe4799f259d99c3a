/*
 * Turns one character's health and rope events into visible results: pooled particles, a face, a
 * health bar, rope marks and a key drop. Each module looks up the DamagableCharacter beside it in
 * Init, subscribes there, and unsubscribes in OnDestroy before handing over to the base class. The
 * modules share no state and do not call each other. Their work happens in the event handlers; the
 * health bar alone also has an Update, to follow the body and fade. TopOfBody places both the
 * death effect and the bar.
 */
#include "game/enemies/character_feedbacks.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/rig_controller.h"
#include "game/rope/gameplay_extensions.h"
#include "game/rope/rope_skin.h"
#include "game/rope/static_rope_mesh.h"
#include "game/weapons/player.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;
using ::Engine::Vector3;

namespace {
// The top centre of the physics rig's bounds; the module's position without a rig.
Vector3 TopOfBody(const CharacterModule& module) {
    // Extents are half sizes, so a centre at y 1.0 with extents.y 0.9 gives a top of 1.9. The
    // bounds are read on each call, so the point follows a ragdoll that falls over.
    const Ref<ActiveRagdoll> ragdoll = module.Ragdoll();
    if (!ragdoll || !ragdoll->PhysicsRig()) return module.transform()->position();
    const ::Engine::Bounds& bounds = ragdoll->PhysicsRig()->Bounds();
    return bounds.center() + Vector3::up() * bounds.extents().y;
}

// A pool that yields nothing means no effect. The transform is set before Play so that the first
// particles come out in the right place; without a rotation the pooled object keeps the one it
// had.
void PlayAt(const CharacterFeedbacks::ParticlePool& pool, Vector3 position,
            const ::Engine::Quaternion* rotation = nullptr) {
    const Ref<::Tarnwick::Pooling::Runtime::PoolableParticle> fx = pool.Get();
    if (!fx) return;
    fx->transform()->set_position(position);
    if (rotation) fx->transform()->set_rotation(*rotation);
    if (const Ref<::Engine::ParticleSystem> system = fx->ParticleSystem()) system->Play();
}
}  // namespace

// --- feedbacks ---

void CharacterFeedbacks::Describe(::Engine::TypeBuilder<CharacterFeedbacks>& t) {
    t.Field("_damageFx", &CharacterFeedbacks::_damageFx).SerializeField();
    t.Field("_powerfulDamageFX", &CharacterFeedbacks::_powerfulDamageFX).SerializeField();
    t.Field("_powerfulDamageMinInterval", &CharacterFeedbacks::_powerfulDamageMinInterval).SerializeField();
    t.Field("_powerfulFXOffset", &CharacterFeedbacks::_powerfulFXOffset).SerializeField();
}

void CharacterFeedbacks::Init() {
    _damagable = Sibling<DamagableCharacter>();
    if (!_damagable) return;
    _damagable->Damaged.Add(this, &CharacterFeedbacks::OnDamaged);
    _damagable->Died.Add(this, &CharacterFeedbacks::OnDied);
}

void CharacterFeedbacks::OnDestroy() {
    // Remove has to name the same object and method as Add did in Init, or the event would keep
    // calling a destroyed module.
    if (_damagable) {
        _damagable->Damaged.Remove(this, &CharacterFeedbacks::OnDamaged);
        _damagable->Died.Remove(this, &CharacterFeedbacks::OnDied);
    }
    CharacterModule::OnDestroy();
}

void CharacterFeedbacks::OnDamaged(const DamageResult& result) {
    if (_damageFx.Enabled) PlayAt(_damageFx.Value, result.Damage.Position);
}

void CharacterFeedbacks::OnDied(const DamageResult&) {
    PlayPowerfulDamageFX();
}

void CharacterFeedbacks::PlayPowerfulDamageFX() {
    if (!_powerfulDamageFX.Enabled) return;
    const float now = ::Engine::Time::time();
    // The first call passes at any game time, because _lastPowerfulTime starts at the lowest
    // float. With an interval of 0.5 and the last effect at 10.0, a call at 10.3 is dropped and
    // one at 10.5 plays. The time is stored before the pool is asked, so a pool that yields
    // nothing still uses up the interval.
    if (now - _lastPowerfulTime < _powerfulDamageMinInterval) return;
    _lastPowerfulTime = now;
    const Vector3 position = TopOfBody(*this) + _powerfulFXOffset;
    ::Engine::Quaternion rotation = ::Engine::Quaternion::identity();
    // The effect turns from its own offset position, not from the body. Without a player, or with
    // one practically at that point, there is no usable direction and the rotation stays identity.
    if (const Ref<Weapons::Player> player = Weapons::Player::Instance().GetValue()) {
        const Vector3 look = player->transform()->position() - position;
        if (look.magnitude() > 1e-5f) rotation = ::Engine::Quaternion::LookRotation(look);
    }
    PlayAt(_powerfulDamageFX.Value, position, &rotation);
}

// --- emotes ---

void CharacterEmotes::Describe(::Engine::TypeBuilder<CharacterEmotes>& t) {
    t.Field("_angry", &CharacterEmotes::_angry).SerializeField();
    t.Field("_dead", &CharacterEmotes::_dead).SerializeField();
    t.Field("_damaged", &CharacterEmotes::_damaged).SerializeField();
    t.Field("_damagedEyesLifetime", &CharacterEmotes::_damagedEyesLifetime).SerializeField();
}

void CharacterEmotes::Init() {
    // Created before the events are subscribed, because ShowHurt without a timer would leave the
    // hurt face up. The same happens when no angry face is set, as the callback then does nothing.
    _damagedTimer = ::Tarnwick::Tweening::Runtime::Timer::Create(_damagedEyesLifetime,
                                                                 [self = Ref<CharacterEmotes>(this)](auto&) {
                                                                     if (self && self->_angry)
                                                                         self->Show(self->_angry);
                                                                 });
    _damagable = Sibling<DamagableCharacter>();
    if (_damagable) {
        _damagable->Damaged.Add(this, &CharacterEmotes::OnDamaged);
        _damagable->RopeConnected.Add(this, &CharacterEmotes::OnRopeConnected);
    }
    Show(_angry);
}

void CharacterEmotes::OnDestroy() {
    if (_damagedTimer) _damagedTimer->Stop();
    if (_damagable) {
        _damagable->Damaged.Remove(this, &CharacterEmotes::OnDamaged);
        _damagable->RopeConnected.Remove(this, &CharacterEmotes::OnRopeConnected);
    }
    CharacterModule::OnDestroy();
}

// All faces go off before the chosen one goes on, so no old face stays visible. Unset faces are
// skipped, and a null choice hides all three and leaves ActiveEmote null.
void CharacterEmotes::Show(const Ref<::Engine::GameObject>& face) {
    _activeEmote = face;
    for (const Ref<::Engine::GameObject>& f : {_angry, _dead, _damaged})
        if (f) f->SetActive(false);
    if (face) face->SetActive(true);
}

void CharacterEmotes::ShowHurt() {
    Show(_damaged);
    if (_damagedTimer) _damagedTimer->Restart();
}

void CharacterEmotes::OnDamaged(const DamageResult& result) {
    // An unsuccessful hit changes neither the face nor the timer.
    if (!result.Successful) return;
    if (result.CauseOfDeath) {
        // A timer still running from an earlier hit would replace the dead face with the angry
        // one.
        if (_damagedTimer) _damagedTimer->Stop();
        Show(_dead);
        return;
    }
    ShowHurt();
}

// --- health bar ---

void CharacterHealthBar::Describe(::Engine::TypeBuilder<CharacterHealthBar>& t) {
    t.Field("_progressBarApplicator", &CharacterHealthBar::_progressBarApplicator).SerializeField();
    t.Field("_canvasGroup", &CharacterHealthBar::_canvasGroup).SerializeField();
    t.Field("_aliveTime", &CharacterHealthBar::_aliveTime).SerializeField();
    t.Field("_floatFadeSpeed", &CharacterHealthBar::_floatFadeSpeed).SerializeField();
}

void CharacterHealthBar::Init() {
    _damagable = Sibling<DamagableCharacter>();
    if (_damagable) {
        // A lambda cannot be named again for removal, so the tokens are kept for OnDestroy.
        _healthToken = _damagable->Health().ValueChanged().Add(
            [this](const float& before, const float& after) { OnHealthChanged(before, after); });
        if (_progressBarApplicator) _progressBarApplicator->SetProgress(_damagable->HealthNormalized(), true);
        _diedToken = _damagable->Died.Add([this](const DamageResult&) {
            if (_progressBarApplicator) _progressBarApplicator->gameObject()->SetActive(false);
        });
    }
    // Hidden until health first changes: game time minus the lowest float is far above _aliveTime,
    // so Update keeps the target at 0.
    if (_canvasGroup) _canvasGroup->set_alpha(0.0f);
    _lastChangeTime = std::numeric_limits<float>::lowest();
}

void CharacterHealthBar::OnDestroy() {
    if (_damagable) {
        if (_healthToken) _damagable->Health().ValueChanged().Remove(_healthToken);
        if (_diedToken) _damagable->Died.Remove(_diedToken);
    }
    CharacterModule::OnDestroy();
}

// Both values are ignored. The share is read from the character again, and a gain in health shows
// the bar just as a loss does.
void CharacterHealthBar::OnHealthChanged(const float&, const float&) {
    _lastChangeTime = ::Engine::Time::time();
    if (_progressBarApplicator && _damagable)
        _progressBarApplicator->SetProgress(_damagable->HealthNormalized(), false);
}

void CharacterHealthBar::Update() {
    if (_progressBarApplicator) _progressBarApplicator->transform()->set_position(TopOfBody(*this));
    if (!_canvasGroup) return;
    const float target = ::Engine::Time::time() - _lastChangeTime <= _aliveTime ? 1.0f : 0.0f;
    const float alpha = _canvasGroup->alpha();
    // Each frame covers a share of the remaining distance, so the fade starts fast and slows down.
    // At speed 3 and 0.02 s per frame the share is 0.06, and alpha goes 0, 0.06, 0.1164. The clamp
    // keeps a frame longer than a third of a second from overshooting.
    _canvasGroup->set_alpha(
        alpha + (target - alpha) * std::clamp(::Engine::Time::deltaTime() * _floatFadeSpeed, 0.0f, 1.0f));
}

// --- rope feedbacks ---

void CharacterRopeFeedbacks::AnchorPointsConfig::Describe(::Engine::TypeBuilder<AnchorPointsConfig>&) {}

void CharacterRopeFeedbacks::Describe(::Engine::TypeBuilder<CharacterRopeFeedbacks>& t) {
    t.Field("_spawnRopeAnchorPoint", &CharacterRopeFeedbacks::_spawnRopeAnchorPoint).SerializeField();
    t.Field("_anchorScales", &CharacterRopeFeedbacks::_anchorScales).SerializeField();
}

void CharacterRopeFeedbacks::Init() {
    _damagable = Sibling<DamagableCharacter>();
    if (_damagable) _damagable->RopeConnected.Add(this, &CharacterRopeFeedbacks::OnRopeConnected);
}

void CharacterRopeFeedbacks::OnDestroy() {
    if (_damagable) _damagable->RopeConnected.Remove(this, &CharacterRopeFeedbacks::OnRopeConnected);
    CharacterModule::OnDestroy();
}

void CharacterRopeFeedbacks::OnRopeConnected(const Ref<Ropes::Rope>& rope, const Ref<BoneComponent>& bone,
                                             const Ropes::ConnectedPoint& point) {
    if (!_spawnRopeAnchorPoint || !rope || !rope->CurrentSkin()) return;
    Ref<Ropes::StaticRopeMesh> mesh;
    if (!Ropes::GameplayExtensions::TrySpawn(rope->CurrentSkin()->SmallStaticMesh(), point, mesh) || !mesh)
        return;
    // The factor multiplies the size the spawned mesh already has. A connection without a bone
    // takes the factor of the hips.
    const float scale =
        _anchorScales.GetConfigForBone(bone ? bone->Bone().BoneType : ::Engine::HumanoidBone::Hips);
    mesh->transform()->set_localScale(mesh->transform()->localScale() * scale);
    mesh->ApplySkin(*rope);
}

// --- key drop ---

void CharacterKeyDrop::Describe(::Engine::TypeBuilder<CharacterKeyDrop>&) {}

void CharacterKeyDrop::Init() {
    _damagable = Sibling<DamagableCharacter>();
    // The other modules stay idle without a DamagableCharacter; this one refuses to start. The key
    // point is optional, and without it OnDied does nothing.
    if (!_damagable) throw ::Engine::InvalidOperationException(NoDamagableMessage);
    _damagable->Died.Add(this, &CharacterKeyDrop::OnDied);
    _keyDropPoint = GetComponent<Level::KeyDropPoint>();
}

void CharacterKeyDrop::OnDestroy() {
    if (_damagable) _damagable->Died.Remove(this, &CharacterKeyDrop::OnDied);
    CharacterModule::OnDestroy();
}

void CharacterKeyDrop::OnDied(const DamageResult&) {
    // The subscription lasts until OnDestroy, even while the module is disabled, so the enabled
    // state has to be checked here.
    if (!isActiveAndEnabled() || !_keyDropPoint) return;
    Vector3 at = transform()->position();
    // The hips show where the body really lies, which may be away from the module's transform once
    // the ragdoll has moved.
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll();
        ragdoll && ragdoll->PhysicsRig() && ragdoll->PhysicsRig()->Hips().Transform)
        at = ragdoll->PhysicsRig()->Hips().Transform->position();
    _keyDropPoint->TryDrop(at);
}

}  // namespace Game::Scripts::Runtime::Characters
