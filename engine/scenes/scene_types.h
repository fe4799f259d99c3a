#pragma once
// Registration of the scene manager's types (the load mode), so that data can name them from the
// start. Call once before loading.
namespace Engine {

void RegisterSceneTypes();

}  // namespace Engine
