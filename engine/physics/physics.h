#pragma once
// Physics: world settings and scene queries.
//   Layers: 32, with a symmetric collision matrix (everything collides by default).
//   Queries filter by layer mask, enabled flag and trigger interaction (UseGlobal reads
//   queriesHitTriggers, true by default). Rays and sweeps skip colliders that contain or overlap
//   their start. Multi-hit results are sorted by distance; overlaps come in collider creation
//   order. The NonAlloc forms fill the caller's buffer up to its size and return the count.
#include <limits>
#include <vector>

#include "engine/core/math/ray.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_enums.h"
#include "engine/physics/raycast_hit.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float defaultMaxAngularSpeed = 7.0f;
    static constexpr int defaultSolverIterations = 6;
    static constexpr int defaultSolverVelocityIterations = 1;

    static Vector3 gravity();
    // Non-finite values are refused with an error.
    static void set_gravity(Vector3 value);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    // When false the player loop does not step the world; Simulate does.
    static bool autoSimulation();
    static void set_autoSimulation(bool value);
    // One step of the world and its callbacks.
    static void Simulate(float step);
    // Brings the world in line with moved transforms and changed components (queries do this).
    static void SyncTransforms();

    static void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore = true);
    static bool GetIgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results,
                               float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = kInfinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::vector<RaycastHit>& results,
                                  float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    static std::vector<Ref<Collider>> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Ref<Collider>>& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
};

}  // namespace Engine
