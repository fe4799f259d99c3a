/*
 * Keeps a shared mesh and a list of blend shape weights that grows when written. Both weight
 * accessors pass their index through CheckedIndex first.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <string>

#include "engine/core/base/exceptions.h"

namespace Engine {

namespace {
std::size_t CheckedIndex(int index) {
    // Tested before the cast, as -1 would otherwise become a huge unsigned index.
    if (index < 0)
        throw ArgumentOutOfRangeException("Blend shape index " + std::to_string(index) + " is out of range.",
                                          "index");
    return static_cast<std::size_t>(index);
}
}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Field("m_Mesh", &SkinnedMeshRenderer::_sharedMesh).SerializeField();
    t.Field("m_BlendShapeWeights", &SkinnedMeshRenderer::_blendShapeWeights).SerializeField();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    const std::size_t i = CheckedIndex(index);
    return i < _blendShapeWeights.size() ? _blendShapeWeights[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const std::size_t i = CheckedIndex(index);
    // Writing index 3 to an empty list makes four weights, with 0 to 2 at zero. Reading never
    // grows the list.
    if (_blendShapeWeights.size() <= i) _blendShapeWeights.resize(i + 1, 0.0f);
    _blendShapeWeights[i] = weight;
}

}  // namespace Engine
