#pragma once
// CharacterKinematicRagdoll: the character walks in as an animated puppet. In kinematic mode the
// physics rig is posed from the animation, and one upright rigid body with its own collider on the
// character object carries it, pushed along its facing while the walk animation runs, its speed
// capped (the vertical part is left alone). A hit or a rope attach switches it to physics mode
// (unless ActivateOnDamage is off); any writer may switch it back.
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_enums.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/animations_controller.h"
#include "game/characters/character_module.h"

namespace Game::Scripts::Runtime::Ropes {
class Rope;
struct ConnectedPoint;
}  // namespace Game::Scripts::Runtime::Ropes

namespace Game::Scripts::Runtime::Characters {

class BoneComponent;
class DamagableCharacter;
class CharacterCombatReciever;
struct DamageResult;

class CharacterKinematicRagdoll : public CharacterModule {
    ENGINE_TYPE(CharacterKinematicRagdoll, CharacterModule,
                "Game.Scripts.Runtime.Characters.CharacterKinematicRagdoll", "Game.Scripts")

public:
    void Init() override;
    void LateInit() override;
    void OnDestroy() override;

    bool KinematicEnabled() const { return _kinematicEnabled; }
    void set_KinematicEnabled(bool value);
    bool MoveInKinematicMode() const { return _moveInKinematicMode; }
    void set_MoveInKinematicMode(bool value) { _moveInKinematicMode = value; }
    bool ActivateOnDamage() const { return _activateOnDamage; }
    void set_ActivateOnDamage(bool value) { _activateOnDamage = value; }
    const ::Engine::Ref<::Engine::Rigidbody>& Rigidbody() const { return _rigidbody; }

    void IsMoving(bool moving);
    // Section actor callbacks.
    void OnActorActivated();
    void OnActorDeactivated();
    void EnableRegularRagdoll_Button() { set_KinematicEnabled(false); }

    ::Engine::OwnedEvent<CharacterKinematicRagdoll, bool> KinematicModeChanged;
    ::Engine::OwnedEvent<CharacterKinematicRagdoll> RagdollActivatedFromDamage;

    // The speed cap: horizontal parts scaled by maxMagnitude / speed when the speed exceeds it.
    static ::Engine::Vector3 CapVelocity(::Engine::Vector3 velocity, float maxMagnitude);

    void set_KinematicCollider(::Engine::Ref<::Engine::Collider> value) {
        _kinematicCollider = std::move(value);
    }
    void set_OriginalWalkingClip(::Engine::Ref<::Engine::AnimationClip> value) {
        _originalWalkingClip = std::move(value);
    }
    void set_KinematicSpeed(float value) { _kinematicSpeed = value; }
    void set_MaxKinematicMagnitude(float value) { _maxKinematicMagnitude = value; }

private:
    void FixedUpdate() override;
    void Activate();
    void OnDamaged(const DamageResult&) { Activate(); }
    void OnRopeConnected(const ::Engine::Ref<Ropes::Rope>&, const ::Engine::Ref<BoneComponent>&,
                         const Ropes::ConnectedPoint&) {
        Activate();
    }

    float _kinematicSpeed = 20.0f;
    ::Engine::ForceMode _kinematicForceMode = ::Engine::ForceMode::VelocityChange;
    float _maxKinematicMagnitude = 5.0f;
    ::Engine::Ref<::Engine::AnimationClip> _originalWalkingClip;
    ImplicitClipOverride _kinematicWalking;
    ImplicitClipOverride _physicsWalkingClip;
    ::Engine::Ref<::Engine::Collider> _kinematicCollider;

    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    ::Engine::Ref<DamagableCharacter> _damagableCharacter;
    ::Engine::Ref<CharacterCombatReciever> _animationEventsReceiver;
    bool _kinematicEnabled = false;
    bool _moveInKinematicMode = true;
    bool _activateOnDamage = true;
};

}  // namespace Game::Scripts::Runtime::Characters
