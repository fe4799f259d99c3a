/*
 * Copies solver limits onto a rigid body and replaces unset values with the physics defaults.
 * Apply writes the fields as they stand, so Validate must run first where zero is meant to select
 * a default.
 */
#include "game/characters/solver_settings.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace Game::Scripts::Runtime::Characters {

void SolverSettings::Describe(::Engine::TypeBuilder<SolverSettings>& t) {
    t.Field("solverIterations", &SolverSettings::solverIterations).Public();
    t.Field("velocitySolverIterations", &SolverSettings::velocitySolverIterations).Public();
    t.Field("maxAngularSpeed", &SolverSettings::maxAngularSpeed).Public();
}

void SolverSettings::Apply(::Engine::Rigidbody& body) const {
    body.set_solverIterations(solverIterations);
    body.set_solverVelocityIterations(velocitySolverIterations);
    body.set_maxAngularVelocity(maxAngularSpeed);
}

// Only an exact zero count is replaced. The speed is compared by size, so 0.0005 and -0.0005 both
// become the default while 0.001 is kept.
void SolverSettings::Validate() {
    if (solverIterations == 0) solverIterations = ::Engine::Physics::defaultSolverIterations;
    if (velocitySolverIterations == 0)
        velocitySolverIterations = ::Engine::Physics::defaultSolverVelocityIterations;
    if (std::fabs(maxAngularSpeed) < 0.001f) maxAngularSpeed = ::Engine::Physics::defaultMaxAngularSpeed;
}

}  // namespace Game::Scripts::Runtime::Characters
