#pragma once
// Registration of the animation layer's types (animators, controllers, states, behaviours), so that
// content can name them from the start. Call once before loading.
namespace Engine {

void RegisterAnimationTypes();

}  // namespace Engine
