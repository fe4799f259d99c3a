#pragma once
// Box: a crate of fragment bodies. Ropes attach to it; a hard enough hit (relative speed at least
// _minBreakVelocity, outside the start and between-breaks invincibility) sheds the attached
// fragment nearest to the first contact point: it falls away under a shared root object and later
// shrinks out of existence. The box's mesh collider is rebuilt from the fragments still attached
// (each fragment's box collider, scaled by _dynamicColliderScale) and is switched off once none is
// left. Put to sleep by its section, the box and its fallen fragments switch off 5 s later.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/rope-agents/rope_agent.h"
#include "game/section-actors/section_actor.h"
#include "studio/mvvm/value_provider.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime::Level {

class Box;

class Fragment : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Fragment, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Box+Fragment",
                      "Game.Scripts")

public:
    // Adds a fragment to the body's object: the body turns kinematic, its collider off.
    static ::Engine::Ref<Fragment> Attach(const ::Engine::Ref<::Engine::Rigidbody>& body, Box& owner);
    // Once: the body falls, its collider comes on, and after lifetime s it shrinks over removeDuration
    // s and switches its object off.
    void Detach(float lifetime, float removeDuration);
    void OnDestroy() override;

    ::Engine::Ref<::Engine::Rigidbody> Rigidbody;
    ::Engine::Ref<::Engine::Collider> Collider;
    bool Detached = false;

private:
    ::Tarnwick::Tweening::Runtime::TweenHandle _tween;
};

class Box : public ::Engine::ScriptBehaviour,
            public ISectionActor,
            public Ropes::IRopeAgent,
            public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(Box, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.Box", "Game.Scripts")

public:
    static constexpr const char* FragmentsRootName = "Box Fragments";
    static constexpr float SleepSwitchOffSeconds = 5.0f;

    void Start() override;
    void OnCollisionEnter(::Engine::Collision& collision) override;

    bool UnregisterFragment(const ::Engine::Ref<Fragment>& fragment);
    void UpdateCollisionMesh();

    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    Ropes::ConnectionConfig ConnectionConfig() const override {
        return Ropes::ConnectionConfig(true, 0.5f, 0.0f);
    }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                      const Ropes::ConnectedPoint&, bool) override {}
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>&, const std::shared_ptr<Ropes::RopeConnection>&,
                        const Ropes::ConnectedPoint&) override {}

    void OnActorDeactivated() override;

    const std::vector<::Engine::Ref<Fragment>>& AttachedFragments() const { return _attachedFragments; }
    const std::vector<::Engine::Ref<Fragment>>& DetachedFragments() const { return _detachedFragments; }
    bool Invincible() const { return _invincible; }
    // The shared root of fallen fragments; none until a box first needs it.
    static ::Engine::Ref<::Engine::Transform>& FragmentsRoot();

private:
    ::Engine::Routine EndInvincibility();
    ::Engine::Routine SwitchOffLater();

    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _destructible{true};
    float _minBreakVelocity = 3.0f;
    float _dynamicColliderScale = 0.95f;
    float _startInvinciblityTime = 1.0f;
    float _invincibilityBetweenFragments = 0.2f;
    ::Engine::Vector2 _fragmentLifetime{1.5f, 2.0f};
    float _fragmentRemoveDuration = 0.5f;
    ::Engine::Ref<::Engine::MeshCollider> _collisionMeshCollider;
    std::vector<::Engine::Ref<Fragment>> _attachedFragments;
    std::vector<::Engine::Ref<Fragment>> _detachedFragments;
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    bool _invincible = false;
    float _lastBreakTime = -3.4028235e38f;
};

}  // namespace Game::Scripts::Runtime::Level
