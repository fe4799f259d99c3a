#pragma once
// Registration of the render layer's types (materials, renderers, sprites, textures, paths), so that
// content can name them from the start. Call once before loading.
namespace Engine {

void RegisterRenderTypes();

}  // namespace Engine
