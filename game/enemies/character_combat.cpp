/*
 * Turns a measured distance into attacks in two stages. CharacterFollower::Update stores the
 * distance to the target; CharacterCombat::Update compares it with the attack radius and asks the
 * hands for attack animations. The damage itself waits for the receiver's Attack event, which
 * leads to OnAttack, where range and life are checked again because both may have changed since
 * the animation began. The two modules meet through sibling lookups made in Init.
 */
#include "game/enemies/character_combat.h"

#include <limits>

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/animations_controller.h"
#include "game/characters/damage.h"
#include "game/characters/rig_controller.h"
#include "game/weapons/player.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

Ref<Transform> PlayerTransform() {
    const Ref<Weapons::Player> player = Weapons::Player::Instance().GetValue();
    return player ? player->transform() : Ref<Transform>();
}
}  // namespace

// --- follower ---

void CharacterFollower::Describe(::Engine::TypeBuilder<CharacterFollower>& t) {
    t.Implements<Level::ISectionActor>();
    t.Field("_target", &CharacterFollower::_target).SerializeField();
    t.Field("_fillWithPlayerAtStart", &CharacterFollower::_fillWithPlayerAtStart).SerializeField();
    t.Field("_fillWithPlayerAtActorActivated", &CharacterFollower::_fillWithPlayerAtActorActivated)
        .SerializeField();
}

void CharacterFollower::TakePlayer() {
    // Without a player the present target stays, so a target set by hand is not lost.
    if (Ref<Transform> player = PlayerTransform()) _target = player;
}

void CharacterFollower::Init() {
    _distanceToTarget = kInfinity;
    if (_fillWithPlayerAtStart) TakePlayer();
    _damagable = Sibling<DamagableCharacter>();
}

void CharacterFollower::OnActorActivated() {
    if (_fillWithPlayerAtActorActivated) TakePlayer();
}

float CharacterFollower::DistanceToTarget() const {
    // The stored distance is as old as the last Update. Testing _target here makes a cleared
    // target read as infinitely far at once, without waiting for another frame.
    return _target ? _distanceToTarget : kInfinity;
}

void CharacterFollower::Update() {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    if (!_target || !ragdoll) return;
    const Vector3 from = ragdoll->transform()->position();
    const Vector3 to = _target->position();
    _distanceToTarget = Vector3::Distance(from, to);
    const Vector3 look = to - from;
    // Two points that coincide give no direction to look in, so the last rotation is kept. The
    // height difference stays in the vector, so a target above or below also tilts the rotation.
    if (look.magnitude() > 1e-5f) ragdoll->set_TargetRotation(::Engine::Quaternion::LookRotation(look));
}

// --- combat ---

void CharacterCombat::HandConfig::Describe(::Engine::TypeBuilder<HandConfig>& t) {
    t.Field("spawnWeapon", &HandConfig::spawnWeapon).Public();
    t.Field("defaultWeapon", &HandConfig::defaultWeapon).Public();
    t.Field("attackWithoutWeapon", &HandConfig::attackWithoutWeapon).Public();
}

void CharacterCombat::Describe(::Engine::TypeBuilder<CharacterCombat>& t) {
    t.Field("_leftHandConfig", &CharacterCombat::_leftHandConfig).SerializeField();
    t.Field("_rightHandConfig", &CharacterCombat::_rightHandConfig).SerializeField();
    t.Field("_attackCloseToTarget", &CharacterCombat::_attackCloseToTarget).SerializeField();
    t.Field("_attackRadius", &CharacterCombat::_attackRadius).SerializeField();
}

// Looks up the hand bone through the physics rig's animator and prefers a WeaponHolderPoint found
// beneath it; without one the bone itself serves. An empty result is allowed, and SpawnWeapon then
// uses this character's own transform.
Ref<Transform> CharacterCombat::FindHolder(::Engine::HumanoidBone bone) const {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    if (!ragdoll || !ragdoll->PhysicsRig() || !ragdoll->PhysicsRig()->Animator()) return {};
    const Ref<Transform> node = ragdoll->PhysicsRig()->Animator()->GetBoneTransform(bone);
    if (!node) return {};
    if (const Ref<WeaponHolderPoint> point = node->GetComponentInChildren<WeaponHolderPoint>(false))
        return point->transform();
    return node;
}

