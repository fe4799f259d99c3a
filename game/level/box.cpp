/*
 * Breaks a box apart one fragment at a time. Start turns the child rigid bodies into attached
 * fragments and builds one collision mesh from them. An accepted hit in OnCollisionEnter picks a
 * fragment and passes it to UnregisterFragment, which moves it to the detached list, reparents it,
 * starts its shrink tween and rebuilds the mesh. The attached list is therefore the source for
 * both the mesh and the choice of the next fragment.
 */
#include "game/level/box.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/math/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "engine/physics/box_collider.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/tween.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;
using ::Engine::Vector3;
using ::Tarnwick::Tweening::Runtime::Easing;
using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::UpdateType;

namespace {
struct BoxStatics {
    Ref<::Engine::Transform> fragmentsRoot;
};
}  // namespace

// Returned by reference so that UnregisterFragment can store a new root in place whenever it finds
// none.
Ref<::Engine::Transform>& Box::FragmentsRoot() {
    return ::Engine::Statics::Instance<BoxStatics>().fragmentsRoot;
}

void Box::Describe(::Engine::TypeBuilder<Box>& t) {
    t.Implements<ISectionActor>();
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Field("_destructible", &Box::_destructible).SerializeField();
    t.Field("_minBreakVelocity", &Box::_minBreakVelocity).SerializeField();
    t.Field("_dynamicColliderScale", &Box::_dynamicColliderScale).SerializeField();
    t.Field("_startInvinciblityTime", &Box::_startInvinciblityTime).SerializeField();
    t.Field("_invincibilityBetweenFragments", &Box::_invincibilityBetweenFragments).SerializeField();
    t.Field("_fragmentLifetime", &Box::_fragmentLifetime).SerializeField();
    t.Field("_fragmentRemoveDuration", &Box::_fragmentRemoveDuration).SerializeField();
    t.Field("_collisionMeshCollider", &Box::_collisionMeshCollider).SerializeField();
    t.Field("_rigidbody", &Box::_rigidbody).SerializeField();
}

Ref<Fragment> Fragment::Attach(const Ref<::Engine::Rigidbody>& body, Box&) {
    Ref<Fragment> f = body->gameObject()->AddComponent<Fragment>();
    f->Rigidbody = body;
    f->Collider = body->GetComponent<::Engine::Collider>();
    // While attached, the fragment neither falls nor collides by itself; the box's combined mesh
    // stands in for it until Detach reverses both settings.
    body->set_isKinematic(true);
    if (f->Collider) f->Collider->set_enabled(false);
    return f;
}

void Fragment::Detach(float lifetime, float removeDuration) {
    if (Detached) return;
    Detached = true;
    if (Rigidbody) Rigidbody->set_isKinematic(false);
    if (Collider) Collider->set_enabled(true);
    // Read at detach time, after UnregisterFragment has set the new parent, so the shrink starts
    // from the scale the fragment has under the shared root.
    const Vector3 from = transform()->localScale();
    const Ref<::Engine::Transform> target = transform();
    // The second argument is the delay. With the box's defaults the shrink starts 1.5 to 2 s after
    // the break and lasts 0.5 s, so the object switches off after 2 to 2.5 s.
    _tween = Tween::Create(std::max(removeDuration, 1e-4f), lifetime);  // a zero length never completes
    _tween.SetEase(&Easing::Back::In)
        .AddOnUpdate([target, from](float p) {
            // The Back ease-in dips below 0 before it climbs to 1, so the unclamped lerp makes the
            // fragment swell slightly before it shrinks. The callback holds the transform rather
            // than the fragment and checks it on each update.
            if (target)
                target->set_localScale(Vector3::LerpUnclamped(from, Vector3(0.001f, 0.001f, 0.001f), p));
        })
        .AddOnComplete([target] {
            if (target) target->gameObject()->SetActive(false);
        });
    _tween.Push(UpdateType::PerFrame);
}

void Fragment::OnDestroy() {
    _tween.StopIfAlive(false);
}

void Box::Start() {
    // Must be settled before the loop below, which uses it to skip the box's own body; otherwise
    // the box would become one of its own fragments.
    if (!_rigidbody) _rigidbody = GetComponent<::Engine::Rigidbody>();
    _invincible = true;
    StartCoroutine(EndInvincibility());
    for (const Ref<::Engine::Rigidbody>& body : GetComponentsInChildren<::Engine::Rigidbody>(false)) {
        if (!body || body == _rigidbody) continue;
        _attachedFragments.push_back(Fragment::Attach(body, *this));
    }
    if (!_collisionMeshCollider) _collisionMeshCollider = GetComponent<::Engine::MeshCollider>();
    UpdateCollisionMesh();
}

