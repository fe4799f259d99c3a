#pragma once
// SkinnedMeshRenderer: a renderer of a shared mesh with blend-shape weights (0..100 by convention,
// kept as set).
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
    ENGINE_TYPE(SkinnedMeshRenderer, Renderer, "Engine.SkinnedMeshRenderer", "Engine")

public:
    // 0 for a shape never set; a negative index throws ArgumentOutOfRangeException.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    const Ref<Mesh>& sharedMesh() const { return _sharedMesh; }
    void set_sharedMesh(Ref<Mesh> mesh) { _sharedMesh = std::move(mesh); }

private:
    Ref<Mesh> _sharedMesh;
    std::vector<float> _blendShapeWeights;
};

}  // namespace Engine
