/*
 * Gives access to one shared bounds value, which callers read and overwrite through the reference.
 */
#include "game/section-actors/section_actor.h"

#include "engine/core/base/tagged_static.h"

namespace Game::Scripts::Runtime::Level {

::Engine::Bounds& SectionEnemies::CurrentBounds() {
    return ::Engine::TaggedStatic<::Engine::Bounds, SectionEnemies>();
}

}  // namespace Game::Scripts::Runtime::Level
