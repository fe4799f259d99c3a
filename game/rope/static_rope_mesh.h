#pragma once
// StaticRopeMesh: a small mesh left where a rope bites into something; it takes the static meshes
// material of a rope skin.
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/renderer.h"

namespace Game::Scripts::Runtime::Ropes {

class Rope;
class RopeSkin;

class StaticRopeMesh : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(StaticRopeMesh, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Ropes.StaticRopeMesh",
                "Game.Scripts")

public:
    // Finds the renderer among the children when none is set.
    void Awake() override;

    void ApplySkin(const Rope& rope);
    // A missing skin or renderer changes nothing.
    void ApplySkin(const ::Engine::Ref<RopeSkin>& skin);
    const ::Engine::Ref<::Engine::Renderer>& Renderer() const { return _renderer; }

private:
    ::Engine::Ref<::Engine::Renderer> _renderer;
};

}  // namespace Game::Scripts::Runtime::Ropes
