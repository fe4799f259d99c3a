/*
 * Puts the static meshes material of a skin on the mesh's renderer; the Rope overload forwards the
 * rope's current skin to the other one.
 */
#include "game/rope/static_rope_mesh.h"

#include "game/rope/rope.h"
#include "game/rope/rope_skin.h"

namespace Game::Scripts::Runtime::Ropes {

void StaticRopeMesh::Describe(::Engine::TypeBuilder<StaticRopeMesh>& t) {
    t.Field("_renderer", &StaticRopeMesh::_renderer).SerializeField();
}

void StaticRopeMesh::Awake() {
    // A renderer set in content is kept; the search runs only for an empty field.
    if (!_renderer) _renderer = GetComponentInChildren<::Engine::Renderer>(true);
}

void StaticRopeMesh::ApplySkin(const Rope& rope) {
    ApplySkin(rope.CurrentSkin());
}

void StaticRopeMesh::ApplySkin(const ::Engine::Ref<RopeSkin>& skin) {
    if (!skin || !_renderer) return;
    _renderer->set_sharedMaterial(skin->StaticMeshesMaterial());
}

}  // namespace Game::Scripts::Runtime::Ropes
