#pragma once
// Drag compensation and ballistic throws.
#include "engine/core/math/vector3.h"

namespace Tarnwick::Core::Runtime {

struct RigidbodyExt {
    // The velocity to set so that one physics step of linear drag leaves desiredVelocity:
    // desiredVelocity / (1 - drag * deltaTime), or desiredVelocity unchanged when that factor is <= 0.
    static Engine::Vector3 CompensateDrag(Engine::Vector3 desiredVelocity, float drag, float deltaTime);
    // desiredVelocity * e^(drag * timeToReach).
    static Engine::Vector3 CompensateDragByTime(Engine::Vector3 desiredVelocity, float drag,
                                                float timeToReach);

    // The launch velocity that carries a body from fromPoint to toPoint under the physics gravity, and
    // the flight time; arcRatio 0 picks the flat arc, 1 the high one (clamped between them). An
    // unreachable target, or one the formulas cannot resolve (a non-finite intermediate value, as for
    // a throw between two points at the same height, or without gravity), logs "Unable to reach the
    // target..." and gives false with a zero velocity and time 0.
    static bool TryGetThrowVelocity(Engine::Vector3 fromPoint, Engine::Vector3 toPoint, float arcRatio,
                                    Engine::Vector3& velocity, float& totalTime);
};

}  // namespace Tarnwick::Core::Runtime
