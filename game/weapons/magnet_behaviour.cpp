/*
 * Init binds the behaviour to its rope and shows the first frame; Update then counts time and
 * moves on through ApplyFrame. Without a rope or a line renderer, ApplyFrame returns early and
 * nothing is drawn.
 */
#include "game/weapons/magnet_behaviour.h"

#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "game/rope/rope.h"

namespace Game::Scripts::Runtime::Weapons {

void MagnetBehaviour::Describe(::Engine::TypeBuilder<MagnetBehaviour>& t) {
    t.Field("_shapeTargets", &MagnetBehaviour::_shapeTargets).SerializeField();
    t.Field("_animation", &MagnetBehaviour::_animation).SerializeField();
    t.Field("_frameDuration", &MagnetBehaviour::_frameDuration).SerializeField();
    t.Field("_texName", &MagnetBehaviour::_texName).SerializeField();
}

void MagnetBehaviour::Awake() {
    _texId = ::Engine::Shader::PropertyToID(_texName);
}

void MagnetBehaviour::Init() {
    if (!Rope()) return;
    _lineRenderer = Rope()->GetComponentInChildren<::Engine::LineRenderer>(true);
    for (const auto& target : _shapeTargets) {
        if (!target) continue;
        target->shape().shapeType = ::Engine::ParticleSystemShapeType::MeshRenderer;
        target->shape().meshRenderer = Rope()->Renderer();
    }
    // Starting from the renderer's existing block keeps its other properties when ApplyFrame
    // writes the block back.
    if (_lineRenderer) _lineRenderer->GetPropertyBlock(_propertyBlock);
    ApplyFrame();
}

void MagnetBehaviour::Update() {
    _frameTime += ::Engine::Time::deltaTime();
    if (_frameTime < _frameDuration) return;
    // Time beyond the duration is dropped and one update advances one frame at most: with 0.02
    // second frames and 0.016 second updates, the texture changes every second update.
    _frameTime = 0.0f;
    ++_frame;
    ApplyFrame();
}

void MagnetBehaviour::ApplyFrame() {
    if (_animation.empty() || !_lineRenderer) return;
    const int count = static_cast<int>(_animation.size());
    // Wraps the index into the list even if it is negative: with 3 frames, 3 becomes 0 and -1
    // becomes 2.
    _frame = ((_frame % count) + count) % count;
    _propertyBlock.SetTexture(_texId, _animation[static_cast<std::size_t>(_frame)]);
    _lineRenderer->SetPropertyBlock(_propertyBlock);
}

void MagnetBehaviour::OnDestroy() {
    if (_lineRenderer) _lineRenderer->ClearPropertyBlock();
}

}  // namespace Game::Scripts::Runtime::Weapons
