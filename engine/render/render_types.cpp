#include "engine/render/render_types.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/spline_path.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"

namespace Engine {
namespace {

template <class... T>
void TouchTypes() {
    ((void)TypeOf<T>(), ...);
}

}  // namespace

void RegisterRenderTypes() {
    TouchTypes<Material, Texture2D, Sprite>();
    TouchTypes<Renderer, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, SplinePath>();
}

}  // namespace Engine
