#pragma once
// Cage: bars that hold a hostage. The first finite rope on a bar breaks the whole cage once: every
// bar comes loose and is thrown out, a key may drop, and Destructed tells the hostage. A cage that
// was never woken by its section (bars not gathered) does not break.
#include <memory>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/rigidbody.h"
#include "game/level/key_drop_point.h"
#include "game/rope-agents/rope_agent.h"
#include "game/section-actors/section_actor.h"

namespace Game::Scripts::Runtime::Level {

class CageElement : public ::Engine::ScriptBehaviour,
                    public Ropes::IRopeAgent,
                    public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(CageElement, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.CageElement",
                "Game.Scripts")

public:
    void Awake() override;
    void Start() override;
    bool Destruct();
    void ExplosiveDestruct(::Engine::Vector3 centerPoint, float force, float radius);
    const ::Engine::Ref<::Engine::Rigidbody>& Rigidbody() const { return _rigidbody; }

    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}

    ::Engine::OwnedEvent<CageElement> onDestructedByRope;

private:
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    Ropes::ConnectionConfig _connectionConfig;
};

class Cage : public ::Engine::ScriptBehaviour, public ISectionActor {
    ENGINE_TYPE(Cage, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Cage", "Game.Scripts")

public:
    void OnActorActivated() override;
    void DestructCage();
    void OnCageDestructed() { DestructCage(); }
    bool IsDestructed() const { return _destructed; }
    ::Engine::OwnedEvent<Cage> Destructed;

    void set_KeyDropPoint(::Engine::Ref<KeyDropPoint> v) { _keyDropPoint = std::move(v); }

private:
    ::Engine::Ref<::Engine::Transform> _forcePoint;
    float _forceValue = 10.0f;
    float _forceRadius = 5.0f;
    ::Engine::Ref<KeyDropPoint> _keyDropPoint;
    bool _destructed = false;
    bool _gathered = false;
    std::vector<::Engine::Ref<CageElement>> _elements;
};

}  // namespace Game::Scripts::Runtime::Level
