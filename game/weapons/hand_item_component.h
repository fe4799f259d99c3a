#pragma once
// HandItemComponent: the spawned hand rig of the player. It owns the hand animator's parameters,
// the gun holders of its bones, the mounted weapon parts (the gun itself is one of them) with their
// per-bone transform adaptation, and relays the hand animation's Shooted and RecoilEnded events.
// Mounting on a bone without a holder throws; parts mounted before it stay.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/items/items.h"
#include "game/weapons/gun_component.h"
#include "game/weapons/weapon_item_component.h"

namespace Game::Scripts::Runtime::Weapons {

class HandItemComponent : public Items::ItemComponent {
    ENGINE_TYPE(HandItemComponent, Items::ItemComponent, "Game.Scripts.Runtime.Weapons.HandItemComponent",
                "Game.Scripts")

public:
    static constexpr const char* NoHolderFormat = "Hand has no gun holder for bone {0}";
    using WeaponPart = WeaponItemComponent::WeaponPart;

    void Awake() override;

    void SetAdaptableTransforms(const std::vector<Items::TransformAdaptableBoneData>& data);
    void SetGun(const ::Engine::Ref<GunComponent>& gun, const std::vector<WeaponPart>& weaponParts);
    void ClearWeaponParts();
    void AddWeaponPart(const WeaponPart& part);
    ::Engine::Ref<::Engine::Transform> GetGunHolder(::Engine::HumanoidBone bone) const;

    void PlayShootAnimation();
    void PlayGrabAnimation();
    void SetWalkingSpeed(float speedNormalized);
    void SetJumpState(bool isInJump);

    const ::Engine::Ref<GunComponent>& CurrentGun() const { return _currentGun; }
    const ::Engine::Ref<::Engine::Transform>& AimingAxis() const { return _aimingAxis; }
    const ::Engine::Ref<::Engine::Animator>& animator() const { return _animator; }
    const ::Engine::Ref<WeaponAnimationEvents>& WeaponEvents() const { return _weaponEvents; }
    std::size_t WeaponPartCount() const { return _weaponParts.size(); }

    // Handlers go to the animator's WeaponAnimationEvents.
    ::Engine::EventToken AddShooted(::Engine::Event<>::Handler handler) {
        return _weaponEvents->Shooted.Add(handler);
    }
    ::Engine::EventToken AddRecoilEnded(::Engine::Event<>::Handler handler) {
        return _weaponEvents->RecoilEnded.Add(handler);
    }
    void RemoveRecoilEnded(::Engine::EventToken token) {
        if (_weaponEvents) _weaponEvents->RecoilEnded.Remove(token);
    }

private:
    ::Engine::Ref<::Engine::Animator> _animator;
    std::string _shootTrigger = "Shoot";
    std::string _grabTrigger = "Grab";
    std::string _speedFloat = "Speed";
    std::string _jumpBool = "Jump";
    ::Engine::Ref<::Engine::Transform> _aimingAxis;

    int _shootHash = 0;
    int _grabHash = 0;
    int _speedHash = 0;
    int _jumpHash = 0;
    std::map<::Engine::HumanoidBone, ::Engine::Ref<GunHolder>> _gunHolders;
    std::map<::Engine::HumanoidBone, std::vector<Items::TransformAdaptableBoneData>> _adaptableBones;
    std::vector<WeaponPart> _weaponParts;
    ::Engine::Ref<WeaponAnimationEvents> _weaponEvents;
    ::Engine::Ref<GunComponent> _currentGun;
};

}  // namespace Game::Scripts::Runtime::Weapons
