/*
 * Exercises the interface pieces of badges.h on objects built in code, with frames stepped by hand
 * instead of a running game. The label tests compare finished strings, so wrapping, padding and
 * placeholder replacement are checked together. Boss bar and gloss share one fixture because both
 * depend on the tween engines it starts. The flag test works on class-wide state that outlives it,
 * so it leaves its flag false at the end.
 */
#include "game/ui/badges.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/text/localization_terms.h"
#include "game/ui/ui_types.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::UI {
namespace {

using ::Engine::GameObject;
using ::Engine::TimeSpan;

TEST(DateTimeLabelTest, ShowsWrappedHoursMinutesAndSecondsAfterCompensation) {
    struct Case {
        TimeSpan span;
        std::optional<int> minutes;
        const char* shown;
    };
    // The last case shows that a compensation carries into the hours: 23:45 plus 30 minutes is
    // 24:15, which wraps to 00:15:00, not 23:15:00.
    const Case cases[] = {
        {TimeSpan::FromSeconds(3600 + 5 * 60 + 9), {}, "01:05:09"},
        {TimeSpan::FromHours(25), {}, "01:00:00"},
        {TimeSpan::FromMinutes(23 * 60 + 45), 30, "00:15:00"},
    };
    auto go = GameObject::Create("timer");
    auto text = go->AddComponent<::Engine::Text>();
    auto label = go->AddComponent<DateTimeLabel>();
    label->set_Label(text);
    EXPECT_FALSE(label->AnyEntered());
    for (const Case& c : cases) {
        // One label serves all cases, so the compensation is set again on every pass, empty ones
        // included.
        label->set_Compensations({}, c.minutes, {});
        label->UpdateLabel(c.span);
        EXPECT_EQ(text->text(), c.shown);
    }
    EXPECT_TRUE(label->AnyEntered());
}

TEST(DateTimeLabelTest, LocalizedValueSetsTheThreeParametersAndRebuildsTheLabelOnce) {
    ::Engine::LocalizationTerms::Set("timer", "{[HOURS]}h {[MINUTES]}m {[SECONDS]}s left");
    auto go = GameObject::Create("timer");
    auto text = go->AddComponent<::Engine::Text>();
    auto params = go->AddComponent<LocalizedParams>();
    params->set_Term("timer");
    params->set_Label(text);
    auto label = go->AddComponent<DateTimeLabel>();
    label->set_Localized(params);
    label->UpdateLabel(TimeSpan::FromSeconds(2 * 3600 + 3 * 60 + 4));
    EXPECT_EQ(text->text(), "02h 03m 04s left");
    // SetParameterValue rebuilds the label by default, so three plain calls would count 3; a count
    // of 1 shows that the parameters are stored first and the text is built once.
    EXPECT_EQ(params->Rebuilds(), 1);
    ::Engine::LocalizationTerms::Clear();
}

class BossHealthBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUITypes();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        auto go = GameObject::Create("boss bar");
        group = go->AddComponent<::Engine::CanvasGroup>();
        bar = go->AddComponent<BossHealthBar>();
        // No progress bar applicator is given, so the tests read progress from TargetProgress and
        // visibility from the group's alpha.
        bar->set_Parts(group, {});
        ::Engine::Step(0.02);
    }
    // Advances simulated time in 0.05 s frames. Run(0.5) outlasts the bar's default 0.3 s fade, so
    // alpha has settled when it is checked.
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) ::Engine::Step(0.05);
    }
    ::Engine::Ref<::Engine::CanvasGroup> group;
    ::Engine::Ref<BossHealthBar> bar;
};

TEST_F(BossHealthBarTest, FadesInFollowsTheLatestBossAndFadesOutWhenCleared) {
    EXPECT_EQ(group->alpha(), 0.0f) << "hidden without a boss";
    ::Tarnwick::MVVM::Runtime::LocalProperty<float> first(100.0f), second(40.0f);
    bar->SetLinkedValue(first, 100.0f);
    first.set_Value(50.0f);
    EXPECT_FLOAT_EQ(bar->TargetProgress(), 0.5f);
    bar->SetLinkedValue(second, 80.0f);
    // 40 / 80 equals the earlier 50 / 100, so the subscription check on the next line is what
    // tells the two bosses apart.
    EXPECT_FLOAT_EQ(bar->TargetProgress(), 0.5f);
    EXPECT_TRUE(first.ValueChanged().IsEmpty()) << "the first boss is no longer followed";
    Run(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The bar holds a plain pointer to the health property, a local here, so the link is cleared
    // before the property goes out of scope.
    bar->ClearLinkedValue();
    EXPECT_TRUE(second.ValueChanged().IsEmpty());
    Run(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(bar->Linked());
}

TEST(NotifierBadgeTest, ShowsAndHidesThroughItsCanvasGroup) {
    auto go = GameObject::Create("badge");
    auto group = go->AddComponent<::Engine::CanvasGroup>();
    // Turned off beforehand to prove that showing the badge changes alpha without making the group
    // interactable.
    group->set_interactable(false);
    auto badge = go->AddComponent<NotifierBadge>();
    badge->SetActive(false);
    EXPECT_EQ(group->alpha(), 0.0f);
    badge->SetActive(true);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(group->interactable());
}

TEST(MenuModeFlagTest, TrueWhileAnyEnabledHolderOfTheNameExists) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    for (const auto& go : {a, b}) {
        // Inactive objects let the flag name be set before OnEnable counts the holder under it.
        go->SetActive(false);
        go->AddComponent<MenuModeFlag>()->set_FlagID("shop");
    }
    a->SetActive(true);
    b->SetActive(true);
    // A repeated OnEnable must not count b twice; otherwise the flag would stay true after b is
    // switched off below.
    b->GetComponent<MenuModeFlag>()->OnEnable();
    const auto flag = [] { return MenuModeFlag::MenuMode().at("shop")->GetValue(); };
    EXPECT_TRUE(flag());
    a->SetActive(false);
    EXPECT_TRUE(flag());
    MenuModeFlag::ForceReleaseFlag("shop");
    EXPECT_TRUE(flag()) << "forcing an existing flag keeps it";
    b->SetActive(false);
    EXPECT_FALSE(flag());
}

TEST_F(BossHealthBarTest, GlossSweepsTheShineWithTheTweenAndCopiesItsTarget) {
    namespace TW = ::Tarnwick::Tweening::Runtime;
    auto shine = GameObject::Create("shine")->AddComponent<UIShineEffect>();
    auto gloss = GXUIGlossModule::GetInstance();
    gloss->_shineEffect = shine;
    auto copy = std::static_pointer_cast<GXUIGlossModule>(gloss->CopyPooled());
    EXPECT_EQ(copy->_shineEffect, shine);
    gloss->OnUpdate(1.4f);
    EXPECT_EQ(shine->location(), 1.0f) << "overshooting eases stop at the end";
    TW::TweenHandle tween = TW::Tween::Create(1.0f);
    tween.AddModule(copy);
    tween.Push();
    // The direct update left the shine at 1.0, so a value near the middle after half of the 1 s
    // tween proves that the copied module moved it.
    Run(0.5);
    EXPECT_GT(shine->location(), 0.3f);
    EXPECT_LT(shine->location(), 0.7f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::UI
