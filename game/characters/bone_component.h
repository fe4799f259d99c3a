#pragma once
// BoneComponent: the per-bone component of a physics rig. It relays the bone's continuing and
// ending contacts to its rig and carries the bone's break event.
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collision.h"
#include "game/characters/bone.h"

namespace Game::Scripts::Runtime::Characters {

class RigController;

class BoneComponent : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(BoneComponent, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Characters.BoneComponent",
                      "Game.Scripts")

public:
    void Init(::Engine::Ref<RigController> rig, const Characters::Bone& bone) {
        _rig = std::move(rig);
        _bone = bone;
    }

    const Characters::Bone& Bone() const { return _bone; }
    const ::Engine::Ref<RigController>& Rig() const { return _rig; }

    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, float>& BoneBreaked() { return _boneBreaked; }
    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, ::Engine::Collision&>& CollisionStay() { return _collisionStay; }
    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, ::Engine::Collision&>& CollisionExit() { return _collisionExit; }

    void OnCollisionStay(::Engine::Collision& collision) override { _collisionStay.Raise(this, collision); }
    void OnCollisionExit(::Engine::Collision& collision) override { _collisionExit.Raise(this, collision); }

private:
    ::Engine::Ref<RigController> _rig;
    Characters::Bone _bone;
    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, float> _boneBreaked;
    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, ::Engine::Collision&> _collisionStay;
    ::Engine::Event<const ::Engine::Ref<BoneComponent>&, ::Engine::Collision&> _collisionExit;
};

}  // namespace Game::Scripts::Runtime::Characters
