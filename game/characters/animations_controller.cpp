#include "game/characters/animations_controller.h"

#include "game/characters/active_ragdoll.h"

namespace Game::Scripts::Runtime::Characters {

void AnimationsController::Init() {}

::Engine::Ref<::Engine::Animator> AnimationsController::Animator() const {
    const ::Engine::Ref<ActiveRagdoll> ragdoll = Ragdoll();
    if (!ragdoll || !ragdoll->AnimationRig()) return {};
    return ragdoll->AnimationRig()->Animator();
}

}  // namespace Game::Scripts::Runtime::Characters
