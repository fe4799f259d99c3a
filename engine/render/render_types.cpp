/*
 * Registers the types of the render layer in one call, so they can be found by name before any
 * object of them exists. The includes supply the full declarations that the RegisterTypesOf
 * templates are instantiated with. A type left out of these lists is not registered by this
 * function.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/spline_container.h"
#include "engine/render/spline_path.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"

namespace Engine {
void RegisterRenderTypes() {
    RegisterTypesOf<Material, Texture2D, Sprite>();
    RegisterTypesOf<Mesh, Mesh::SubMesh, MeshFilter>();
    // Enums and records, such as the property kinds here or Mesh::SubMesh above, are types of
    // their own and need their own entry beside the class that uses them.
    RegisterTypesOf<Shader, ShaderPropertyType, ShaderPropertyFlags, ShaderPropertyInfo>();
    RegisterTypesOf<Camera, ParticleSystem, ParticleSystemSimulationSpace, ParticleSystemStopAction,
                    ParticleSystemShapeType>();
    RegisterTypesOf<Renderer, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, SplinePath>();
    RegisterTypesOf<DepthTextureMode, SplineKnotData, SplineContainer>();
    RegisterTypesOf<FogMode>();
    RegisterTypesOf<LineRenderer, LineAlignment, LineTextureMode>();
    RegisterTypesOf<VirtualCamera, TrailRenderer>();
}

}  // namespace Engine
