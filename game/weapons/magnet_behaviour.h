#pragma once
// MagnetBehaviour: a rope skin's behaviour that flips the rope line's texture through a list of
// frames, one every _frameDuration seconds of scaled time, by a property block on the first line
// renderer under the rope (inactive ones included). Its shape targets emit from the rope's mesh
// renderer. Destroying it clears the line renderer's property block.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material_property_block.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture2d.h"
#include "game/rope/rope_custom_behaviour.h"

namespace Game::Scripts::Runtime::Weapons {

class MagnetBehaviour : public Ropes::RopeCustomBehaviour {
    ENGINE_TYPE(MagnetBehaviour, Ropes::RopeCustomBehaviour, "Game.Scripts.Runtime.Weapons.MagnetBehaviour",
                "Game.Scripts")

public:
    using Ropes::RopeCustomBehaviour::Init;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    int Frame() const { return _frame; }
    const ::Engine::Ref<::Engine::LineRenderer>& Line() const { return _lineRenderer; }

    void set_Animation(std::vector<::Engine::Ref<::Engine::Texture2D>> frames) {
        _animation = std::move(frames);
    }
    void set_FrameDuration(float seconds) { _frameDuration = seconds; }
    void set_TexName(std::string name) { _texName = std::move(name); }
    void set_ShapeTargets(std::vector<::Engine::Ref<::Engine::ParticleSystem>> targets) {
        _shapeTargets = std::move(targets);
    }

protected:
    void Init() override;

private:
    void ApplyFrame();

    std::vector<::Engine::Ref<::Engine::ParticleSystem>> _shapeTargets;
    std::vector<::Engine::Ref<::Engine::Texture2D>> _animation;
    float _frameDuration = 0.02f;
    std::string _texName = "_MainTex";

    ::Engine::Ref<::Engine::LineRenderer> _lineRenderer;
    int _frame = 0;
    ::Engine::MaterialPropertyBlock _propertyBlock;
    int _texId = 0;
    float _frameTime = 0.0f;
};

}  // namespace Game::Scripts::Runtime::Weapons
