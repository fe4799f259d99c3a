/*
 * Mounts the equipped hand and gun on the player and turns pointer releases into rope shots. A
 * release runs TryShoot, which casts into the scene and leaves the hit for MakeShot; the gun
 * returns a rope, and the controller tracks it until it reports its end. Two containers share the
 * ropes: _activeRopes maps each to its event token, and _ropesQueue holds them oldest first, so
 * that a rope beyond the limit pushes out the oldest. Equipment changes reach SetHand and
 * SetWeapon, which drop a half-made rope before its gun goes.
 */
#include "game/weapons/player_weapon_controller.h"

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/text/format.h"
#include "engine/physics/physics.h"
#include "game/weapons/player.h"
#include "studio/core/coroutine_ext.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Ref;
using Ropes::Rope;

void PlayerWeaponController::Describe(::Engine::TypeBuilder<PlayerWeaponController>& t) {
    t.Field("_maxRopesAtTheTime", &PlayerWeaponController::_maxRopesAtTheTime).SerializeField();
    t.Field("_handHolder", &PlayerWeaponController::_handHolder).SerializeField();
    t.Field("_alternativeHandHolder", &PlayerWeaponController::_alternativeHandHolder).SerializeField();
    t.Field("_defaultWeapon", &PlayerWeaponController::_defaultWeapon).SerializeField();
    t.Field("_defaultHand", &PlayerWeaponController::_defaultHand).SerializeField();
    t.Field("_save", &PlayerWeaponController::_save).SerializeField();
    t.Field("_maxRayLength", &PlayerWeaponController::_maxRayLength).SerializeField();
    t.Field("_spherecastRadius", &PlayerWeaponController::_spherecastRadius).SerializeField();
    t.Field("_mask", &PlayerWeaponController::_mask).SerializeField();
    t.Field("_haptic", &PlayerWeaponController::_haptic).SerializeField();
}

namespace {
struct ControllerStatics {
    ::Engine::Event<> event;
    void Reset() { event.Clear(); }
};
}  // namespace

::Engine::EventSink<>& PlayerWeaponController::ShootRequested() {
    return ::Engine::Statics::Instance<ControllerStatics>().event;
}

void PlayerWeaponController::Awake() {
    _player = GetComponent<Player>();
    _camera = ::Engine::Camera::main();
    // A hand already placed under the player, active or not, is removed, as the hand comes from
    // the equipped item or the default.
    if (Ref<HandItemComponent> placed = GetComponentInChildren<HandItemComponent>(true)) {
        ::Engine::Object::Destroy(placed->gameObject().Get());
    }
    if (!_save) return;
    Items::EquippedItems& equipped = _save->Equipped();
    SetHand(equipped.Hand.Item());
    // SetHand does nothing for a missing hand item, so in that case this call is what mounts the
    // weapon, on the default hand.
    MountEquippedWeapon();
    _handChangedToken =
        equipped.Hand.Changed.Add([this](Items::RuntimeItem&, Ref<Items::Item>, Ref<Items::Item> next) {
            // A null next item returns early in SetHand, so the mounted hand stays.
            SetHand(::Engine::RefCast<Items::HandItem>(next));
        });
    _weaponChangedToken =
        equipped.Weapon.Changed.Add([this](Items::RuntimeItem&, Ref<Items::Item>, Ref<Items::Item> next) {
            SetWeapon(::Engine::RefCast<Items::WeaponItem>(next));
        });
    UpdateClipSize();
    ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(Ref<::Engine::ScriptBehaviour>(this), [this] {
        // Tracking starts from the position a frame later, so placement during the first frame is
        // not taken for walking.
        _lastPosition = transform()->position();
        _trackingStarted = true;
    });
}

void PlayerWeaponController::OnDestroy() {
    if (_save) {
        _save->Equipped().Hand.Changed.Remove(_handChangedToken);
        _save->Equipped().Weapon.Changed.Remove(_weaponChangedToken);
    }
    // Covers a destroy with the module still enabled; after a disable the token is already zero
    // and nothing is removed twice.
    if (_pointerUpToken) UI::AimInputPanel::PointerUp().Remove(_pointerUpToken);
    _pointerUpToken = 0;
    for (auto& [rope, token] : _activeRopes) {
        // Ropes are pooled and can outlive this object, so the handler, which captures this, is
        // taken off those still alive.
        if (Ref<Rope> alive = Ref<Rope>(rope)) alive->ConnectionDestroyed.Remove(token);
    }
    _activeRopes.clear();
}

void PlayerWeaponController::OnModuleEnable() {
    // A non-zero token means already subscribed; without the test a second enable would fire two
    // shots per release.
    if (!_pointerUpToken) {
        _pointerUpToken = UI::AimInputPanel::PointerUp().Add(
            [this](const UI::AimInputPanel::PointerEventData& data) { OnPointerUp(data); });
    }
}

