#pragma once
// ConnectionConfig: how a rope end looks on the object it is attached to: whether its anchor model
// shows, the rope width there and, when overridden, how deep the rope sinks into the surface.
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Ropes {

struct ConnectionConfig {
    ENGINE_RECORD(ConnectionConfig, void, "Game.Scripts.Runtime.Ropes.ConnectionConfig", "Game.Scripts")

    bool ShowAnchorPoint = true;
    float Width = 1.0f;
    bool OverrideConnectionDepth = false;
    float ConnectionDepth = -1.0f;

    ConnectionConfig() = default;
    ConnectionConfig(bool showAnchorPoint, float width, float connectionDepth)
        : ShowAnchorPoint(showAnchorPoint),
          Width(width),
          OverrideConnectionDepth(true),
          ConnectionDepth(connectionDepth) {}
    ConnectionConfig(bool showAnchorPoint, float width) : ShowAnchorPoint(showAnchorPoint), Width(width) {}

    // For ends without an agent.
    static ConnectionConfig Default() { return {}; }
};

}  // namespace Game::Scripts::Runtime::Ropes
