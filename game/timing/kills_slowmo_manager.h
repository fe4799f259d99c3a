#pragma once
// KillsSlowmoManager: while enabled, every N-th death of any damagable character (negative N counts
// as its magnitude, 0 never) plays the slow-motion effect. Deaths while paused count but play nothing.
#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/timing/game_pause.h"

namespace Game::Scripts::Runtime::Level {

class KillsSlowmoManager : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(KillsSlowmoManager, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.KillsSlowmoManager", "Game.Scripts")

public:
    void OnEnable() override;
    void OnDisable() override;
    int KillsCount() const { return _killsCount; }
    void set_TriggerSlowmoEachNKills(int n) { _triggerSlowmoEachNKills = n; }
    void set_KillSlowmoConfig(SlowmoConfig config) { _killSlowmoConfig = std::move(config); }

private:
    void OnDied();

    SlowmoConfig _killSlowmoConfig = SlowmoConfig::Default();
    int _triggerSlowmoEachNKills = 1;
    int _killsCount = 0;
    ::Engine::EventToken _token = 0;
};

void RegisterTimingTypes();

}  // namespace Game::Scripts::Runtime::Level
