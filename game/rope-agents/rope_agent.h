#pragma once
// The contract of objects that ropes attach to (levers, cages, drones, character bones). A rope
// calls RegisterRope for each end on an agent
// when it makes a connection (end A first) and UnregisterRope when the connection is destroyed,
// while the connection is still the rope's current one. ConnectionConfig is read once per end and
// connection, before RegisterRope.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/rope-agents/connection_config.h"

namespace Game::Scripts::Runtime::Characters {
class Character;
}  // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Ropes {

class Rope;
class RopeConnection;
struct ConnectedPoint;

// What an agent may ask of a rope it holds (ropes implement it).
class IAttachedRope {
    ENGINE_INTERFACE(IAttachedRope, "Game.Scripts.Runtime.Ropes.IAttachedRope", "Game.Scripts")

public:
    virtual ~IAttachedRope() = default;
    // The rope joins two shot points (not the gun and a first hit).
    virtual bool IsFiniteConnection() const = 0;
};

// True for a live rope whose connection is finite.
inline bool IsFiniteRope(const ::Engine::Ref<Rope>& rope) {
    if (!rope) return false;
    const auto* attached = dynamic_cast<const IAttachedRope*>(rope.Identity()->object);
    return attached && attached->IsFiniteConnection();
}

class IRopeAgent {
    ENGINE_INTERFACE(IRopeAgent, "Game.Scripts.Runtime.Ropes.IRopeAgent", "Game.Scripts")

public:
    virtual ~IRopeAgent() = default;
    virtual Ropes::ConnectionConfig ConnectionConfig() const = 0;
    // isNewConnection is false when the rope's previous connection had this end on the same object.
    virtual void RegisterRope(const ::Engine::Ref<Rope>& rope,
                              const std::shared_ptr<RopeConnection>& connection, const ConnectedPoint& point,
                              bool isNewConnection) = 0;
    virtual void UnregisterRope(const ::Engine::Ref<Rope>& rope,
                                const std::shared_ptr<RopeConnection>& connection,
                                const ConnectedPoint& point) = 0;
};

class IRopeAgentProvider {
    ENGINE_INTERFACE(IRopeAgentProvider, "Game.Scripts.Runtime.Ropes.IRopeAgentProvider", "Game.Scripts")

public:
    virtual ~IRopeAgentProvider() = default;
    virtual ::Engine::Ref<IRopeAgent> GetRopetAgent() = 0;
    // The character whose bone this provider is; none for every other provider. Bones override it.
    virtual ::Engine::Ref<Characters::Character> GetRopeCharacter() const { return {}; }
};

}  // namespace Game::Scripts::Runtime::Ropes
