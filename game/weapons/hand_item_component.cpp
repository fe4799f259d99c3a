/*
 * Awake resolves the event relay, the animator parameter hashes and the bone-to-holder map that
 * the other methods read. SetGun then replaces whatever is mounted, passing the gun and its extra
 * parts through AddWeaponPart, which parents each one to its bone's holder and applies the
 * adaptations stored for that bone. The animation methods only forward to the animator and do
 * nothing without one.
 */
#include "game/weapons/hand_item_component.h"

#include <algorithm>

#include "engine/animation/animator_controller.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/text/format.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Ref;

void HandItemComponent::Describe(::Engine::TypeBuilder<HandItemComponent>& t) {
    t.Field("_animator", &HandItemComponent::_animator).SerializeField();
    t.Field("_shootTrigger", &HandItemComponent::_shootTrigger).SerializeField();
    t.Field("_grabTrigger", &HandItemComponent::_grabTrigger).SerializeField();
    t.Field("_speedFloat", &HandItemComponent::_speedFloat).SerializeField();
    t.Field("_jumpBool", &HandItemComponent::_jumpBool).SerializeField();
    t.Field("_aimingAxis", &HandItemComponent::_aimingAxis).SerializeField();
}

void HandItemComponent::Awake() {
    _weaponParts.clear();
    // The events component sits on the animator's object when there is one, otherwise on this
    // object, and is added if absent, so handlers can be registered after Awake.
    Ref<::Engine::GameObject> eventsHost = _animator ? _animator->gameObject() : gameObject();
    _weaponEvents = eventsHost->GetComponent<WeaponAnimationEvents>();
    if (!_weaponEvents) _weaponEvents = eventsHost->AddComponent<WeaponAnimationEvents>();
    // The names are hashed once here, so a name changed later has no effect on the animation
    // calls.
    _shootHash = ::Engine::Animator::StringToHash(_shootTrigger);
    _grabHash = ::Engine::Animator::StringToHash(_grabTrigger);
    _speedHash = ::Engine::Animator::StringToHash(_speedFloat);
    _jumpHash = ::Engine::Animator::StringToHash(_jumpBool);
    _gunHolders = GunHolder::CollectHolders(*this);
}

// Replaces the earlier data and groups it by bone, keeping the given order within a bone. Parts
// already mounted are not adapted again, so call this before SetGun or AddWeaponPart.
void HandItemComponent::SetAdaptableTransforms(const std::vector<Items::TransformAdaptableBoneData>& data) {
    _adaptableBones.clear();
    for (const auto& entry : data) _adaptableBones[entry.Bone].push_back(entry);
}

// An empty gun is allowed: the old parts are destroyed and only weaponParts are mounted.
// _currentGun is set after all parts are mounted, so it stays empty if a missing holder throws on
// the way.
void HandItemComponent::SetGun(const Ref<GunComponent>& gun, const std::vector<WeaponPart>& weaponParts) {
    ClearWeaponParts();
    ::Engine::HumanoidBone gunBone = ::Engine::HumanoidBone::RightHand;
    Ref<Items::WeaponItem> source =
        gun && gun->ItemComponent() ? gun->ItemComponent()->WeaponSource() : nullptr;
    // The weapon's template chooses the gun's bone; a gun without a weapon source goes to the
    // right hand.
    if (source) gunBone = source->WeaponTemplate().Bone;
    if (gun) AddWeaponPart(WeaponPart{gun->transform(), gunBone});
    for (const WeaponPart& part : weaponParts) AddWeaponPart(part);
    _currentGun = gun;
    if (source && _animator) {
        if (auto controller =
                ::Engine::RefCast<::Engine::RuntimeAnimatorController>(source->HandAnimatorContorller())) {
            // Reached only if the cast yields a controller; otherwise the animator keeps the one
            // it has.
            _animator->set_runtimeAnimatorController(controller);
        }
    }
}

void HandItemComponent::AddWeaponPart(const WeaponPart& part) {
    if (!part.Part) return;
    // The holder lookup may throw, and it runs before the part is reparented or recorded, so a
    // failed part is left as it was.
    part.Part->SetParent(GetGunHolder(part.Bone).Get());
    // The pose is reset after parenting so that the part sits exactly on its holder, and before
    // the adapters run so that their changes are not overwritten.
    part.Part->set_localRotation(::Engine::Quaternion::identity());
    part.Part->set_localPosition(::Engine::Vector3::zero());
    part.Part->set_localScale(::Engine::Vector3::one());
    _weaponParts.push_back(part);
    auto adaptations = _adaptableBones.find(part.Bone);
    if (adaptations == _adaptableBones.end()) return;
    for (const auto& adapter : part.Part->GetComponentsInChildren<TransformAdapter>(true)) {
        for (const auto& data : adaptations->second) adapter->Adapt(data);
    }
}

Ref<::Engine::Transform> HandItemComponent::GetGunHolder(::Engine::HumanoidBone bone) const {
    auto it = _gunHolders.find(bone);
    if (it == _gunHolders.end() || !it->second) {
        throw ::Engine::KeyNotFoundException(::Engine::Format(NoHolderFormat, static_cast<int>(bone)));
    }
    return it->second->transform();
}

// Destroys the mounted objects themselves, the gun included, so callers must not expect to reuse
// them. Parts that are already gone are skipped.
void HandItemComponent::ClearWeaponParts() {
    for (const WeaponPart& part : _weaponParts) {
        if (part.Part) ::Engine::Object::Destroy(part.Part->gameObject().Get());
    }
    _weaponParts.clear();
    _currentGun = {};
}

void HandItemComponent::PlayShootAnimation() {
    if (_animator) _animator->SetTrigger(_shootHash);
}

void HandItemComponent::PlayGrabAnimation() {
    if (_animator) _animator->SetTrigger(_grabHash);
}

void HandItemComponent::SetWalkingSpeed(float speedNormalized) {
    // The input is limited to 0 to 1, so 1.4 reaches the animator as 1.
    if (_animator) _animator->SetFloat(_speedHash, std::clamp(speedNormalized, 0.0f, 1.0f));
}

void HandItemComponent::SetJumpState(bool isInJump) {
    if (_animator) _animator->SetBool(_jumpHash, isInJump);
}

}  // namespace Game::Scripts::Runtime::Weapons
