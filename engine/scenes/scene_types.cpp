/*
 * Asks for the load mode's type once, which is enough to register it.
 */
#include "engine/scenes/scene_types.h"

#include "engine/scenes/scene_manager.h"

namespace Engine {

void RegisterSceneTypes() {
    (void)TypeOf<LoadSceneMode>();
}

}  // namespace Engine
