#pragma once
// BoneComponent: the per-bone component of a physics rig. It relays the bone's continuing and
// ending contacts to its rig, turns the break of the bone's joint into a break event, leads hits to
// the character while its own joint holds, and is the rope agent of its bone: ropes attached to it
// are counted here and recorded on the character unless the bone has broken.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collision.h"
#include "game/characters/bone.h"
#include "game/characters/idamagable.h"
#include "game/rope-agents/rope_agent.h"

namespace Game::Scripts::Runtime::Characters {

class RigController;
class DamagableCharacter;

class BoneComponent : public ::Engine::ScriptBehaviour,
                      public IDamagableProvider,
                      public Ropes::IRopeAgent,
                      public Ropes::IRopeAgentProvider {
    ENGINE_TYPE(BoneComponent, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Characters.BoneComponent",
                "Game.Scripts")

public:
    using BoneBreakEvent = ::Engine::Event<const ::Engine::Ref<BoneComponent>&, float>;
    using BoneBreakEventSink = ::Engine::EventSink<const ::Engine::Ref<BoneComponent>&, float>;
    using CollisionEvent = ::Engine::Event<const ::Engine::Ref<BoneComponent>&, ::Engine::Collision&>;
    using CollisionEventSink = ::Engine::EventSink<const ::Engine::Ref<BoneComponent>&, ::Engine::Collision&>;

    // Adds a component to the bone's node, or takes the one there, and fills its bone, rig and character.
    static ::Engine::Ref<BoneComponent> AttachToBone(const ::Engine::Ref<RigController>& rig,
                                                     const Characters::Bone& toBone);
    void Init(::Engine::Ref<RigController> rig, const Characters::Bone& bone);

    const Characters::Bone& Bone() const { return _bone; }
    const ::Engine::Ref<RigController>& Rig() const { return _rig; }
    bool Breaked() const { return _breaked; }
    void set_Breaked(bool value) { _breaked = value; }
    bool IsChanBroken() const { return _isChanBroken; }
    void set_IsChanBroken(bool value) { _isChanBroken = value; }
    int ConnectedRopes() const { return _connectedRopes; }
    void set_ConnectedRopes(int value) { _connectedRopes = value; }

    // The character found above the rig when the bone was attached, broken or not.
    const ::Engine::Ref<Characters::DamagableCharacter>& OwnerCharacter() const {
        return _damagableCharacter;
    }
    // The character, or none once this bone's own joint has broken.
    ::Engine::Ref<IDamagable> GetDamagable() override;
    ::Engine::Ref<Characters::DamagableCharacter> GetDamagableCharacter() const;

    Ropes::ConnectionConfig ConnectionConfig() const override { return {false, 0.25f, 0.0f}; }
    void RegisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                      const std::shared_ptr<Ropes::RopeConnection>& connection,
                      const Ropes::ConnectedPoint& point, bool isNewConnection) override;
    void UnregisterRope(const ::Engine::Ref<Ropes::Rope>& rope,
                        const std::shared_ptr<Ropes::RopeConnection>& connection,
                        const Ropes::ConnectedPoint& point) override;
    ::Engine::Ref<Ropes::IRopeAgent> GetRopetAgent() override { return this; }
    ::Engine::Ref<Character> GetRopeCharacter() const override;

    // Breaks the bone now whatever its limits; nothing when it has broken already.
    void ForceBreak(float breakForce);
    void MarkBrokenChain() { _isChanBroken = true; }

    BoneBreakEventSink& BoneBreaked() { return _boneBreaked; }
    CollisionEventSink& CollisionStay() { return _collisionStay; }
    CollisionEventSink& CollisionExit() { return _collisionExit; }

    void OnCollisionStay(::Engine::Collision& collision) override { _collisionStay.Raise(this, collision); }
    void OnCollisionExit(::Engine::Collision& collision) override { _collisionExit.Raise(this, collision); }
    // The physics engine broke the bone's joint (and removes it itself).
    void OnJointBreak(float breakForce) override;

private:
    void Break(float breakForce);

    ::Engine::Ref<Characters::RigController> _rig;
    Characters::Bone _bone;
    ::Engine::Ref<Characters::DamagableCharacter> _damagableCharacter;
    bool _breaked = false;
    bool _isChanBroken = false;
    int _connectedRopes = 0;
    BoneBreakEvent _boneBreaked;
    CollisionEvent _collisionStay;
    CollisionEvent _collisionExit;
};

}  // namespace Game::Scripts::Runtime::Characters
