#pragma once
// FramerateAdjuster: sets the target frame rate once, when created.
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Components::Runtime {

class FramerateAdjuster : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(FramerateAdjuster, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.FramerateAdjuster",
                "Tarnwick.Components.Runtime")

public:
    int targetFramerate = 60;

    void Awake() override;
};

}  // namespace Tarnwick::Components::Runtime
