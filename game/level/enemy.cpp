/*
 * Keeps one shared record of the current player and three player events, and sweeps a list of
 * enemies to kill them. The LevelPlayer accessors return references into that record, and the
 * Notify methods raise the same event objects, so whoever subscribes through an accessor hears
 * them. The sweep works on each enemy in two independent steps, damage through its character's
 * modules and then a push on its ragdoll.
 */
#include "game/level/enemy.h"

#include <limits>

#include "engine/core/base/statics.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/bone.h"
#include "game/characters/character.h"
#include "game/characters/damagable_character.h"
#include "game/characters/damage.h"
#include "game/characters/rig_controller.h"

namespace Game::Scripts::Runtime::Level {

void Enemy::Describe(::Engine::TypeBuilder<Enemy>&) {}

namespace {
// Reset empties the player reference as well as the subscriber lists, so handlers added before it
// must be added again.
struct PlayerStatics {
    ::Engine::Ref<ILevelPlayer> instance;
    ::Engine::Event<> died, revived, reviveRejected;
    void Reset() {
        instance = {};
        died.Clear();
        revived.Clear();
        reviveRejected.Clear();
    }
};
PlayerStatics& Players() {
    return ::Engine::Statics::Instance<PlayerStatics>();
}
}  // namespace

::Engine::Ref<ILevelPlayer>& LevelPlayer::Instance() {
    return Players().instance;
}
::Engine::EventSink<>& LevelPlayer::sDied() {
    return Players().died;
}
::Engine::EventSink<>& LevelPlayer::sRevived() {
    return Players().revived;
}
::Engine::EventSink<>& LevelPlayer::sReviveRejected() {
    return Players().reviveRejected;
}
void LevelPlayer::NotifyDied() {
    Players().died.Raise();
}
void LevelPlayer::NotifyRevived() {
    Players().revived.Raise();
}
void LevelPlayer::NotifyReviveRejected() {
    Players().reviveRejected.Raise();
}

void Enemy::KillAllOnPlayerRevive(const std::vector<::Engine::Ref<Enemy>>& enemies,
                                  const ::Engine::Ref<ILevelPlayer>& player) {
    // With no player, or a player without a transform, the blast is centred on the world origin.
    const ::Engine::Vector3 from = player && player->PlayerTransform() ? player->PlayerTransform()->position()
                                                                       : ::Engine::Vector3::zero();
    for (const ::Engine::Ref<Enemy>& enemy : enemies) {
        if (!enemy || !enemy->Owner()) continue;
        ::Engine::Ref<Characters::DamagableCharacter> damagable =
            enemy->Owner()->Modules().Get<Characters::DamagableCharacter>();
        // An infinite amount exceeds any finite health, so the sweep needs no figure per enemy. A
        // character without this module still gets the push below.
        if (damagable)
            (void)damagable->TakeDamage(Characters::Damage(std::numeric_limits<float>::infinity(), true,
                                                           damagable->GetDamagablePosition(), {}, false));
        ::Engine::Ref<Characters::ActiveRagdoll> ragdoll = enemy->Ragdoll();
        if (!ragdoll || !ragdoll->PhysicsRig()) continue;
        const Characters::Bone& hips = ragdoll->PhysicsRig()->Hips();
        if (!hips.Rigidbody) continue;
        // The radius grows with the distance, so the hips lie 10 units inside the sphere however
        // far away they are: hips 6 units from the player give a radius of 16.
        const float radius = ::Engine::Vector3::Distance(hips.Rigidbody->position(), from) + 10.0f;
        hips.Rigidbody->AddExplosionForce(300.0f, from, radius, 0.5f, ::Engine::ForceMode::Impulse);
    }
}

}  // namespace Game::Scripts::Runtime::Level
