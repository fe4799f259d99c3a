#pragma once
// GamePause: the game's speed is the engine's time scale. Parties pause under keys of their own;
// the game stays paused while any key is held and goes back to NormalTimescale when the last one
// is released, at once or through a tween the caller builds (getTween). Every request ends with the
// time scale at the target of the last request: a tween still running towards an earlier target is
// stopped even when the time scale already reads the new target.
//
// SlowmoPlayer: a slow-motion effect in unscaled time (time scale = curve(progress) x
// NormalTimescale, then NormalTimescale); ignored while paused, paused with the game.
#include <functional>
#include <set>
#include <string>

#include "engine/core/curve_types.h"
#include "engine/core/type.h"
#include "studio/mvvm/local_property.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime::Level {

class GamePause {
public:
    using TweenFactory = std::function<::Tarnwick::Tweening::Runtime::TweenHandle()>;

    static void SetPause(const std::string& key, const TweenFactory& getTween = {});
    static void RemovePause(const std::string& key, const TweenFactory& getTween = {});
    static void ApplyPause(bool pauseState, const std::string& key, const TweenFactory& getTween = {});
    static void ForceRemovePause(const TweenFactory& getTween = {});
    static void SetNormalTimescale(float timescale);

    static const ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<bool>& PauseState();
    static float NormalTimescale();
    static const std::set<std::string>& PauseKeys();

private:
    static void UpdateTimeScale(bool pauseState, const TweenFactory& getTween);
};

struct SlowmoConfig {
    ENGINE_RECORD(SlowmoConfig, void, "Game.Scripts.Runtime.Level.SlowmoConfig", "Game.Scripts")
    float duration = 0.5f;
    ::Engine::AnimationCurve timescaleOverDuration = ::Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    static SlowmoConfig Default() { return {}; }
};

class SlowmoPlayer {
public:
    static void Start(const SlowmoConfig& config);
    static void Stop();
    static bool Playing();
};

}  // namespace Game::Scripts::Runtime::Level
