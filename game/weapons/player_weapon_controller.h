#pragma once
// PlayerWeaponController: turns a pointer release on the aim panel into a rope shot (a sphere cast
// from the camera through the release point; no hit, no shot), keeps the player's ropes (at most
// _maxRopesAtTheTime; each shot moves its rope to the back, the front one is dropped when there are
// too many) and mounts the equipped hand and gun from the inventory. A rope whose connection is
// destroyed by anything leaves the bookkeeping at once. Changing the hand or the weapon first drops
// the half-made rope of the current gun, so no rope is left on a destroyed gun.
#include <deque>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "game/characters/character_module.h"
#include "game/items/inventory.h"
#include "game/rope/rope.h"
#include "game/ui/aim_input_panel.h"
#include "game/weapons/gun_component.h"
#include "game/weapons/hand_item_component.h"

namespace Game::Scripts::Runtime::Weapons {

class Player;

class PlayerWeaponController : public Characters::CharacterModule {
    ENGINE_TYPE(PlayerWeaponController, Characters::CharacterModule,
                "Game.Scripts.Runtime.Player.PlayerWeaponController", "Game.Scripts")

public:
    static constexpr const char* WeaponWithoutGunFormat = "Weapon {0} has no gun component";
    static constexpr const char* GunWithoutHandMessage =
        "Gun mounted without a hand: the default hand is spawned";
    static constexpr float MovedThreshold = 0.01f;

    using WeaponPart = WeaponItemComponent::WeaponPart;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Init() override {}
    void OnModuleEnable() override;
    void OnModuleDisable() override;

    void TryShoot(::Engine::Vector2 screenPosition);
    void DestroyCurrentConnectionIfPresented();
    void DestoryActiveConnections();
    void SetHand(const ::Engine::Ref<Items::HandItem>& item);
    void SetHand(const ::Engine::Ref<HandItemComponent>& hand);
    void SetAlternativeHand(const ::Engine::Ref<HandItemComponent>& hand);
    void SetWeapon(const ::Engine::Ref<Items::WeaponItem>& item);
    void SetWeapon(const ::Engine::Ref<GunComponent>& gun, const std::vector<WeaponPart>& parts);
    std::vector<WeaponPart> SpawnWeapon(const ::Engine::Ref<Items::WeaponItem>& item,
                                        ::Engine::Ref<GunComponent>& gun);
    void UpdateClipSize();

    ::Engine::Ref<GunComponent> CurrentGun() const {
        return _currentHand ? _currentHand->CurrentGun() : nullptr;
    }
    const ::Engine::Ref<HandItemComponent>& CurrentHand() const { return _currentHand; }
    const ::Engine::Ref<HandItemComponent>& CurrentAlternativeHand() const { return _currentAlternativeHand; }
    int ActiveRopeCount() const { return static_cast<int>(_activeRopes.size()); }
    std::vector<::Engine::Ref<Ropes::Rope>> RopesOldestFirst() const {
        return {_ropesQueue.begin(), _ropesQueue.end()};
    }
    const ::Engine::RaycastHit& LastHit() const { return _lastHit; }
    int MaxRopesAtTheTime() const { return _maxRopesAtTheTime; }

    bool CanShoot = true;
    bool LockShoot = false;

    static ::Engine::EventSink<>& ShootRequested();

    // Configuration.
    void set_Save(::Engine::Ref<Items::InventorySave> save) { _save = std::move(save); }
    void set_Holders(::Engine::Ref<::Engine::Transform> hand,
                     ::Engine::Ref<::Engine::Transform> alternative) {
        _handHolder = std::move(hand);
        _alternativeHandHolder = std::move(alternative);
    }
    void set_Mask(int mask) { _mask = mask; }
    void set_MaxRopesAtTheTime(int value) { _maxRopesAtTheTime = value; }
    void set_Defaults(::Engine::Ref<Items::WeaponItem> weapon, ::Engine::Ref<Items::HandItem> hand) {
        _defaultWeapon = std::move(weapon);
        _defaultHand = std::move(hand);
    }

private:
    void OnPointerUp(const UI::AimInputPanel::PointerEventData& data);
    void MakeShot();
    void OnRopeConnectionDestroyed(Ropes::Rope& rope);
    void OnRecoilEnded();
    void MountEquippedWeapon();

    int _maxRopesAtTheTime = 5;
    ::Engine::Ref<::Engine::Transform> _handHolder;
    ::Engine::Ref<::Engine::Transform> _alternativeHandHolder;
    ::Engine::Ref<Items::WeaponItem> _defaultWeapon;
    ::Engine::Ref<Items::HandItem> _defaultHand;
    ::Engine::Ref<Items::InventorySave> _save;
    float _maxRayLength = 20.0f;
    float _spherecastRadius = 0.1f;
    int _mask = 0;
    ::Engine::HapticTypes _haptic = ::Engine::HapticTypes::LightImpact;

    ::Engine::Vector3 _lastPosition;
    float _movedDistance = 0.0f;
    ::Engine::Ref<::Engine::Camera> _camera;
    std::map<Ropes::Rope*, ::Engine::EventToken> _activeRopes;  // with their ConnectionDestroyed handler
    std::deque<::Engine::Ref<Ropes::Rope>> _ropesQueue;
    std::vector<Items::TransformAdaptableBoneData> _adaptableBones;
    ::Engine::Ref<HandItemComponent> _currentHand;
    ::Engine::Ref<HandItemComponent> _currentAlternativeHand;
    ::Engine::Ref<Player> _player;
    bool _trackingStarted = false;
    ::Engine::RaycastHit _lastHit;
    ::Engine::EventToken _pointerUpToken = 0;
    ::Engine::EventToken _recoilToken = 0;
    ::Engine::EventToken _handChangedToken = 0;
    ::Engine::EventToken _weaponChangedToken = 0;
};

}  // namespace Game::Scripts::Runtime::Weapons
