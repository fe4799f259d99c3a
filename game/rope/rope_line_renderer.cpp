/*
 * Feeds a rope's render positions to one or two line renderers. Awake subscribes to the rope and
 * styles the lines at once; after that a skin change restyles and resizes them, a length change
 * only resizes them, and Update copies in the current points each frame. The rope must be set
 * before Awake, since the subscriptions are made there.
 */
#include "game/rope/rope_line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"

namespace Game::Scripts::Runtime::Ropes {

using ::Engine::LineRenderer;
using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Vector3;

void RopeLineRenderer::Describe(::Engine::TypeBuilder<RopeLineRenderer>& t) {
    t.Field("_rope", &RopeLineRenderer::_rope).SerializeField();
    t.Field("_renderer", &RopeLineRenderer::_renderer).SerializeField();
    t.Field("_crossSectionedRenderer", &RopeLineRenderer::_crossSectionedRenderer).SerializeField();
}

void RopeLineRenderer::Awake() {
    // A rope assigned beforehand wins; otherwise the one on the same object is used, and with
    // neither there is no subscription.
    if (!_rope) _rope = GetComponent<Ropes::Rope>();
    if (!_rope) return;
    // Remembers which rope the handlers were added to, so OnDestroy removes them from that one
    // even if set_Rope has since changed _rope.
    _listened = _rope;
    _rope->LengthChanged.Add(this, &RopeLineRenderer::OnLengthChanged);
    _rope->SkinChanged.Add(this, &RopeLineRenderer::OnSkinChanged);
    // The rope may have taken its skin before this component listened.
    Restyle();
}

void RopeLineRenderer::OnDestroy() {
    if (!_listened) return;
    _listened->LengthChanged.Remove(this, &RopeLineRenderer::OnLengthChanged);
    _listened->SkinChanged.Remove(this, &RopeLineRenderer::OnSkinChanged);
    _listened = nullptr;
}

Ref<RopeSkin> RopeLineRenderer::Skin() const {
    return _rope ? _rope->CurrentSkin() : Ref<RopeSkin>();
}

int RopeLineRenderer::RenderPointsLength() const {
    // A rope of length 10 has 13 render points. LineSettings dereferences the skin, so callers
    // must make sure there is one, as Resize does.
    return LineSettings().UseOnlyEndpoints ? 2 : _rope->Length() + 3;
}

void RopeLineRenderer::OnSkinChanged(Ropes::Rope&) {
    Restyle();
}

void RopeLineRenderer::OnLengthChanged(Ropes::Rope&) {
    Resize();
}

void RopeLineRenderer::Restyle() {
    const Ref<RopeSkin> skin = Skin();
    const bool line = skin && skin->LineRenderActive();
    // The second strip depends on the first: the crossed flag alone, without line rendering,
    // leaves both off.
    const bool crossed = line && skin->UseCrossSectionedLineRenderer();
    // Both switches are set before the check for a missing skin, so a rope without a skin also
    // hides its strips.
    if (_renderer) _renderer->set_enabled(line);
    if (_crossSectionedRenderer) _crossSectionedRenderer->set_enabled(crossed);
    if (!skin) return;
    const RopeSkin::LineRendererData& data = skin->LineRendererSettings();
    // Styles both strips even when they are disabled. Either reference may be unset, hence the
    // check on each.
    for (const Ref<LineRenderer>& renderer : EnumerateRenderers()) {
        if (!renderer) continue;
        renderer->set_widthMultiplier(data.Width);
        renderer->set_sharedMaterial(data.Material);
        renderer->set_alignment(data.AlingWithRopeZ ? ::Engine::LineAlignment::TransformZ
                                                    : ::Engine::LineAlignment::View);
        renderer->set_textureMode(data.TexureMode);
    }
    // The new skin may switch between all points and only the ends, which changes the number of
    // positions.
    Resize();
}

void RopeLineRenderer::Resize() {
    if (!Skin()) return;
    const int length = RenderPointsLength();
    // Zeros hold the places until the next Update copies in real points.
    _positions.assign(static_cast<std::size_t>(length), Vector3::zero());
    for (const Ref<LineRenderer>& renderer : EnumerateRenderers())
        if (renderer) renderer->set_positionCount(length);
}

void RopeLineRenderer::Update() {
    const Ref<RopeSkin> skin = Skin();
    if (!skin || !skin->LineRenderActive()) return;
    const std::vector<Vector3>& render = Ropes::Rope::GetRenderPositions(*_rope);
    // front() and back() below need at least one point.
    if (render.empty()) return;
    const RopeSkin::LineRendererData& data = skin->LineRendererSettings();
    const Vector3 first = render.front();
    const Vector3 last = render.back();
    // Points from the last end towards the first, the same direction the model faces in
    // RopeLatticeUtility.
    const Vector3 delta = first - last;
    const Vector3 dir = delta.magnitude() > 0.00001f ? delta.normalized() : Vector3::zero();
    // The up axis of a rotation looking along the rope, hence at right angles to it.
    const Vector3 side = Quaternion::LookRotation(dir) * Vector3::up();
    // Forward is the side vector and up runs along the rope. For a rope along z, dir is (0, 0, 1)
    // and side is (0, 1, 0), so the strip faces y with its up on z.
    Quaternion rotation = Quaternion::LookRotation(side, dir);
    if (data.AlingWithRopeZ) rotation = rotation * Quaternion::AngleAxis(data.ZRotationOffset, side);

    if (data.UseOnlyEndpoints)
        _positions = {first, last};
    else
        _positions = render;

    if (_renderer) {
        _renderer->transform()->set_position(first);
        _renderer->transform()->set_rotation(rotation);
        // The count is taken from the vector just filled, so it matches even when the render list
        // differs from the size Resize worked out.
        _renderer->set_positionCount(static_cast<int>(_positions.size()));
        _renderer->SetPositions(_positions);
    }
    if (skin->UseCrossSectionedLineRenderer() && _crossSectionedRenderer) {
        const Ref<::Engine::Transform> t = _crossSectionedRenderer->transform();
        t->set_position(first);
        t->set_rotation(rotation);
        // Multiplying on the right turns the strip about its own up axis, which runs along the
        // rope, so the two strips cross at a right angle and share the rope as their axis.
        t->set_localRotation(t->localRotation() * Quaternion::AngleAxis(90.0f, Vector3::up()));
        _crossSectionedRenderer->set_positionCount(static_cast<int>(_positions.size()));
        _crossSectionedRenderer->SetPositions(_positions);
    }
}

}  // namespace Game::Scripts::Runtime::Ropes