void CharacterCombat::Init() {
    if (const Ref<AnimationsController> animations = Animations(); animations && animations->Animator()) {
        // Kept in a field so that OnDestroy can unsubscribe from the same receiver.
        _reciever = animations->CreateOrGetEventsReceiver<Reciever>();
        _reciever->Attack.Add(this, &CharacterCombat::OnAttack);
    }
    _follower = Sibling<CharacterFollower>();
    _damagable = Sibling<DamagableCharacter>();
    // Each hand takes a copy of its config, so set_HandConfigs has to come before Init to have an
    // effect. Holders and _damagable must also be ready before the loop below, because SpawnWeapon
    // uses both.
    _leftHand = Hand{_leftHandConfig, HandType::Left, FindHolder(::Engine::HumanoidBone::LeftHand), {}};
    _rightHand = Hand{_rightHandConfig, HandType::Right, FindHolder(::Engine::HumanoidBone::RightHand), {}};
    for (Hand* hand : EnumerateHands())
        if (hand->Config.spawnWeapon && hand->Config.defaultWeapon)
            SpawnWeapon(hand->Config.defaultWeapon, *hand);
}

void CharacterCombat::OnDestroy() {
    if (_reciever) _reciever->Attack.Remove(this, &CharacterCombat::OnAttack);
    CharacterModule::OnDestroy();
}

std::vector<Ref<Weapons::WeaponItemComponent>> CharacterCombat::EnumerateWeapons() const {
    std::vector<Ref<Weapons::WeaponItemComponent>> weapons;
    for (const Hand* hand : {&_leftHand, &_rightHand})
        if (hand->Weapon) weapons.push_back(hand->Weapon);
    return weapons;
}

CharacterCombat::Hand& CharacterCombat::TypeToHand(HandType type) {
    switch (type) {
        case HandType::Left:
            return _leftHand;
        case HandType::Right:
            return _rightHand;
    }
    // Reached only by a value cast to HandType from outside Left and Right, such as 2.
    throw ::Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                                "type");
}

void CharacterCombat::SpawnWeapon(const Ref<Weapons::WeaponItemComponent>& weapon, Hand& hand) {
    if (!weapon) return;
    auto spawned = ::Engine::RefCast<Weapons::WeaponItemComponent>(
        ::Engine::Instantiate(weapon.Get(), hand.Holder ? hand.Holder.Get() : transform().Get()));
    if (!spawned) return;
    // The weapon learns its wielder before it is stored in the hand.
    spawned->Init(_damagable);
    hand.Weapon = spawned;
    const Ref<Transform> t = spawned->transform();
    // Clears whatever local pose the template carried, so the weapon sits exactly on its holder: a
    // template scaled to (2, 2, 2) ends up at (1, 1, 1).
    t->set_localRotation(::Engine::Quaternion::identity());
    t->set_localScale(Vector3::one());
    t->set_localPosition(Vector3::zero());
}

void CharacterCombat::RemoveWeapon(Hand& hand) {
    // The hand's ref is not reset here; it reads as empty once the object has been destroyed.
    if (hand.Weapon) ::Engine::Object::Destroy(hand.Weapon->gameObject());
}

void CharacterCombat::Attack(HandType type) {
    if (const Ref<AnimationsController> animations = Animations()) animations->Attack(type == HandType::Left);
}

bool CharacterCombat::TryAttack() {
    if (IsDead()) return false;
    bool attacked = false;
    for (Hand* hand : EnumerateHands()) {
        // An empty hand still attacks if its config allows bare-handed blows; otherwise it is
        // passed over without stopping the other hand.
        if (!hand->Weapon && !hand->Config.attackWithoutWeapon) continue;
        Attack(hand->Type);
        attacked = true;
    }
    return attacked;
}

bool CharacterCombat::TargetInRange() const {
    // Without a follower the check fails, as a misconfigured attacker should.
    if (!_follower)
        throw ::Engine::InvalidOperationException("CharacterCombat: no CharacterFollower to attack with");
    // A missing target counts as infinitely far, so it fails this test for any finite radius.
    return _follower->DistanceToTarget() <= _attackRadius;
}

void CharacterCombat::Update() {
    // The flag comes first, so a character that does not attack by distance needs no follower and
    // TargetInRange cannot throw.
    if (_attackCloseToTarget && TargetInRange()) TryAttack();
}

void CharacterCombat::OnAttack() {
    // _follower is tested before TargetInRange, which throws without one; a strike event without a
    // follower is thus ignored. The flag is read again too, so switching it off during the swing
    // cancels the blow.
    if (!_attackCloseToTarget || !_follower || !TargetInRange() || IsDead()) return;
    const Ref<Transform> target = _follower->Target();
    if (!target) return;
    // Only components on the target's own object are asked, and each provider is struck
    // separately: an object with two providers takes two hits.
    for (const Ref<IDamagableProvider>& provider : target->GetComponents<IDamagableProvider>()) {
        const Ref<IDamagable> damagable = provider ? provider->GetDamagable() : Ref<IDamagable>();
        // Naming _damagable as the dealer lets the victim tell who struck it.
        if (damagable) (void)damagable->TakeDamage(Damage::Infinity(_damagable));
    }
}

}  // namespace Game::Scripts::Runtime::Characters
