/*
 * Checks pausing and slow motion by calling GamePause and SlowmoPlayer, stepping the engine in
 * frames of 0.1 seconds and reading the time scale back. The last test drives SlowmoPlayer through
 * KillsSlowmoManager by raising the death event directly. Tweens move only when frames are
 * stepped, so requests made without a step between them fall in the same frame.
 */
#include "game/timing/game_pause.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/characters/damagable_character.h"
#include "game/timing/kills_slowmo_manager.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::Time;
using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::TweenHandle;

class GamePauseTest : public ::testing::Test {
protected:
    void SetUp() override { ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ::Engine::Step(0.1);
    }
    // Builds a new tween on each call. It ignores the time scale, because a tween that starts from
    // a paused game at 0 would otherwise get no time to run in.
    static GamePause::TweenFactory Over(float seconds) {
        return [seconds] {
            TweenHandle h = Tween::Create(seconds);
            h.SetIgnoreTimescale(true);
            return h;
        };
    }
};

TEST_F(GamePauseTest, KeysHoldThePauseUntilTheLastIsReleased) {
    GamePause::SetPause("a");
    GamePause::SetPause("b");
    // A repeated key is held once, so the single release of "b" below is enough and only "a" keeps
    // the pause.
    GamePause::SetPause("b");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(GamePause::PauseState().GetValue());
    GamePause::RemovePause("b");
    EXPECT_TRUE(GamePause::PauseState().GetValue());
    // Releasing a key nobody holds changes nothing; "a" still has to be released.
    GamePause::RemovePause("missing");
    GamePause::RemovePause("a");
    EXPECT_FALSE(GamePause::PauseState().GetValue());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // A new normal speed applies at once when unpaused, only at unpause when paused.
    GamePause::SetNormalTimescale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    GamePause::SetPause("a");
    GamePause::SetNormalTimescale(0.25f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Drops "a" without naming it and lands on 0.25, the speed set during the pause.
    GamePause::ForceRemovePause();
    EXPECT_EQ(Time::timeScale(), 0.25f);
    EXPECT_TRUE(GamePause::PauseKeys().empty());
}

TEST_F(GamePauseTest, PauseAndUnpauseInOneFrameEndAtTheLastTarget) {
    // Pause through a tween, release at once: the tween must not carry the unpaused game to 0.
    GamePause::SetPause("menu", Over(0.5f));
    GamePause::RemovePause("menu", Over(0.5f));
    // Ten frames are 1 second, twice the length of the tween, so a leftover tween would have
    // reached its end.
    Frames(10);
    EXPECT_FALSE(GamePause::PauseState().GetValue());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The reverse: unpause through a tween from 0, pause again in the same frame.
    GamePause::SetPause("menu");
    GamePause::RemovePause("menu", Over(0.5f));
    // No frame has run since the release, so the time scale is still 0 and already equals the new
    // target; the unpause tween must be stopped all the same.
    GamePause::SetPause("menu", Over(0.5f));
    Frames(10);
    EXPECT_TRUE(GamePause::PauseState().GetValue());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(GamePauseTest, TweenedUnpauseMovesFromWhereThePauseTweenStopped) {
    GamePause::SetPause("menu", Over(1.0f));
    // Half of the 1 second tween, so the time scale is caught strictly between its ends.
    Frames(5);
    const float mid = Time::timeScale();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    GamePause::RemovePause("menu", Over(1.0f));
    Frames(1);
    // The way back starts from the value reached, with no jump to 0 first.
    EXPECT_GE(Time::timeScale(), mid);
    Frames(12);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GamePauseTest, SlowmoFollowsItsCurveInUnscaledTimeAndWaitsOutAPause) {
    SlowmoConfig config;
    config.duration = 1.0f;
    config.timescaleOverDuration = ::Engine::AnimationCurve::Linear(0, 0, 1, 1);
    SlowmoPlayer::Start(config);
    Frames(3);
    // Three frames on a linear 1 second curve give about 0.3; the margin allows for one frame more
    // or less.
    EXPECT_NEAR(Time::timeScale(), 0.3f, 0.11f);
    GamePause::SetPause("p");
    // Two seconds, longer than the whole effect, so it would have finished had it not been paused.
    Frames(20);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(SlowmoPlayer::Playing());
    GamePause::RemovePause("p");
    // About 0.7 seconds of the effect remain, and 1.2 are stepped.
    Frames(12);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(SlowmoPlayer::Playing());
    // Ignored while paused.
    GamePause::SetPause("p");
    SlowmoPlayer::Start(config);
    EXPECT_FALSE(SlowmoPlayer::Playing());
}

TEST_F(GamePauseTest, EveryNthDeathPlaysTheSlowmo) {
    struct Case {
        int n;
        std::vector<bool> playsAfterDeath;
    };
    // With 3, deaths 3 and 6 play; with 0 none does; -1 counts as 1, so each death plays. The
    // statics are reset for each case so that handlers and tweens of the previous one do not carry
    // over.
    for (const Case& c : {Case{3, {false, false, true, false, false, true}}, Case{0, {false, false, false}},
                          Case{-1, {true, true}}}) {
        ::Engine::Statics::ResetAll();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        auto holder = ::Engine::GameObject::Create("slowmo");
        auto manager = holder->AddComponent<KillsSlowmoManager>();
        manager->set_TriggerSlowmoEachNKills(c.n);
        // The death event only: the victim never wakes.
        auto victimObject = ::Engine::GameObject::Create("victim");
        victimObject->SetActive(false);
        auto victim = victimObject->AddComponent<Characters::DamagableCharacter>();
        for (std::size_t i = 0; i < c.playsAfterDeath.size(); ++i) {
            // Ends the effect of an earlier death, so Playing answers for this death alone.
            SlowmoPlayer::Stop();
            ::Engine::Testing::RaiseAsOwner(Characters::DamagableCharacter::sDied(), *victim,
                                            Characters::DamageResult());
            EXPECT_EQ(SlowmoPlayer::Playing(), c.playsAfterDeath[i]) << "N " << c.n << " death " << i + 1;
        }
        // Deaths that play nothing are counted as well.
        EXPECT_EQ(manager->KillsCount(), static_cast<int>(c.playsAfterDeath.size()));
    }
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
