/*
 * Links one bone of a physics rig to the character above it and reports when the bone breaks.
 * AttachToBone comes first, because Init fills in the rig, bone and character that the other
 * methods read. An engine break and a forced one both end in Break; after that, hits and rope
 * records no longer reach the character, while ropes are still counted here.
 */
#include "game/characters/bone_component.h"

#include "engine/core/game_object.h"
#include "game/characters/character.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;

void BoneComponent::Describe(::Engine::TypeBuilder<BoneComponent>& t) {
    t.Implements<IDamagableProvider>();
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
}

Ref<BoneComponent> BoneComponent::AttachToBone(const Ref<Characters::RigController>& rig,
                                               const Characters::Bone& toBone) {
    // Attaching again refills the component already on the node instead of adding a second one.
    // The bone must have a node.
    Ref<BoneComponent> component = toBone.Transform->GetComponent<BoneComponent>();
    if (!component) component = toBone.Transform->gameObject()->AddComponent<BoneComponent>();
    component->Init(rig, toBone);
    return component;
}

void BoneComponent::Init(Ref<Characters::RigController> rig, const Characters::Bone& bone) {
    _rig = std::move(rig);
    _bone = bone;
    _damagableCharacter = _rig ? _rig->GetComponentInParent<Characters::DamagableCharacter>()
                               : Ref<Characters::DamagableCharacter>();
}

Ref<IDamagable> BoneComponent::GetDamagable() {
    return GetDamagableCharacter();
}

Ref<Characters::DamagableCharacter> BoneComponent::GetDamagableCharacter() const {
    return _breaked ? Ref<Characters::DamagableCharacter>() : _damagableCharacter;
}

Ref<Character> BoneComponent::GetRopeCharacter() const {
    return _rig ? _rig->GetComponentInParent<Character>() : Ref<Character>();
}

void BoneComponent::RegisterRope(const Ref<Ropes::Rope>& rope, const std::shared_ptr<Ropes::RopeConnection>&,
                                 const Ropes::ConnectedPoint& point, bool isNewConnection) {
    // Counted outside the _breaked check, so a rope attached before the break and removed after it
    // still brings the count back down.
    ++_connectedRopes;
    if (!_breaked && _damagableCharacter)
        _damagableCharacter->RegisterRope(rope, this, point, isNewConnection);
}

void BoneComponent::UnregisterRope(const Ref<Ropes::Rope>& rope,
                                   const std::shared_ptr<Ropes::RopeConnection>&,
                                   const Ropes::ConnectedPoint& point) {
    --_connectedRopes;
    if (!_breaked && _damagableCharacter) _damagableCharacter->UnregisterRope(rope, this, point);
}

// Has no _breaked check of its own, so a repeated report raises the event again; the rig ignores
// it for a detached bone.
void BoneComponent::OnJointBreak(float breakForce) {
    Break(breakForce);
}

void BoneComponent::ForceBreak(float breakForce) {
    if (_breaked) return;
    // Destruction waits for the end of the frame, so listeners called from Break can still reach
    // the joint.
    if (_bone.Joint) ::Engine::Object::Destroy(_bone.Joint.Get());
    Break(breakForce);
}

void BoneComponent::Break(float breakForce) {
    // The flags are set before the event, so a listener that asks for the damagable character
    // already gets none.
    _breaked = true;
    _isChanBroken = true;
    _boneBreaked.Raise(this, breakForce);
}

}  // namespace Game::Scripts::Runtime::Characters
