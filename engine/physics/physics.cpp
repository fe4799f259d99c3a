/*
 * Forwards the static physics calls to the shared PhysicsWorld and converts vectors to and from
 * Bullet's types at that border. A ray, sweep or overlap first refuses non-finite input, then
 * syncs the world so that moved transforms count, runs a BulletQueries function with a filter
 * built from mask and trigger mode, and maps the hits back to engine colliders. The single-hit,
 * all-hits and NonAlloc forms share these helpers and differ only in how they reduce the list.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_queries.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

using PhysicsConvert::Finite;
using PhysicsConvert::FromBt;
using PhysicsConvert::ToBt;

// The body wins over the collider, so a hit on a collider attached to a body on another object
// reports the body's transform. With neither set the result is an empty reference.
Ref<Transform> RaycastHit::transform() const {
    if (rigidbody) return rigidbody->transform();
    if (collider) return collider->transform();
    return {};
}

namespace {

PhysicsWorld& W() {
    return PhysicsWorld::Get();
}

// UseGlobal is resolved here, when the query runs, so a change of queriesHitTriggers affects the
// next query. The mask is cast to unsigned with its bits unchanged, so ~0 selects all 32 layers.
QueryFilter Filter(int layerMask, QueryTriggerInteraction qti) {
    QueryFilter f;
    f.layerMask = static_cast<uint32_t>(layerMask);
    f.hitTriggers = qti == QueryTriggerInteraction::Collide ||
                    (qti == QueryTriggerInteraction::UseGlobal && W().queriesHitTriggers);
    return f;
}

// Keeps the order it is given, which the single-hit callers rely on when they take the front
// element as the nearest hit.
std::vector<RaycastHit> ToHits(const std::vector<QueryHit>& hits) {
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const QueryHit& h : hits) {
        auto* c = static_cast<Collider*>(h.collider->user);
        // A hit whose object has no engine collider behind it is dropped, so the result can be
        // shorter than the input.
        if (!c) continue;
        RaycastHit r;
        r.point = FromBt(h.point);
        r.normal = FromBt(h.normal);
        r.distance = static_cast<float>(h.distance);
        r.collider = Ref<Collider>(c);
        r.rigidbody = c->attachedRigidbody();
        out.push_back(r);
    }
    return out;
}

// Checks for finite components only. A zero direction passes, and the query then finds nothing.
bool ValidQuery(const Vector3& origin, const Vector3& direction) {
    return Finite(origin) && Finite(direction);
}

std::vector<RaycastHit> Rays(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                             QueryTriggerInteraction qti) {
    // Only NaN is refused as a distance, because infinity is the default and means an unlimited
    // ray.
    if (!ValidQuery(origin, direction) || std::isnan(maxDistance)) return {};
    // Sync has to come before the query; otherwise the ray would test the places colliders had
    // before their transforms moved.
    W().Sync();
    return ToHits(BulletQueries::Raycast(W().Bullet().World(), ToBt(origin), ToBt(direction), maxDistance,
                                         Filter(mask, qti)));
}

// The sphere counterpart of Rays. The radius must be finite, while the distance may again be
// infinite.
std::vector<RaycastHit> Sweeps(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                               QueryTriggerInteraction qti) {
    if (!ValidQuery(origin, direction) || !std::isfinite(radius) || std::isnan(maxDistance)) return {};
    W().Sync();
    return ToHits(BulletQueries::SphereCast(W().Bullet().World(), ToBt(origin), radius, ToBt(direction),
                                            maxDistance, Filter(mask, qti)));
}

// Never resizes the buffer: with 3 hits and 2 slots it copies the first two and returns 2. With
// spare slots, those past the returned count keep their old contents, so callers must read only
// that many.
int Fill(const std::vector<RaycastHit>& hits, std::vector<RaycastHit>& results) {
    const size_t n = std::min(hits.size(), results.size());
    std::copy(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n), results.begin());
    return static_cast<int>(n);
}

}  // namespace

Vector3 Physics::gravity() {
    return FromBt(W().Bullet().Gravity());
}

void Physics::set_gravity(Vector3 value) {
    if (!Finite(value)) {
        Debug::LogError("Physics.gravity must be finite; the value was ignored.");
        return;
    }
    W().Bullet().SetGravity(ToBt(value));
    // Writing each body's flag back to itself leaves its value alone but runs the setter again,
    // now that the new gravity is in place. The loop therefore has to follow SetGravity.
    for (Rigidbody* b : W().Bodies()) {
        b->set_useGravity(b->useGravity());
    }
}

bool Physics::queriesHitTriggers() {
    return W().queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool value) {
    W().queriesHitTriggers = value;
}
bool Physics::autoSimulation() {
    return W().autoSimulation;
}
void Physics::set_autoSimulation(bool value) {
    W().autoSimulation = value;
}

void Physics::Simulate(float step) {
    // Written as a negated comparison so that NaN fails it too, along with zero and negative
    // steps; isfinite then catches infinity.
    if (!(step > 0) || !std::isfinite(step)) {
        Debug::LogError("Physics.Simulate needs a positive finite step.");
        return;
    }
    W().Simulate(step);
    // Callbacks go out after the step has finished, not from within it.
    W().DeliverCallbacks();
}

void Physics::SyncTransforms() {
    W().Sync();
}

void Physics::IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore) {
    Collider* ca = a.Get();
    Collider* cb = b.Get();
    // A null reference or a collider paired with itself is ignored silently.
    if (!ca || !cb || ca == cb) return;
    // The returned shapes are discarded; the calls are made for their effect, and Sync follows so
    // that the owner lookup below sees current objects.
    ca->Shape();
    cb->Shape();
    W().Sync();
    // A collider is represented in Bullet either by its own collision object or by that of the
    // body it belongs to. The result is null when it has neither.
    auto owner = [](Collider* c) -> btCollisionObject* {
        if (c->_object) return c->_object.get();
        if (c->_body && c->_body->Body()) return c->_body->Body();
        return nullptr;
    };
    // The tags identify the pair and the owners are the Bullet objects now standing for it. Two
    // colliders of one body share an owner, so the tags are what tells them apart.
    W().Bullet().IgnorePair(ca->Tag(), owner(ca), cb->Tag(), owner(cb), ignore);
}

// Reads the ignored pair by tag id, so it needs no sync and no Bullet object. A null collider
// gives false.
bool Physics::GetIgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b) {
    const Collider* ca = a.Get();
    const Collider* cb = b.Get();
    if (!ca || !cb) return false;
    return W().Bullet().Filter().IsPairIgnored(ca->Tag().id, cb->Tag().id);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!CollisionFilter::ValidLayer(layerA) || !CollisionFilter::ValidLayer(layerB)) {
        Debug::LogError("Layer numbers must be between 0 and 31.");
        return;
    }
    W().Bullet().Filter().IgnoreLayerCollision(layerA, layerB, ignore);
    // The matrix is changed first, so the refresh judges existing pairs by the new rule.
    W().Bullet().RefreshAllPairs();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return W().Bullet().Filter().GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    return !Rays(origin, direction, maxDistance, layerMask, qti).empty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    auto hits = Rays(origin, direction, maxDistance, layerMask, qti);
    // On a miss the caller's hit is left untouched, so it may still hold an earlier result.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction qti) {
    return Rays(ray.origin(), ray.direction(), maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction qti) {
    return Rays(origin, direction, maxDistance, layerMask, qti);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance,
                             int layerMask, QueryTriggerInteraction qti) {
    return Fill(Rays(ray.origin(), ray.direction(), maxDistance, layerMask, qti), results);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction qti) {
    auto hits = Sweeps(origin, radius, direction, maxDistance, layerMask, qti);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction qti) {
    return SphereCast(ray.origin(), radius, ray.direction(), hit, maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction qti) {
    return Sweeps(ray.origin(), radius, ray.direction(), maxDistance, layerMask, qti);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction qti) {
    return Sweeps(origin, radius, direction, maxDistance, layerMask, qti);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::vector<RaycastHit>& results,
                                float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return Fill(Sweeps(ray.origin(), radius, ray.direction(), maxDistance, layerMask, qti), results);
}

// Invalid input gives an empty list before the world is synced. The order is the one BulletQueries
// returns, not distance.
std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                  QueryTriggerInteraction qti) {
    std::vector<Ref<Collider>> out;
    if (!Finite(position) || !std::isfinite(radius)) return out;
    W().Sync();
    for (const QueryHit& h :
         BulletQueries::OverlapSphere(W().Bullet().World(), ToBt(position), radius, Filter(layerMask, qti)))
        if (auto* c = static_cast<Collider*>(h.collider->user)) out.emplace_back(c);
    return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Ref<Collider>>& results,
                                   int layerMask, QueryTriggerInteraction qti) {
    // The full list is built before it is cut to the buffer, so a small buffer does not shorten
    // the query itself.
    auto all = OverlapSphere(position, radius, layerMask, qti);
    const size_t n = std::min(all.size(), results.size());
    std::copy(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), results.begin());
    return static_cast<int>(n);
}

// With default arguments this skips layer 2 while OverlapSphere includes it, so the two can
// disagree about a collider there.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction qti) {
    return !OverlapSphere(position, radius, layerMask, qti).empty();
}

}  // namespace Engine
