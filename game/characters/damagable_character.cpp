/*
 * Keeps a character's health, its death and the ropes tied to its bones. Awake fixes the scaled
 * maximum health, from which LateInit works out the cost of a broken bone before it subscribes to
 * the physics rig. Direct hits, broken bones and counted rope hits all end in TakeDamage, which
 * lowers the health, raises the events and starts HandleDeath. Listeners on the character are told
 * before those on the static events.
 */
#include "game/characters/damagable_character.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/fixed_joint.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/animations_controller.h"
#include "game/characters/rig_controller.h"
#include "game/characters/world_damage_source.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;

namespace {
// The static accessors and TakeDamage all reach this through Statics::Instance, so handlers are
// added to the same events that get raised. Reset drops the handlers of both.
struct StaticEvents {
    DamagableCharacter::DamageEvent damaged;
    DamagableCharacter::StaticDeathEvent died;
    void Reset() {
        damaged.Clear();
        died.Clear();
    }
};
}  // namespace

// Content sets the fields by these strings, so changing one breaks the match with existing data.
void DamagableCharacter::Describe(::Engine::TypeBuilder<DamagableCharacter>& t) {
    t.Field("_team", &DamagableCharacter::_team).SerializeField();
    t.Field("_allBonesIgnore", &DamagableCharacter::_allBonesIgnore).SerializeField();
    t.Field("_ignoredBones", &DamagableCharacter::_ignoredBones).SerializeField();
    t.Field("_bodyRenderer", &DamagableCharacter::_bodyRenderer).SerializeField();
    t.Field("_bonesCountMultiplier", &DamagableCharacter::_bonesCountMultiplier).SerializeField();
    t.Field("_maxHealth", &DamagableCharacter::_maxHealth).SerializeField();
    t.Field("_headShotEnabled", &DamagableCharacter::_headShotEnabled).SerializeField();
    t.Field("_killHitsCount", &DamagableCharacter::_killHitsCount).SerializeField();
    t.Field("_deadMaterials", &DamagableCharacter::_deadMaterials).SerializeField();
    t.Field("_equipmentMaterial", &DamagableCharacter::_equipmentMaterial).SerializeField();
    t.Field("_headBoneForce", &DamagableCharacter::_headBoneForce).SerializeField();
    t.Field("_deathHaptic", &DamagableCharacter::_deathHaptic).SerializeField();
    t.Field("_deathSound", &DamagableCharacter::_deathSound).SerializeField();
}

DamagableCharacter::DamageEventSink& DamagableCharacter::sDamaged() {
    return ::Engine::Statics::Instance<StaticEvents>().damaged;
}

DamagableCharacter::StaticDeathEventSink& DamagableCharacter::sDied() {
    return ::Engine::Statics::Instance<StaticEvents>().died;
}

void DamagableCharacter::Awake() {
    CharacterModule::Awake();
    // Only the x axis of the world scale counts: 100 health at a scale of 1.5 gives 150.
    _maxHealthScaled = _maxHealth * transform()->lossyScale().x;
    _health.set_Value(_maxHealthScaled);
    // Lies before any game time, so the first hit isn't refused.
    _invulnerableUntil = -1.0;
    _ropesByBone.clear();
}

void DamagableCharacter::OnDestroy() {
    // Without this, a rig that outlives the module would go on calling its handler.
    if (_subscribedRig) _subscribedRig->BoneBreaked().Remove(this, &DamagableCharacter::OnBoneBreaked);
    _subscribedRig = nullptr;
    _invulnerableUntil = -1.0;
    CharacterModule::OnDestroy();
}

void DamagableCharacter::LateInit() {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    const Ref<RigController> rig = ragdoll ? ragdoll->PhysicsRig() : Ref<RigController>();
    int count = 0;
    if (rig) {
        for (const Ref<BoneComponent>& component : rig->ActiveBoneComponents()) {
            if (!component) continue;
            const auto type = component->Bone().BoneType;
            if (std::find(_ignoredBones.begin(), _ignoredBones.end(), type) == _ignoredBones.end()) ++count;
        }
    }
    if (_allBonesIgnore) {
        // Broken bones then cost nothing, except the head with head shots on, where OnBoneBreaked
        // replaces this amount.
        _boneBreakDamage = 0.0f;
    } else {
        // With a multiplier of 0.5 and 15 counted bones, 7.5 is cut to 7, so at 140 health each
        // break costs 20 before team multipliers. A single bone gives 0.5, cut to 0, and the cost
        // becomes infinite; so it does without a rig.
        const int whole = static_cast<int>(std::trunc(_bonesCountMultiplier * static_cast<float>(count)));
        _boneBreakDamage = whole == 0 ? std::numeric_limits<float>::infinity()
                                      : _maxHealthScaled / static_cast<float>(whole);
    }
    // Running again with the same rig must not add a second handler, which would charge each break
    // twice. When the rig has changed, the old one is let go first.
    if (rig && rig != _subscribedRig) {
        if (_subscribedRig) _subscribedRig->BoneBreaked().Remove(this, &DamagableCharacter::OnBoneBreaked);
        rig->BoneBreaked().Add(this, &DamagableCharacter::OnBoneBreaked);
        _subscribedRig = rig;
    }
}

