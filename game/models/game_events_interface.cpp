/*
 * Describes the four event references to the engine's type system: the three private ones as
 * serialized fields, and _saveAll as a public one.
 */
#include "game/models/game_events_interface.h"

namespace Tarnwick::MVVM::Runtime {

void GameEventsInterface::Describe(::Engine::TypeBuilder<GameEventsInterface>& t) {
    t.Field("_levelStarted", &GameEventsInterface::_levelStarted).SerializeField();
    t.Field("_playerDied", &GameEventsInterface::_playerDied).SerializeField();
    t.Field("_levelFailed", &GameEventsInterface::_levelFailed).SerializeField();
    t.Field("_saveAll", &GameEventsInterface::_saveAll).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
