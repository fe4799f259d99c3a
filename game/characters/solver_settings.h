#pragma once
// SolverSettings: solver iterations and the largest angular speed (radians per second) given to
// every rigid body of a ragdoll.
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/physics/rigidbody.h"

namespace Game::Scripts::Runtime::Characters {

struct SolverSettings {
    ENGINE_RECORD(SolverSettings, void, "Game.Scripts.Runtime.Characters.SolverSettings", "Game.Scripts")

    static SolverSettings Default() { return {12, 12, 30.0f}; }

    void Apply(::Engine::Rigidbody& body) const;
    // Zero iteration counts, and an angular speed below 0.001 in size, become the physics defaults.
    void Validate();

    int solverIterations = 12;
    int velocitySolverIterations = 12;
    float maxAngularSpeed = 30.0f;
};

}  // namespace Game::Scripts::Runtime::Characters