::Engine::Vector3 DamagableCharacter::GetDamagablePosition() const {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    const Ref<RigController> rig = ragdoll ? ragdoll->PhysicsRig() : Ref<RigController>();
    if (rig && rig->Hips().Rigidbody) return rig->Hips().Rigidbody->position();
    return transform()->position();
}

float DamagableCharacter::HealthNormalized() const {
    // Avoids 0 / 0, which would give NaN.
    if (_maxHealthScaled == 0.0f) return 0.0f;
    return ::Engine::Mathf::Clamp01(_health.Value() / _maxHealthScaled);
}

bool DamagableCharacter::Invulnerable() const {
    return static_cast<double>(::Engine::Time::time()) < _invulnerableUntil;
}

Ref<::Engine::Material> DamagableCharacter::GetEquipmentMaterial() const {
    if (_equipmentMaterial) return _equipmentMaterial;
    return _deadMaterials.empty() ? Ref<::Engine::Material>() : _deadMaterials.front();
}

// A refused hit changes nothing and raises no event. An accepted one restarts the 0.2 second
// delay, even if it cost nothing or carried the bypass flag.
DamageResult DamagableCharacter::TakeDamage(const Damage& damage) {
    if (!damage.BaypassInvulnerabilityDelay && Invulnerable()) return DamageResult::Fail(damage);
    if (_dead) return DamageResult::Fail(damage);

    const Ref<Team> dealerTeam = damage.Dealer ? damage.Dealer->GetTeam() : Ref<Team>();
    float amount = Team::ApplyMultipliers(dealerTeam, _team, damage.Amount);
    // Infinite damage times a multiplier of 0 is NaN, for instance. It has to go here, since
    // std::clamp would let NaN through into the health.
    if (std::isnan(amount)) amount = 0.0f;
    // The upper bound keeps a negative amount from lifting health above the maximum.
    const float health = std::clamp(_health.Value() - amount, 0.0f, _maxHealthScaled);
    _health.set_Value(health);
    _invulnerableUntil = static_cast<double>(::Engine::Time::time()) + InvulnerabilityDelay;

    const bool death = health <= 0.0f;
    DamageResult result = DamageResult::Success(damage, death, this);
    // The amount after team multipliers, not cut to the health that was left: 50 against a
    // remaining 30 reports 50.
    result.DealtDamageAmount = amount;

    // Raised before HandleDeath, so on a killing hit these handlers still read Dead() as false
    // although the result carries the death. Died handlers read true.
    Damaged.Raise(result);
    ::Engine::Statics::Instance<StaticEvents>().damaged.Raise(result);
    if (death) {
        HandleDeath();
        Died.Raise(result);
        ::Engine::Statics::Instance<StaticEvents>().died.Raise(*this, result);
    }
    return result;
}

void DamagableCharacter::HandleDeath() {
    // Set first, so that a hit caused by the steps below is refused.
    _dead = true;
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll()) {
        ragdoll->set_BalanceEnabled(false);
        ragdoll->ReleaseRoot();
    }
    if (const Ref<::Engine::FixedJoint> joint = GetComponent<::Engine::FixedJoint>())
        ::Engine::Object::Destroy(joint.Get());
    if (_bodyRenderer) _bodyRenderer->set_sharedMaterials(_deadMaterials);
    if (const Ref<AnimationsController> animations = Animations()) animations->set_IsDead(true);
    ::Engine::Haptics::Play(_deathHaptic);
    if (_deathSound.Enabled && _deathSound.Get()) _deathSound.Get()->Invoke();
}

void DamagableCharacter::OnBoneBreaked(const Ref<BoneComponent>& component, float) {
    if (!component) return;
    if (const auto found = FindBone(component); found != _ropesByBone.end()) _ropesByBone.erase(found);
    float amount = _boneBreakDamage;
    bool critical = false;
    // A broken head costs infinite damage in place of the usual share.
    if (_headShotEnabled && component->Bone().BoneType == ::Engine::HumanoidBone::Head) {
        critical = true;
        amount = std::numeric_limits<float>::infinity();
    }
    BoneDismembered.Raise(component);
    // Bypasses the invulnerability delay, so bones that break within the same 0.2 seconds each
    // cost their share.
    TakeDamage(
        Damage(amount, true, component->transform()->position(), WorldDamageSource::Instance(), critical));
}