::Engine::Routine Box::EndInvincibility() {
    co_await ::Engine::WaitForSeconds{_startInvinciblityTime};
    _invincible = false;
}

::Engine::Routine Box::SwitchOffLater() {
    co_await ::Engine::WaitForSeconds{SleepSwitchOffSeconds};
    gameObject()->SetActive(false);
    // Detached fragments hang under the shared root, so switching off the box does not reach them.
    // No wait follows the switch-off above, so this loop runs in the same resumption.
    for (const Ref<Fragment>& f : _detachedFragments)
        if (f) f->gameObject()->SetActive(false);
}

// Corners go through the fragment's own local transform only, which puts them in its parent's
// space. That matches the mesh when fragments are direct children of the object carrying the
// collider.
void Box::UpdateCollisionMesh() {
    if (!_collisionMeshCollider) return;
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Corner numbers are bit patterns: 4 selects +x, 2 selects +y and 1 selects +z, so 0 is the
    // all-negative corner and 7 the all-positive one. Each pair of triangles covers one side, in
    // the order -x, +x, -y, +y, -z, +z, all wound the same way round. Changing the bit tests below
    // means changing this table.
    static constexpr int kFaces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                          {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    for (const Ref<Fragment>& f : _attachedFragments) {
        if (!f) continue;
        // A fragment's mesh is its box collider's shape.
        Ref<::Engine::BoxCollider> shape = ::Engine::RefCast<::Engine::BoxCollider>(f->Collider);
        if (!shape) continue;
        const Ref<::Engine::Transform> ft = f->transform();
        // At 0.95, a centred box of size 1 and local scale 1 gets corners at 0.475 instead of 0.5.
        const Vector3 scale = ft->localScale() * _dynamicColliderScale;
        const Vector3 half = shape->size() * 0.5f;
        // Offsets the face table to this fragment's corners: for the second shape base is 8, so
        // {0, 1, 3} becomes 8, 9, 11.
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner =
                shape->center() +
                Vector3(i & 4 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 1 ? half.z : -half.z);
            vertices.push_back(ft->localPosition() + ft->localRotation() * Vector3::Scale(corner, scale));
        }
        for (const auto& face : kFaces)
            for (int k : face) indices.push_back(base + k);
    }
    // Also reached when fragments remain but none of them has a box collider.
    if (vertices.empty()) {
        _collisionMeshCollider->set_enabled(false);
        return;
    }
    _collisionMeshCollider->SetTriangles(std::move(vertices), std::move(indices));
}

void Box::OnCollisionEnter(::Engine::Collision& collision) {
    if (!_destructible.Value() || _attachedFragments.empty() || _invincible) return;
    if (collision.relativeVelocity().magnitude() < _minBreakVelocity) return;
    const float now = ::Engine::Time::time();
    // Only a successful break sets _lastBreakTime. With 0.2 s, a break at 10.0 s makes a hit at
    // 10.1 s count for nothing. The hugely negative start value lets the first hit through.
    if (now - _lastBreakTime < _invincibilityBetweenFragments) return;
    if (collision.contactCount() == 0) return;
    const Vector3 point = collision.GetContact(0).point;
    Ref<Fragment> nearest;
    float best = 0;
    for (const Ref<Fragment>& f : _attachedFragments) {
        if (!f) continue;
        // Squared distances sort the same as distances and need no root. On a tie the earlier
        // fragment in the list stays chosen.
        const float d = (f->transform()->position() - point).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = f;
            best = d;
        }
    }
    if (nearest && UnregisterFragment(nearest)) _lastBreakTime = now;
}

// Returns false for a fragment that is not attached, so each one is shed once. Pass a Ref held
// outside _attachedFragments, as OnCollisionEnter does: the argument is still used after the erase
// shifts that list.
bool Box::UnregisterFragment(const Ref<Fragment>& fragment) {
    auto it = std::find(_attachedFragments.begin(), _attachedFragments.end(), fragment);
    if (it == _attachedFragments.end()) return false;
    _attachedFragments.erase(it);
    _detachedFragments.push_back(fragment);
    Ref<::Engine::Transform>& root = FragmentsRoot();
    if (!root) root = ::Engine::GameObject::Create(FragmentsRootName, gameObject()->scene())->transform();
    fragment->transform()->SetParent(root);
    const float lifetime = ::Engine::Random::Range(_fragmentLifetime.x, _fragmentLifetime.y);
    fragment->Detach(lifetime, _fragmentRemoveDuration);
    // Has to follow the erase, or the new mesh would still include the fallen fragment.
    UpdateCollisionMesh();
    return true;
}

void Box::OnActorDeactivated() {
    if (!gameObject()->activeSelf()) return;
    StartCoroutine(SwitchOffLater());
}

}  // namespace Game::Scripts::Runtime::Level
