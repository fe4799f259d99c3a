/*
 * Makes worn gear react to its wearer's death and to ropes. Character equipment listens for the
 * death event from Init until OnDestroy and then swaps materials. Detachable equipment starts
 * kinematic, and a qualifying rope leads to a one-time release that ends in an event on the object
 * and then a class-wide one. The shield caches its parts in Awake, and later calls work on that
 * cached list.
 */
#include "game/weapons/equipment.h"

#include "engine/core/base/statics.h"
#include "game/rope/gameplay_extensions.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Ref;

void CharacterEquipment::Describe(::Engine::TypeBuilder<CharacterEquipment>& t) {
    t.Field("_renderers", &CharacterEquipment::_renderers).SerializeField();
    t.Field("_setDeadMaterial", &CharacterEquipment::_setDeadMaterial).SerializeField();
}

void CharacterEquipment::Awake() {
    if (_renderers.empty()) _renderers = GetComponentsInChildren<::Engine::Renderer>(true);
}

void CharacterEquipment::Init() {
    // Without a damagable module the token stays 0, and OnDestroy has nothing to remove.
    if (!Owner()->Modules().TryGet(_damagable)) return;
    // The handler captures this, which is why OnDestroy must remove it. The material is asked for
    // at death, not when subscribing.
    _diedToken = _damagable->Died.Add(
        [this](const Characters::DamageResult&) { SetMaterial(_damagable->GetEquipmentMaterial()); });
}

void CharacterEquipment::OnDestroy() {
    if (_damagable && _diedToken) _damagable->Died.Remove(_diedToken);
}

void CharacterEquipment::SetMaterial(const Ref<::Engine::Material>& material) {
    if (!_setDeadMaterial) return;
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        // The slot count is kept: a renderer with three materials receives three references to the
        // new one.
        const std::size_t slots = renderer->sharedMaterials().size();
        renderer->set_sharedMaterials(std::vector<Ref<::Engine::Material>>(slots, material));
    }
}

namespace {
// Holds the class-wide event in the engine's statics store; Reset drops its subscribers.
struct DetachStatics {
    DetachableEquipment::DetachedCallback detached;
    void Reset() { detached.Clear(); }
};
}  // namespace

DetachableEquipment::DetachedCallbackSink& DetachableEquipment::sDetached() {
    return ::Engine::Statics::Instance<DetachStatics>().detached;
}

void DetachableEquipment::Describe(::Engine::TypeBuilder<DetachableEquipment>& t) {
    t.ImplementsAll<Ropes::IRopeAgent, Ropes::IRopeAgentProvider>();
    t.Field("_detachOnFiniteConnection", &DetachableEquipment::_detachOnFiniteConnection).SerializeField();
    t.Field("_detachSound", &DetachableEquipment::_detachSound).SerializeField();
    t.Field("_connectionConfig", &DetachableEquipment::_connectionConfig).SerializeField();
}

void DetachableEquipment::Awake() {
    _rigidbody = GetComponent<::Engine::Rigidbody>();
    if (_rigidbody) _rigidbody->set_isKinematic(true);
}

void DetachableEquipment::RegisterRope(const Ref<Ropes::Rope>& rope,
                                       const std::shared_ptr<Ropes::RopeConnection>& connection,
                                       const Ropes::ConnectedPoint& point, bool) {
    // The small mesh is spawned for every rope registered while the skin allows it, even if that
    // rope does not cause a detach.
    if (rope->CurrentSkin() && rope->CurrentSkin()->SpawnStaticMeshes()) {
        Ref<Ropes::StaticRopeMesh> instance;
        Ropes::GameplayExtensions::TrySpawn(rope->CurrentSkin()->SmallStaticMesh(), point, instance);
    }
    if (!_detachOnFiniteConnection || connection->IsFinite()) Detach(point);
}

void DetachableEquipment::Detach(const Ropes::ConnectedPoint& point) {
    if (_detached) return;
    // Set before anything is raised, so a handler or a second rope that calls Detach again returns
    // at once.
    _detached = true;
    // Physics and parent are released before the events, so listeners already see a free,
    // unparented body.
    if (_rigidbody) _rigidbody->set_isKinematic(false);
    transform()->SetParent(nullptr);
    if (_detachSound.Enabled) Level::PlayAndGetSource(_detachSound.Value);
    Detached.Raise(*this, point);
    ::Engine::Statics::Instance<DetachStatics>().detached.Raise(*this, point);
}

void ShieldEquipment::Awake() {
    _equipment = GetComponent<DetachableEquipment>();
    _colliders = GetComponentsInChildren<::Engine::Collider>(true);
    _rigidbody = GetComponent<::Engine::Rigidbody>();
    if (_rigidbody) _rigidbody->set_isKinematic(true);
}

// Affects only colliders found in Awake; before that the list is empty and the call does nothing.
void ShieldEquipment::SetCollidersActive(bool active) {
    for (const auto& collider : _colliders) {
        if (collider) collider->set_enabled(active);
    }
}

}  // namespace Game::Scripts::Runtime::Weapons
