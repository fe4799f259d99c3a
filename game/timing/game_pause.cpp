/*
 * Runs the game's speed from one PauseState kept in the engine's statics, shared by GamePause and
 * SlowmoPlayer. A pause request first changes the key set; only the first key in and the last key
 * out go on to UpdateTimeScale, which sets the engine's time scale or pushes a tween towards it,
 * and then to the pausedState property. A listener on that property pauses and resumes the
 * slow-motion tween, so the two writers of the time scale take turns around a pause.
 */
#include "game/timing/game_pause.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/base/statics.h"
#include "engine/core/time.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/value_module.h"

namespace Game::Scripts::Runtime::Level {

using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::TweenHandle;
using ::Tarnwick::Tweening::Runtime::ValueModule;

void SlowmoConfig::Describe(::Engine::TypeBuilder<SlowmoConfig>& t) {
    t.Field("duration", &SlowmoConfig::duration).Public();
    t.Field("timescaleOverDuration", &SlowmoConfig::timescaleOverDuration).Public();
}

namespace {
struct PauseState {
    // Between calls pausedState is true exactly when this set is not empty.
    std::set<std::string> keys;
    std::unique_ptr<::Tarnwick::MVVM::Runtime::LocalProperty<bool>> pausedState =
        std::make_unique<::Tarnwick::MVVM::Runtime::LocalProperty<bool>>(false);
    TweenHandle timeScaleTween;
    // Target of every unpause and the factor that scales the slow-motion curve.
    float normalTimescale = 1.0f;
    TweenHandle slowmo;
    ::Engine::EventToken pauseListener = 0;
};

// Hooks up the listener on first use; a token of 0 means it is not added yet, so later calls add
// no second one.
PauseState& State() {
    PauseState& s = ::Engine::Statics::Instance<PauseState>();
    if (s.pauseListener == 0) {
        // The slow-motion tween follows the pause for the whole run.
        s.pauseListener = s.pausedState->VoidValueChanged().Add([] {
            PauseState& st = ::Engine::Statics::Instance<PauseState>();
            st.slowmo.SetPauseIfAlive(st.pausedState->Value());
        });
    }
    return s;
}

// The tolerance is a millionth of the larger magnitude, but at least eight float epsilons (about
// 0.00000095), so values very close to 0 still compare equal to 0.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::epsilon() * 8.0f);
}
}  // namespace

const ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<bool>& GamePause::PauseState() {
    return *State().pausedState;
}
float GamePause::NormalTimescale() {
    return State().normalTimescale;
}
const std::set<std::string>& GamePause::PauseKeys() {
    return State().keys;
}

void GamePause::UpdateTimeScale(bool pauseState, const TweenFactory& getTween) {
    auto& s = State();
    const float target = pauseState ? 0.0f : s.normalTimescale;
    // A tween towards an earlier target must not outlive this request.
    s.timeScaleTween.StopIfAlive(false);
    // Without a factory, or with the target already reached, the exact target is written at once
    // and no tween is built.
    if (Approximately(::Engine::Time::timeScale(), target) || !getTween) {
        ::Engine::Time::set_timeScale(target);
        return;
    }
    TweenHandle handle = getTween();
    handle.AddModule(
        ValueModule<float>::Get([] { return ::Engine::Time::timeScale(); },
                                [](float v) { ::Engine::Time::set_timeScale(std::max(0.0f, v)); },
                                [](float a, float b, float t) { return a + (b - a) * t; }, target));
    // Kept so that the next request can stop this tween before it sets its own target.
    s.timeScaleTween = handle;
    handle.Push();
}

void GamePause::SetPause(const std::string& key, const TweenFactory& getTween) {
    auto& s = State();
    const bool wasEmpty = s.keys.empty();
    // The key is stored even when nothing else happens: with "a" held, adding "b" leaves the time
    // scale alone but makes "b" hold the pause too.
    if (!s.keys.insert(key).second || !wasEmpty) return;
    UpdateTimeScale(true, getTween);
    s.pausedState->set_Value(true);
}

void GamePause::RemovePause(const std::string& key, const TweenFactory& getTween) {
    auto& s = State();
    if (s.keys.erase(key) == 0 || !s.keys.empty()) return;
    UpdateTimeScale(false, getTween);
    s.pausedState->set_Value(false);
}

void GamePause::ApplyPause(bool pauseState, const std::string& key, const TweenFactory& getTween) {
    if (pauseState)
        SetPause(key, getTween);
    else
        RemovePause(key, getTween);
}

void GamePause::ForceRemovePause(const TweenFactory& getTween) {
    auto& s = State();
    // Returns early when unpaused, so listeners and the time scale are left alone.
    if (!s.pausedState->Value()) return;
    s.keys.clear();
    UpdateTimeScale(false, getTween);
    s.pausedState->set_Value(false);
}

void GamePause::SetNormalTimescale(float timescale) {
    auto& s = State();
    s.normalTimescale = timescale;
    // While paused only the stored value changes; the last RemovePause then uses it as its target.
    if (!s.pausedState->Value()) UpdateTimeScale(false, {});
}

void SlowmoPlayer::Start(const SlowmoConfig& config) {
    auto& s = State();
    if (s.pausedState->Value()) return;
    Stop();
    // Copied because the update handler runs after this call has returned, when the caller's
    // config may be gone.
    const ::Engine::AnimationCurve curve = config.timescaleOverDuration;
    TweenHandle handle = Tween::Create(config.duration);
    // The effect slows the very clock it would otherwise run on: a curve value of 0, where the
    // default curve starts, would hold it there.
    handle.SetIgnoreTimescale(true);
    // The normal speed is read on each update: a curve value of 0.5 with a normal speed of 0.5
    // gives 0.25.
    handle.AddOnUpdate([curve](float progress) {
        ::Engine::Time::set_timeScale(
            std::max(0.0f, curve.Evaluate(progress) * GamePause::NormalTimescale()));
    });
    // Ends at the normal speed whatever the curve's last value is.
    handle.AddOnComplete([] { ::Engine::Time::set_timeScale(GamePause::NormalTimescale()); });
    s.slowmo = handle;
    handle.Push();
}

void SlowmoPlayer::Stop() {
    State().slowmo.StopIfAlive(false);
    State().slowmo = TweenHandle();
}

bool SlowmoPlayer::Playing() {
    return State().slowmo.IsAlive();
}

}  // namespace Game::Scripts::Runtime::Level