void PlayerWeaponController::OnModuleDisable() {
    if (_pointerUpToken) UI::AimInputPanel::PointerUp().Remove(_pointerUpToken);
    _pointerUpToken = 0;
}

void PlayerWeaponController::OnPointerUp(const UI::AimInputPanel::PointerEventData& data) {
    TryShoot(data.position);
}

void PlayerWeaponController::TryShoot(::Engine::Vector2 screenPosition) {
    if (!CanShoot || LockShoot) return;
    if (!_camera) _camera = ::Engine::Camera::main();
    if (!_camera) return;
    const ::Engine::Vector3 viewport =
        _camera->ScreenToViewportPoint(::Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    const ::Engine::Ray ray = _camera->ViewportPointToRay(viewport);
    ::Engine::RaycastHit hit;
    // A sphere instead of a thin ray lets a near miss still hit. No hit means no animation, haptic
    // or ShootRequested event.
    if (!::Engine::Physics::SphereCast(ray, _spherecastRadius, hit, _maxRayLength, _mask,
                                       ::Engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    _lastHit = hit;
    if (_currentHand) _currentHand->PlayShootAnimation();
    MakeShot();
    ::Engine::Statics::Instance<ControllerStatics>().event.Raise();
}

void PlayerWeaponController::MakeShot() {
    Ref<GunComponent> gun = CurrentGun();
    if (!gun) return;
    Ref<Rope> rope = gun->MakeConnection(_lastHit);
    ::Engine::Haptics::Play(_haptic);
    // The shot that finishes a half-made rope can return the one already tracked; adding it again
    // would subscribe and count it twice.
    if (!rope || _activeRopes.count(rope.Get())) return;
    Rope* key = rope.Get();
    _activeRopes[key] = rope->ConnectionDestroyed.Add([this](Rope& r) { OnRopeConnectionDestroyed(r); });
    _ropesQueue.push_back(rope);
    // With a limit of 5 the sixth rope makes the size 6, so the front one, the oldest, goes and 5
    // remain. It is popped before being destroyed, because its ConnectionDestroyed handler also
    // edits the queue.
    if (static_cast<int>(_ropesQueue.size()) > _maxRopesAtTheTime) {
        Ref<Rope> oldest = _ropesQueue.front();
        _ropesQueue.pop_front();
        if (oldest) oldest->DestroyConnectionAndReturnToPool();
    }
    UpdateClipSize();
}

// Runs when a tracked rope ends, whoever ended it. The handler is removed before the erase, which
// invalidates the iterator holding its token; pooled ropes return for later shots, so leftover
// handlers would pile up on them.
void PlayerWeaponController::OnRopeConnectionDestroyed(Rope& rope) {
    auto it = _activeRopes.find(&rope);
    if (it == _activeRopes.end()) return;
    rope.ConnectionDestroyed.Remove(it->second);
    _activeRopes.erase(it);
    std::erase_if(_ropesQueue, [&](const Ref<Rope>& queued) { return queued.Get() == &rope; });
    UpdateClipSize();
}

void PlayerWeaponController::DestroyCurrentConnectionIfPresented() {
    Ref<GunComponent> gun = CurrentGun();
    if (!gun) return;
    if (Ref<Rope> rope = gun->CurrentRope()) {
        rope->DestroyConnectionAndReturnToPool();
        gun->TryPrespawnAnchorPoint();
    }
}

void PlayerWeaponController::DestoryActiveConnections() {
    // Works on a copy: destroying a rope runs OnRopeConnectionDestroyed, which erases from
    // _ropesQueue and would invalidate the loop.
    std::vector<Ref<Rope>> ropes(_ropesQueue.begin(), _ropesQueue.end());
    for (const Ref<Rope>& rope : ropes) {
        if (rope) rope->DestroyConnectionAndReturnToPool();
    }
}

void PlayerWeaponController::UpdateClipSize() {
    // Shows how many ropes are left: a limit of 5 with 2 active gives 3.
    if (Ref<GunComponent> gun = CurrentGun())
        gun->SetClipIndicatorValue(_maxRopesAtTheTime - ActiveRopeCount());
}

void PlayerWeaponController::OnRecoilEnded() {
    if (!CanShoot || LockShoot) return;
    if (Ref<GunComponent> gun = CurrentGun()) gun->TryPrespawnAnchorPoint();
}

void PlayerWeaponController::LateUpdate() {
    if (!_trackingStarted) return;
    const ::Engine::Vector3 position = transform()->position();
    _movedDistance = (position - _lastPosition).magnitude();
    // Compares the distance covered since the last frame; the hand gets a plain 1 or 0, not the
    // real speed.
    if (_currentHand) _currentHand->SetWalkingSpeed(_movedDistance > MovedThreshold ? 1.0f : 0.0f);
    _lastPosition = position;
}

// --- mounting ---

void PlayerWeaponController::SetHand(const Ref<Items::HandItem>& item) {
    if (!item) return;
    // Stored before spawning, as the component overload of SetHand reads it, and so does the
    // default hand.
    _adaptableBones = item->AdaptableTransforms();
    if (auto hand = ::Engine::RefCast<HandItemComponent>(item->Spawn(_handHolder))) SetHand(hand);
    if (auto alternative =
            ::Engine::RefCast<HandItemComponent>(item->SpawnAlternative(_alternativeHandHolder))) {
        SetAlternativeHand(alternative);
    }
}

void PlayerWeaponController::SetHand(const Ref<HandItemComponent>& hand) {
    if (_currentHand) {
        // The old hand takes its gun with it: its half-made rope goes first.
        DestroyCurrentConnectionIfPresented();
        // The token belongs to the old hand, so it is removed there before _currentHand is
        // replaced.
        _currentHand->RemoveRecoilEnded(_recoilToken);
        ::Engine::Object::Destroy(_currentHand->gameObject().Get());
    }
    _currentHand = hand;
    _recoilToken = 0;
    if (!hand) return;
    hand->SetAdaptableTransforms(_adaptableBones);
    _recoilToken = hand->AddRecoilEnded([this] { OnRecoilEnded(); });
    hand->transform()->SetParent(_handHolder.Get());
    hand->transform()->set_localPosition(::Engine::Vector3::zero());
    hand->transform()->set_localRotation(::Engine::Quaternion::identity());
    // The old gun went with the old hand, so a new one is spawned. _currentHand is already set by
    // now, or SetWeapon would spawn the default hand.
    MountEquippedWeapon();
}

// Unlike the main hand, this one gets no gun and no recoil handler.
void PlayerWeaponController::SetAlternativeHand(const Ref<HandItemComponent>& hand) {
    if (_currentAlternativeHand) ::Engine::Object::Destroy(_currentAlternativeHand->gameObject().Get());
    _currentAlternativeHand = hand;
    if (!hand) return;
    hand->transform()->SetParent(_alternativeHandHolder.Get());
    hand->transform()->set_localPosition(::Engine::Vector3::zero());
    hand->transform()->set_localRotation(::Engine::Quaternion::identity());
    hand->transform()->set_localScale(::Engine::Vector3::one());
}

void PlayerWeaponController::MountEquippedWeapon() {
    Ref<Items::WeaponItem> weapon = _save ? _save->Equipped().Weapon.Item() : Ref<Items::WeaponItem>();
    SetWeapon(weapon ? weapon : _defaultWeapon);
}

void PlayerWeaponController::SetWeapon(const Ref<Items::WeaponItem>& item) {
    if (!item) return;
    Ref<GunComponent> gun;
    std::vector<WeaponPart> parts = SpawnWeapon(item, gun);
    SetWeapon(gun, parts);
}

std::vector<PlayerWeaponController::WeaponPart> PlayerWeaponController::SpawnWeapon(
    const Ref<Items::WeaponItem>& item, Ref<GunComponent>& gun) {
    auto weapon = ::Engine::RefCast<WeaponItemComponent>(item->Spawn(nullptr));
    gun = weapon ? weapon->GetComponent<GunComponent>() : Ref<GunComponent>();
    // A weapon without a gun cannot be mounted, so the spawned object is destroyed before the
    // throw and does not stay in the scene.
    if (!gun) {
        if (weapon) ::Engine::Object::Destroy(weapon->gameObject().Get());
        throw ::Engine::InvalidOperationException(::Engine::Format(WeaponWithoutGunFormat, item->name()));
    }
    weapon->Init(Ref<Characters::IDamagable>(_player));
    std::vector<WeaponPart> parts;
    for (const Items::TemplateHolder& holder : item->AdditionalParts()) {
        if (!holder.Template) continue;
        auto part = ::Engine::RefCast<::Engine::GameObject>(::Engine::Instantiate(holder.Template.Get()));
        if (part) parts.push_back(WeaponPart{part->transform(), holder.Bone});
    }
    return parts;
}

void PlayerWeaponController::SetWeapon(const Ref<GunComponent>& gun, const std::vector<WeaponPart>& parts) {
    if (!_currentHand && _defaultHand) {
        if (auto hand = ::Engine::RefCast<HandItemComponent>(_defaultHand->Spawn(_handHolder))) {
            _currentHand = hand;
            hand->SetAdaptableTransforms(_adaptableBones);
            _recoilToken = hand->AddRecoilEnded([this] { OnRecoilEnded(); });
        }
        ::Engine::Debug::LogError(GunWithoutHandMessage);
    }
    if (!_currentHand) return;
    // The half-made rope is dropped while the old gun is still current, since the call finds the
    // rope through that gun and SetGun replaces it.
    if (_currentHand->CurrentGun()) DestroyCurrentConnectionIfPresented();
    _currentHand->SetGun(gun, parts);
    UpdateClipSize();
}

}  // namespace Game::Scripts::Runtime::Weapons
