/*
 * Checks how concrete parameter classes read their texts, what is left behind when a text is
 * refused, and which levels or values the step and repeat rules accept. Parsing is tried through
 * derived classes because each one brings its own signature, while the two rules are called
 * directly with plain numbers.
 */
#include "game/integrations/remote_params.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"

namespace Game::Scripts::Runtime::Integrations {
namespace {

TEST(RemoteParams, PiecesAreTypedAgainstTheSignature) {
    LevelThemeParams theme;
    // The pieces that are empty or blank take no index, so 4, "forest" and " skins" land on
    // indexes 0, 1 and 2.
    theme.Parse(";;4;; ;forest; skins");
    EXPECT_EQ(theme.ChangeAfter(), 4);
    EXPECT_EQ(theme.Group(), "forest");
    EXPECT_EQ(theme.SkinsGroup(), " skins");  // strings keep their spaces

    InterstitialParams inter;
    inter.Parse("2;3;a||b");
    EXPECT_EQ(inter.InterCooldown(), 3.0f);
    EXPECT_TRUE(inter.HasPlacement("b"));
    EXPECT_FALSE(inter.HasPlacement("B"));
    EXPECT_FALSE(inter.HasPlacement("c"));
    inter.Parse("2;3;x|*");
    EXPECT_TRUE(inter.HasPlacement("anything"));

    AdFeatureParams ad;
    // Both values are needed: rounding halves up would turn 2.5 into 3, and cutting the fraction
    // would turn 3.5 into 3.
    ad.Parse("2.5;3.5;-1");
    EXPECT_EQ(ad.StartLevel(), 2);  // halves to even
    EXPECT_EQ(ad.LevelStep(), 4);
}

TEST(RemoteParams, MalformedTextsThrowAndKeepWhatWasAccepted) {
    struct Case {
        const char* text;
    };
    for (const char* text : {"", "1;2", "1;2;3;4", "1;true;3", "7;7;x"}) {
        AdFeatureParams ad;
        LevelThemeParams theme;
        RemoteParams& target = std::string(text) == "7;7;x" ? static_cast<RemoteParams&>(theme) : ad;
        int parsed = 0;
        // Added after construction, so the parse of the defaults is not counted.
        target.Parsed.Add([&](RemoteParams&) { ++parsed; });
        EXPECT_THROW(target.Parse(text), RemoteParamsException) << text;
        EXPECT_EQ(parsed, 0) << text;
    }
    LevelObjectAbParams ab;
    EXPECT_THROW(ab.Parse("1;2;1"), RemoteParamsException);  // a bool written as 1 reads as an int
    EXPECT_EQ(ab.Count(), 2);
    EXPECT_THROW((void)ab.IsDisableSpecialGroup(), RemoteParamsException);
}

TEST(RemoteParams, TryParseLogsAndFallsBackToTheDefaults) {
    ::Engine::Debug::ClearCaptured();
    AdFeatureParams ad;
    EXPECT_TRUE(ad.TryParse("1;0;2"));
    EXPECT_EQ(ad.StartLevel(), 1);
    // The good parse before this moved StartLevel to 1, so the -1 below can only come from the
    // defaults.
    EXPECT_FALSE(ad.TryParse("one;two"));
    EXPECT_EQ(ad.StartLevel(), -1);  // the feature is off
    EXPECT_FALSE(ad.AdFeatureActive(5));
    const auto errors = ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(RemoteParams::ErrorLabel), std::string::npos);
}

TEST(RemoteParams, LevelStepAndRepeatRules) {
    struct Case {
        int start, step, level;
        bool on;
    };
    // With start 3 and step 2 the rule holds at 3, 5, 7, so 5 passes and 6 does not.
    for (const Case& c :
         {Case{3, 0, 3, true}, Case{3, 0, 4, false}, Case{3, -1, 9, true}, Case{3, 2, 5, true},
          Case{3, 2, 6, false}, Case{-1, -1, 5, false}, Case{3, -1, 2, false}})
        EXPECT_EQ(LevelStepRule(c.start, c.step, c.level), c.on)
            << c.start << " " << c.step << " " << c.level;
    // Target 5, then 5 + 3 = 8, then steps of 2: 10, 12.
    for (int v : {5, 8, 10, 12}) EXPECT_TRUE(RepeatParams::CheckValue(v, 5, 3, 2)) << v;
    for (int v : {6, 9}) EXPECT_FALSE(RepeatParams::CheckValue(v, 5, 3, 2)) << v;
    // A next step of 0 ends the series after 8.
    EXPECT_FALSE(RepeatParams::CheckValue(10, 5, 3, 0));
    EXPECT_TRUE(RepeatParams::CheckValue(8, 5, 3, 0));
    EXPECT_FALSE(RepeatParams::CheckValue(8, 5, -1, 2));
    EXPECT_FALSE(RepeatParams::CheckValue(5, -1, 3, 2));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Integrations
