/*
 * Steps the engine's frame loop by hand to check how income popups are shown and how a money label
 * counts up. The popup tests put entries in a static queue, then compare the labels a display has
 * on show with what still waits. The counter test links a model value, a text applicator and a
 * start value, then samples the label as time passes.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/text/localization_terms.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/observers/income.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/text_applicator.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tween_runner.h"

namespace Game::Scripts::Runtime::Observers {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Tarnwick::Tweening::Runtime::TweenRunner;

class IncomePopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        ::Engine::LocalizationTerms::Set("kill", "Kill +");
        auto label = GameObject::Create("label");
        label->SetActive(false);
        auto text = label->AddComponent<::Engine::Text>();
        auto runner = label->AddComponent<TweenRunner>();
        runner->set_SourceType(TweenRunner::TweenSourceType::InlineTween);
        // Sets how long one popup lasts. The first test's step times are chosen around this half
        // second.
        runner->inlineTween()._baseData.duration = 0.5f;
        entryTemplate = label->AddComponent<IncomeEntryUI>();
        entryTemplate->set_Label(text, runner);
        parent = GameObject::Create("entries");
    }

    // The object stays inactive while the component is added and configured, so the display wakes
    // with its template, parent and limit already set.
    Ref<IncomeProcessorsUI> MakeDisplay(int max) {
        auto object = GameObject::Create("popups");
        object->SetActive(false);
        auto display = object->AddComponent<IncomeProcessorsUI>();
        display->set_Entries(entryTemplate, parent->transform(), max);
        object->SetActive(true);
        return display;
    }

    static std::vector<std::string> Texts(const Ref<IncomeProcessorsUI>& display) {
        std::vector<std::string> out;
        for (const auto& e : display->ActiveEntries()) out.push_back(e->Label()->text());
        return out;
    }

    Ref<IncomeEntryUI> entryTemplate;
    Ref<GameObject> parent;
};

TEST_F(IncomePopupsTest, ShowsAtMostFourAtOnceOldestFirstAndTheRestAfterLabelsFinish) {
    auto display = MakeDisplay(4);
    for (int i = 1; i <= 10; ++i) IncomeProcessorsUI::EnqueuePopup(PopupData("kill", i));
    ::Engine::Step(0.05);
    EXPECT_EQ(Texts(display), (std::vector<std::string>{"Kill +1", "Kill +2", "Kill +3", "Kill +4"}));
    EXPECT_EQ(IncomeProcessorsUI::Queue().size(), 6u);
    ::Engine::Step(0.3);
    // 0.35 s have passed, less than the 0.5 s tween, so the first four still hold their places.
    EXPECT_EQ(display->ActiveEntries().size(), 4u);
    // Four more steps reach 0.75 s: past the end of the first batch, but too early for the second
    // to finish.
    for (int i = 0; i < 4; ++i) ::Engine::Step(0.1);
    EXPECT_EQ(Texts(display), (std::vector<std::string>{"Kill +5", "Kill +6", "Kill +7", "Kill +8"}));
    EXPECT_EQ(parent->transform()->childCount(), 4);  // finished labels are reused

    display->gameObject()->SetActive(false);  // every label back, the queue kept
    EXPECT_TRUE(display->ActiveEntries().empty());
    // Ten queued less the two batches of four shown leaves two.
    EXPECT_EQ(IncomeProcessorsUI::Queue().size(), 2u);
}

TEST_F(IncomePopupsTest, ANonPositiveLimitShowsNothingAndTheQueueOnlyGrows) {
    auto display = MakeDisplay(0);
    IncomeProcessorsUI::EnqueuePopup(PopupData("kill", 35));
    ::Engine::Step(0.05);
    // With a limit of 0 the entry is never taken, so it stays in the queue.
    EXPECT_TRUE(display->ActiveEntries().empty());
    EXPECT_EQ(IncomeProcessorsUI::Queue().size(), 1u);
}

class CounterTest : public MVVMTest::ModelTest {};

TEST_F(CounterTest, TheLabelCountsFromTheStartValueUpToTheModelValueWhenShown) {
    auto money = Add<::Tarnwick::MVVM::Runtime::Members::IntProperty>("money");
    money->set_Value(50);
    auto object = GameObject::Create("counter");
    object->SetActive(false);
    auto label = object->AddComponent<::Engine::Text>();
    label->set_text("Money m");
    auto applicator = object->AddComponent<::Tarnwick::MVVM::Runtime::TextApplicator>();
    applicator->set_Label(label);
    ::Tarnwick::MVVM::Runtime::TextApplicator::Entry entry;
    // The applicator replaces "m" in the label's text with this property's value, so "Money m"
    // becomes "Money 50".
    entry.property.set_Reference(money);
    entry.wildcard = "m";
    entry.smooth = true;
    applicator->TextParts() = {entry};
    // Gives the count its start, 10, while the model already holds 50.
    object->AddComponent<TextApplicatorManualValueSetter>()->set_Values(
        10, ::Tarnwick::MVVM::Runtime::Property<void>(money));
    object->SetActive(true);
    // The start value shows on activation, before any frame has run.
    EXPECT_EQ(label->text(), "Money 10");
    ::Engine::Step(0.1);
    EXPECT_NE(label->text(), "Money 10");
    EXPECT_NE(label->text(), "Money 50");  // counting
    // Two more seconds let the count reach its end.
    for (int i = 0; i < 20; ++i) ::Engine::Step(0.1);
    EXPECT_EQ(label->text(), "Money 50");
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Observers
