#pragma once
// Equipment worn by characters.
//   CharacterEquipment: on the character's death its renderers take the dead material, once per
//   material slot (when _setDeadMaterial is on; an empty renderer list means every renderer under it).
//   DetachableEquipment: hangs kinematically until a rope attaches (or, with
//   _detachOnFiniteConnection, until a rope joining two shot points attaches); then it drops off as a
//   free body and raises Detached and the class-wide sDetached once.
//   ShieldEquipment: marks the shield object and switches its colliders.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/characters/character_module.h"
#include "game/characters/damagable_character.h"
#include "game/rope-agents/rope_agent.h"
#include "game/rope/rope_connection.h"
#include "game/weapons/audio_simulator.h"
#include "studio/core/optional.h"

namespace Game::Scripts::Runtime::Weapons {

class CharacterEquipment : public Characters::CharacterModule {
    ENGINE_TYPE(CharacterEquipment, Characters::CharacterModule,
                "Game.Scripts.Runtime.Characters.CharacterEquipment", "Game.Scripts")

public:
    void Awake() override;
    void Init() override;
    void OnDestroy() override;
    void SetMaterial(const ::Engine::Ref<::Engine::Material>& material);

private:
    std::vector<::Engine::Ref<::Engine::Renderer>> _renderers;
    bool _setDeadMaterial = true;
    ::Engine::Ref<Characters::DamagableCharacter> _damagable;
    ::Engine::EventToken _diedToken = 0;
};

class DetachableEquipment : public ::Engine::ScriptBehaviour,
                            public Ropes::IRopeAgent,
                            public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(DetachableEquipment, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Characters.DetachableEquipment", "Game.Scripts")

public:
    using DetachedCallback = ::Engine::Event<DetachableEquipment&, const Ropes::ConnectedPoint&>;
    using DetachedCallbackSink = ::Engine::EventSink<DetachableEquipment&, const Ropes::ConnectedPoint&>;

    Ropes::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }

    void Awake() override;
    void Detach(const Ropes::ConnectedPoint& point);
    bool IsDetached() const { return _detached; }
    void set_DetachOnFiniteConnection(bool value) { _detachOnFiniteConnection = value; }

    DetachedCallback Detached;
    static DetachedCallbackSink& sDetached();

private:
    bool _detachOnFiniteConnection = false;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioEventReference> _detachSound;
    Ropes::ConnectionConfig _connectionConfig{false, 0.5f};
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    bool _detached = false;
};

class ShieldEquipment : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(ShieldEquipment, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.ShieldEquipment", "Game.Scripts")

public:
    void Awake() override;
    void SetCollidersActive(bool active);
    const ::Engine::Ref<DetachableEquipment>& Equipment() const { return _equipment; }

private:
    ::Engine::Ref<DetachableEquipment> _equipment;
    std::vector<::Engine::Ref<::Engine::Collider>> _colliders;
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
};

}  // namespace Game::Scripts::Runtime::Weapons
