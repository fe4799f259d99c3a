/*
 * Counts deaths from the class-wide death event and starts SlowmoPlayer on each N-th one; the
 * subscription lasts from OnEnable to OnDisable.
 */
#include "game/timing/kills_slowmo_manager.h"

#include <cstdlib>

#include "engine/core/type_of.h"
#include "game/characters/damagable_character.h"

namespace Game::Scripts::Runtime::Level {

using ::Game::Scripts::Runtime::Characters::DamagableCharacter;
using ::Game::Scripts::Runtime::Characters::DamageResult;

void KillsSlowmoManager::Describe(::Engine::TypeBuilder<KillsSlowmoManager>& t) {
    t.Field("_killSlowmoConfig", &KillsSlowmoManager::_killSlowmoConfig).SerializeField();
    t.Field("_triggerSlowmoEachNKills", &KillsSlowmoManager::_triggerSlowmoEachNKills).SerializeField();
}

void KillsSlowmoManager::OnEnable() {
    _token = DamagableCharacter::sDied().Add([this](DamagableCharacter&, const DamageResult&) { OnDied(); });
}

void KillsSlowmoManager::OnDisable() {
    // The handler captures this, so it must be gone before the object is. The kill count is kept
    // and goes on after the next enable.
    DamagableCharacter::sDied().Remove(_token);
    _token = 0;
}

void KillsSlowmoManager::OnDied() {
    ++_killsCount;
    const int n = std::abs(_triggerSlowmoEachNKills);
    // The zero test comes first because the remainder by 0 is undefined. With N 3, kills 3, 6 and
    // 9 get through.
    if (n == 0 || _killsCount % n != 0) return;
    SlowmoPlayer::Start(_killSlowmoConfig);
}

void RegisterTimingTypes() {
    ::Engine::RegisterTypesOf<SlowmoConfig, KillsSlowmoManager>();
}

}  // namespace Game::Scripts::Runtime::Level
