#pragma once
// RopeLineRenderer: draws a rope as a line strip through its render positions, and optionally as a
// second strip turned 90 degrees about the first. It restyles on the rope's skin changes and
// resizes on its length changes.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/line_renderer.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Ropes {

class RopeLineRenderer : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(RopeLineRenderer, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Ropes.RopeLineRenderer",
                "Game.Scripts")

public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The rope's current skin (none without a rope).
    ::Engine::Ref<RopeSkin> Skin() const;
    // Only with a skin.
    const RopeSkin::LineRendererData& LineSettings() const { return Skin()->LineRendererSettings(); }
    // 2 with only the end points, else one per render position of the rope.
    int RenderPointsLength() const;
    std::vector<::Engine::Ref<::Engine::LineRenderer>> EnumerateRenderers() const {
        return {_renderer, _crossSectionedRenderer};
    }
    const std::vector<::Engine::Vector3>& Positions() const { return _positions; }

    void set_Rope(::Engine::Ref<Ropes::Rope> value) { _rope = std::move(value); }
    void set_Renderer(::Engine::Ref<::Engine::LineRenderer> value) { _renderer = std::move(value); }
    void set_CrossSectionedRenderer(::Engine::Ref<::Engine::LineRenderer> value) {
        _crossSectionedRenderer = std::move(value);
    }

private:
    void OnSkinChanged(Ropes::Rope& rope);
    void OnLengthChanged(Ropes::Rope& rope);
    void Restyle();
    void Resize();

    ::Engine::Ref<Ropes::Rope> _rope;
    ::Engine::Ref<::Engine::LineRenderer> _renderer;
    ::Engine::Ref<::Engine::LineRenderer> _crossSectionedRenderer;
    std::vector<::Engine::Vector3> _positions;
    ::Engine::Ref<Ropes::Rope> _listened;
};

}  // namespace Game::Scripts::Runtime::Ropes