// Matches by identity, so two components with the same bone type keep separate entries.
std::vector<DamagableCharacter::BoneRopes>::iterator DamagableCharacter::FindBone(
    const Ref<BoneComponent>& bone) {
    return std::find_if(_ropesByBone.begin(), _ropesByBone.end(),
                        [&](const BoneRopes& entry) { return entry.bone.Identity() == bone.Identity(); });
}

void DamagableCharacter::RegisterRope(const Ref<Ropes::Rope>& rope, const Ref<BoneComponent>& boneComponent,
                                      const Ropes::ConnectedPoint& point, bool isNewConnection) {
    if (!boneComponent) throw ::Engine::ArgumentNullException(NoBoneToRegisterMessage, "boneComponent");
    auto found = FindBone(boneComponent);
    if (found == _ropesByBone.end()) {
        const auto type = boneComponent->Bone().BoneType;
        // Stops at the first greater bone type, which keeps the list sorted and puts equal types
        // in order of arrival. It also stops at an entry whose bone is gone, as that has no type
        // to compare.
        const auto at = std::find_if(_ropesByBone.begin(), _ropesByBone.end(), [&](const BoneRopes& entry) {
            return !entry.bone || type < entry.bone->Bone().BoneType;
        });
        found = _ropesByBone.insert(at, BoneRopes{boneComponent, {}});
    }
    auto& ropes = found->ropes;
    // A rope already on this bone is passed over entirely: no count, no event and no hit, whatever
    // isNewConnection says.
    if (std::find_if(ropes.begin(), ropes.end(), [&](const Ref<Ropes::Rope>& r) {
            return r.Identity() == rope.Identity();
        }) != ropes.end())
        return;
    ropes.push_back(rope);
    ++_connectedRopesCount;
    RopeConnected.Raise(rope, boneComponent, point);
    // Comes after the event because the hit may kill; RopeConnected handlers run before that
    // death.
    if (isNewConnection) RegisterHit();
}

void DamagableCharacter::UnregisterRope(const Ref<Ropes::Rope>& rope, const Ref<BoneComponent>& boneComponent,
                                        const Ropes::ConnectedPoint& point) {
    if (!boneComponent) throw ::Engine::ArgumentNullException(NoBoneToUnregisterMessage, "boneComponent");
    auto found = FindBone(boneComponent);
    // An unknown bone, like an unknown rope below, is ignored without an event.
    if (found == _ropesByBone.end()) return;
    auto& ropes = found->ropes;
    const auto at = std::find_if(ropes.begin(), ropes.end(),
                                 [&](const Ref<Ropes::Rope>& r) { return r.Identity() == rope.Identity(); });
    if (at == ropes.end()) return;
    ropes.erase(at);
    --_connectedRopesCount;
    // Handlers still see the bone's entry; it goes after them when it is empty.
    RopeDisconnected.Raise(rope, boneComponent, point);
    // Searched again because a handler may have changed the list and invalidated the iterator. If
    // it tied a new rope to this bone, the entry stays.
    found = FindBone(boneComponent);
    if (found != _ropesByBone.end() && found->ropes.empty()) _ropesByBone.erase(found);
}

// Goes by the rig's active bones, so a bone that is no longer among them gives false. The first
// component of the type decides.
bool DamagableCharacter::IsRopeConnectedToBone(::Engine::HumanoidBone bone) const {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    const Ref<RigController> rig = ragdoll ? ragdoll->PhysicsRig() : Ref<RigController>();
    if (!rig) return false;
    for (const Ref<BoneComponent>& component : rig->ActiveBoneComponents()) {
        if (!component || component->Bone().BoneType != bone) continue;
        const auto found = std::find_if(
            _ropesByBone.begin(), _ropesByBone.end(),
            [&](const BoneRopes& entry) { return entry.bone.Identity() == component.Identity(); });
        return found != _ropesByBone.end() && !found->ropes.empty();
    }
    return false;
}

std::vector<Ref<Ropes::Rope>> DamagableCharacter::EnumerateConnectedRopes() const {
    std::vector<Ref<Ropes::Rope>> ropes;
    for (const BoneRopes& entry : _ropesByBone)
        for (const Ref<Ropes::Rope>& rope : entry.ropes)
            if (rope) ropes.push_back(rope);
    return ropes;
}

void DamagableCharacter::RegisterHit() {
    if (_dead) return;
    ++_hitsCount;
    // Read at each hit, so a changed value applies at once. At 3, two hits only count and the
    // third deals infinite damage; at 0 or less, hits are counted but never kill. Comparing with
    // >= lets a later hit try again if that damage was refused.
    const int threshold = _killHitsCount.Value();
    if (threshold <= 0) return;
    if (_hitsCount >= threshold) TakeDamage(Damage::Infinity(this));
}

}  // namespace Game::Scripts::Runtime::Characters
