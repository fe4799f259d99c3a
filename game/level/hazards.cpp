/*
 * Implements the level's physical hazards, which share no state with each other. The spike wall
 * collects victims from damage events and pulls their bodies towards a plane on each physics step,
 * while the fan turns its own body. The saw and the explosive object act as rope agents:
 * registering a rope adds a wound mesh on the saw or an entry in the explosive's rope list, and
 * unregistering takes it back. The explosive goes off when a suitable character touches it,
 * damages what is in range, cuts its ropes and switches itself off. The last class only sets up
 * collision exceptions.
 */
#include "game/level/hazards.h"

#include <algorithm>

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/characters/bone_component.h"
#include "game/characters/character.h"
#include "game/characters/damage.h"
#include "game/characters/world_damage_source.h"
#include "game/level/level_sound.h"
#include "game/rope/anchor_point.h"
#include "game/rope/rope.h"
#include "game/rope/rope_skin.h"
#include "game/weapons/player.h"

namespace Game::Scripts::Runtime::Level {

using Characters::IDamagable;
using Characters::IDamagableProvider;
using ::Engine::Ref;
using ::Engine::Vector3;

void SpikeWall::Describe(::Engine::TypeBuilder<SpikeWall>& t) {
    t.Field("_damageDealer", &SpikeWall::_damageDealer).SerializeField();
    t.Field("_normalPlane", &SpikeWall::_normalPlane).SerializeField();
    t.Field("_attractForce", &SpikeWall::_attractForce).SerializeField();
    t.Field("_forceMode", &SpikeWall::_forceMode).SerializeField();
}

void Saw::Describe(::Engine::TypeBuilder<Saw>& t) {
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Field("_rotationRopeMesh", &Saw::_rotationRopeMesh).SerializeField();
    t.Field("_rotationalGumModelsParent", &Saw::_rotationalGumModelsParent).SerializeField();
    t.Field("ConnectionConfig", &Saw::_connectionConfig).SerializeField();
}

void Fan::Describe(::Engine::TypeBuilder<Fan>& t) {
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Field("_rigidbody", &Fan::_rigidbody).SerializeField();
    t.Field("_forceMode", &Fan::_forceMode).SerializeField();
    t.Field("_relativeTorgue", &Fan::_relativeTorgue).SerializeField();
    t.Field("_maxAngularVelocity", &Fan::_maxAngularVelocity).SerializeField();
    t.Field("_connectionConfig", &Fan::_connectionConfig).SerializeField();
}

void ExplosionObject::Describe(::Engine::TypeBuilder<ExplosionObject>& t) {
    t.Implements<ISectionActor>();
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Field("_settings", &ExplosionObject::_settings).SerializeField();
    t.Field("_damage", &ExplosionObject::_damage).SerializeField();
    t.Field("_onlyWithBones", &ExplosionObject::_onlyWithBones).SerializeField();
    t.Field("_interactWithPlayer", &ExplosionObject::_interactWithPlayer).SerializeField();
    t.Field("_explosionSound", &ExplosionObject::_explosionSound).SerializeField();
    t.Field("_explosionFX", &ExplosionObject::_explosionFX).SerializeField();
    t.Field("_disableKinematic", &ExplosionObject::_disableKinematic).SerializeField();
}

void IgnoreCollidersSetup::Describe(::Engine::TypeBuilder<IgnoreCollidersSetup>& t) {
    t.Field("_collidersA", &IgnoreCollidersSetup::_collidersA).SerializeField();
    t.Field("_collidersB", &IgnoreCollidersSetup::_collidersB).SerializeField();
}

// --- spike wall ---

void SpikeWall::Awake() {
    if (!_damageDealer) return;
    // Each victim is stored once however often it is hurt; a second entry would double the pull on
    // its bodies in every step.
    _token = _damageDealer->DamagedDealt.Add([this](const Characters::DamageResult& r) {
        if (r.Victum && std::find(_victims.begin(), _victims.end(), r.Victum) == _victims.end())
            _victims.push_back(r.Victum);
    });
}

void SpikeWall::OnDestroy() {
    // The handler captures this wall, so it must not stay on a dealer that outlives it.
    if (_damageDealer && _token) _damageDealer->DamagedDealt.Remove(_token);
    _token = 0;
}

void SpikeWall::FixedUpdate() {
    if (!_normalPlane) return;
    // The plane passes through the transform's position with its forward axis as normal.
    // Normalising makes the dot products below true distances.
    const Vector3 n = _normalPlane->forward().normalized();
    const float planeOffset = Vector3::Dot(n, _normalPlane->position());
    for (const Ref<IDamagable>& victim : _victims) {
        // Victims are held through an interface, so a cast is needed to search their hierarchy.
        // Empty entries and victims that are not components are passed over.
        auto component = victim ? ::Engine::RefCast<::Engine::Component>(victim) : Ref<::Engine::Component>();
        if (!component) continue;
        component->GetComponentsInChildren<::Engine::Rigidbody>(false, _rigidbodies);
        for (const Ref<::Engine::Rigidbody>& body : _rigidbodies) {
            // Signed distance to the plane, negative behind it. With a normal of (0, 0, 1), a
            // plane at z = 10 and a body at z = 7, s is -3 and v is (0, 0, 3), so the pull points
            // forward to the plane; from the other side the sign turns it back.
            const float s = Vector3::Dot(n, body->position()) - planeOffset;
            const Vector3 v = n * -s;
            // A body already on the plane has no direction to go, so it gets no force. Elsewhere
            // only the direction is kept, which makes the pull equally strong at any distance.
            const Vector3 direction = v.magnitude() <= 1e-5f ? Vector3::zero() : v.normalized();
            body->AddForce(direction * _attractForce, _forceMode);
        }
    }
}

// --- saw ---

void Saw::RegisterRope(const Ref<Ropes::Rope>& rope, const std::shared_ptr<Ropes::RopeConnection>&,
                       const Ropes::ConnectedPoint& point, bool) {
    const Ref<Ropes::RopeSkin> skin = rope ? rope->CurrentSkin() : Ref<Ropes::RopeSkin>();
    // The skin's own saw mesh is used only when the skin asks to override; otherwise the saw's
    // serialized mesh is used. The result can still be empty.
    const Ref<Ropes::StaticRopeMesh> mesh =
        skin && skin->OverrideSawStaticMesh() ? skin->SawStaticMesh() : _rotationRopeMesh;
    // The anchor's model and the wound mesh stand in for each other: the model is hidden when
    // there is a mesh and shown when there is none.
    if (point.ConnectedAnchor)
        if (Ref<::Engine::GameObject> model = point.ConnectedAnchor->DisplayModel()) model->SetActive(!mesh);
    if (!mesh || !_rotationalGumModelsParent) return;
    Ref<Ropes::StaticRopeMesh> clone = ::Engine::RefCast<Ropes::StaticRopeMesh>(
        ::Engine::Instantiate(mesh.Get(), _rotationalGumModelsParent.Get()));
    if (!clone) return;
    if (rope) clone->ApplySkin(*rope);
    Vector3 local = clone->transform()->localPosition();
    // Only the position along the parent's x axis follows the contact point; y and z stay as the
    // clone came. A contact at (0.3, 1.2, -0.5) in the parent's space puts the clone at x = 0.3.
    local.x = _rotationalGumModelsParent->InverseTransformPoint(point.OriginalPoint.WorldPoint()).x;
    clone->transform()->set_localPosition(local);
    // One rope can register more than once, so its clones are gathered in one entry, which lets
    // UnregisterRope find them all at the first match.
    for (auto& [r, list] : _ropeMeshes)
        if (r == rope) {
            list.push_back(clone);
            return;
        }
    _ropeMeshes.emplace_back(rope, std::vector<Ref<Ropes::StaticRopeMesh>>{clone});
}

void Saw::UnregisterRope(const Ref<Ropes::Rope>& rope, const std::shared_ptr<Ropes::RopeConnection>&,
                         const Ropes::ConnectedPoint&) {
    for (auto it = _ropeMeshes.begin(); it != _ropeMeshes.end(); ++it) {
        if (it->first != rope) continue;
        // All clones of the rope are destroyed together, whichever of its connections is being
        // removed. A rope with no entry changes nothing.
        for (const auto& clone : it->second)
            if (clone) ::Engine::Object::Destroy(clone->gameObject());
        // Erasing invalidates the loop's iterator, so the method has to return right after it.
        _ropeMeshes.erase(it);
        return;
    }
}

// Returns a copy of the list, empty for an unknown rope, so a caller can keep it while ropes come
// and go.
std::vector<Ref<Ropes::StaticRopeMesh>> Saw::MeshesOf(const Ref<Ropes::Rope>& rope) const {
    for (const auto& [r, list] : _ropeMeshes)
        if (r == rope) return list;
    return {};
}

// --- fan ---

void Fan::FixedUpdate() {
    if (!_rigidbody) return;
    // Applied on every step, so a changed limit takes effect while the fan is running. The limit
    // is what stops the constant torque from speeding it up without end.
    _rigidbody->set_maxAngularVelocity(_maxAngularVelocity);
    _rigidbody->AddRelativeTorque(_relativeTorgue, _forceMode);
}

// --- explosion object ---

void ExplosionObject::RegisterRope(const Ref<Ropes::Rope>& rope,
                                   const std::shared_ptr<Ropes::RopeConnection>&,
                                   const Ropes::ConnectedPoint&, bool) {
    // A kinematic body does not respond to forces, so the first rope attached releases it to be
    // pulled. Unregistering does not make it kinematic again.
    if (_disableKinematic.Enabled && _disableKinematic.Value) _disableKinematic.Value->set_isKinematic(false);
    if (rope && std::find(_ropes.begin(), _ropes.end(), rope) == _ropes.end()) _ropes.push_back(rope);
}

void ExplosionObject::UnregisterRope(const Ref<Ropes::Rope>& rope,
                                     const std::shared_ptr<Ropes::RopeConnection>&,
                                     const Ropes::ConnectedPoint&) {
    std::erase(_ropes, rope);
}

// Decides both what may trigger the blast and what it may hurt. The provider must be a component
// below a Character; optionally it must itself be a bone, and unless _interactWithPlayer is set,
// characters with a Player module are refused.
bool ExplosionObject::ValidCharacter(const Ref<IDamagableProvider>& provider) const {
    if (!provider) return false;
    auto component = ::Engine::RefCast<::Engine::Component>(provider);
    if (!component) return false;
    if (_onlyWithBones && !::Engine::RefCast<Characters::BoneComponent>(provider)) return false;
    Ref<Characters::Character> character = component->GetComponentInParent<Characters::Character>();
    if (!character) return false;
    Ref<Weapons::Player> player;
    if (!_interactWithPlayer && character->Modules().TryGet(player)) return false;
    return true;
}

// Looks for the bone on the collider's rigidbody, or on the collider itself if it has no body.
// Colliders without a bone pass, and only a bone that is already broken is turned down.
bool ExplosionObject::ValidateByBone(const ::Engine::Collider& collider) {
    Ref<::Engine::Rigidbody> body = collider.attachedRigidbody();
    Ref<Characters::BoneComponent> bone = body ? body->GetComponent<Characters::BoneComponent>()
                                               : collider.GetComponent<Characters::BoneComponent>();
    return !bone || !bone->Breaked();
}

void ExplosionObject::OnCollisionEnter(::Engine::Collision& collision) {
    // A contact after the blast is ignored, so the object goes off at most once through
    // collisions.
    if (_exploded || !collision.collider()) return;
    if (ValidCharacter(collision.collider()->GetComponentInParent<IDamagableProvider>())) Explosion();
}

void ExplosionObject::Explosion() {
    const Vector3 center = transform()->position();
    const std::vector<Ref<::Engine::Collider>> found =
        ::Engine::Physics::OverlapSphere(center, _settings.ExplosionRadius);
    // With no collider in range the method leaves before any effect, and the object stays active
    // and unexploded.
    if (found.empty()) return;
    // A character usually has many colliders, so its damagable is remembered to keep it from being
    // hurt once for each. With 12 colliders in range it still takes _damage a single time. The
    // pointers are only compared, never followed.
    std::vector<IDamagable*> taken;
    for (const Ref<::Engine::Collider>& collider : found) {
        if (!collider) continue;
        Ref<IDamagableProvider> provider = collider->GetComponentInParent<IDamagableProvider>();
        if (!ValidCharacter(provider)) continue;
        Ref<IDamagable> damagable = provider->GetDamagable();
        if (!damagable || std::find(taken.begin(), taken.end(), damagable.Get()) != taken.end()) continue;
        taken.push_back(damagable.Get());
        if (!ValidateByBone(*collider)) continue;
        Characters::Damage damage(_damage, true, center,
                                  Ref<IDamagable>(Characters::WorldDamageSource::Instance()), false);
        // The damage source is the shared world source, so the agent is what ties the hit to this
        // object.
        damage.Agent = Ref<::Engine::Component>(this);
        (void)damagable->TakeDamage(damage);
    }
    if (_explosionFX.IsValidValue())
        if (auto fx = _explosionFX.Get()) fx->transform()->set_position(center);
    // Iterates over a copy because breaking a connection can come back through UnregisterRope,
    // which erases from _ropes and would invalidate the loop.
    const auto ropes = _ropes;
    for (const Ref<Ropes::Rope>& rope : ropes)
        if (rope) rope->DestroyConnection();
    // The sound depends on the actor being active, whereas damage, effect and rope cutting do not.
    if (_actorActive) RaiseIfEnabled(_explosionSound);
    _exploded = true;
    // Deactivation comes last, after the effect has been placed and the ropes released.
    gameObject()->SetActive(false);
}

// --- ignore colliders ---

void IgnoreCollidersSetup::Awake() {
    // Covers every pairing across the two lists but none within a list: 3 colliders against 4 give
    // 12 calls. Empty slots are skipped.
    for (const auto& a : _collidersA)
        for (const auto& b : _collidersB)
            if (a && b) ::Engine::Physics::IgnoreCollision(a, b, true);
}

}  // namespace Game::Scripts::Runtime::Level
