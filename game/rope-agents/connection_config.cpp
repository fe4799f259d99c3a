/*
 * Registers the four ConnectionConfig fields with the engine's type description as public, tying
 * each name to its member so the engine can reach the value by name.
 */
#include "game/rope-agents/connection_config.h"

namespace Game::Scripts::Runtime::Ropes {

void ConnectionConfig::Describe(::Engine::TypeBuilder<ConnectionConfig>& t) {
    t.Field("ShowAnchorPoint", &ConnectionConfig::ShowAnchorPoint).Public();
    t.Field("Width", &ConnectionConfig::Width).Public();
    t.Field("OverrideConnectionDepth", &ConnectionConfig::OverrideConnectionDepth).Public();
    t.Field("ConnectionDepth", &ConnectionConfig::ConnectionDepth).Public();
}

}  // namespace Game::Scripts::Runtime::Ropes
