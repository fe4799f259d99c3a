/*
 * Checks dynamic texts from template to rendered string, and the lerper alone for exact step
 * sizes. The fixture's Make builds a text on the fixture's settings and logs its Changed events
 * into renders, so a test can check both the latest text and how often a render happened. Tests
 * that set a single block follow it with an Update to get a render, while SetBlocksValues renders
 * by itself. Two helper types supply values that choose their own label.
 */
#include "studio/mvvm/dynamic_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "studio/mvvm/dynamic_text_string_selector.h"

namespace MVVMTest {

// A selector that is not an engine object. It is boxed through a shared_ptr, so it covers the
// second branch of SelectedText.
struct Rank : Tarnwick::MVVM::Runtime::IDynamicTextStringSelector {
    ENGINE_RECORD(Rank, void, "MVVMTest.Rank", "Tests")
    std::string GetTextApplicatorString() const override { return "gold"; }
};
inline void Rank::Describe(Engine::TypeBuilder<Rank>& t) {
    t.Implements<Tarnwick::MVVM::Runtime::IDynamicTextStringSelector>();
}

// A component that names itself on labels.
class Badge : public Engine::ScriptBehaviour, public Tarnwick::MVVM::Runtime::IDynamicTextStringSelector {
    ENGINE_TYPE(Badge, Engine::ScriptBehaviour, "MVVMTest.Badge", "Tests")

public:
    // Found by the dynamic_cast in SelectedText, because a component is boxed as an engine object
    // handle.
    std::string GetTextApplicatorString() const override { return "badge"; }
};
inline void Badge::Describe(Engine::TypeBuilder<Badge>& t) {
    t.Implements<Tarnwick::MVVM::Runtime::IDynamicTextStringSelector>();
}

}  // namespace MVVMTest

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Boxed;
using Def = DynamicText::TextBlockDefenition;

std::shared_ptr<ApplicatorLerpSettings> Settings(float smoothTime = 0.5f) {
    auto s = std::make_shared<ApplicatorLerpSettings>();
    s->smoothTime = smoothTime;
    return s;
}
// A wildcard is any literal piece of the template, such as the 1 in "Level 1"; it needs no special
// marks.
Def Text(std::string w) {
    return Def{std::move(w), false, 0, false};
}
// Not smooth by default, so a new value shows in full at the next render.
Def Number(std::string w, int digits = 0, bool smooth = false) {
    return Def{std::move(w), true, digits, smooth};
}

class DynamicTextTest : public ::testing::Test {
protected:
    std::unique_ptr<DynamicText> Make(
        const std::string& text, std::vector<Def> defs,
        std::shared_ptr<const NumbersFormatter> formatter = std::make_shared<NumbersFormatter>()) {
        auto t = std::make_unique<DynamicText>(text, defs, settings, std::move(formatter));
        // The handler keeps a raw pointer because t itself moves to the caller while the object
        // stays in place. It reads Output, so the new text has to be stored before Changed is
        // raised.
        t->Changed().Add([this, raw = t.get()] { renders.push_back(raw->Output().value_or("<none>")); });
        return t;
    }
    // Make hands this same object to the text, so a test that wants another duration sets
    // smoothTime before calling it.
    std::shared_ptr<ApplicatorLerpSettings> settings = Settings();
    std::vector<std::string> renders;
};

TEST_F(DynamicTextTest, FillsPlaceholdersInTemplateOrder) {
    struct Case {
        const char* text;
        std::vector<Def> defs;
        std::vector<Boxed> values;
        const char* expected;
    };
    // "Level 1" is cut into the fixed "Level " and a number in place of the 1, so 12 gives "Level
    // 12". Wildcards may touch, with no fixed text between them, or cover the whole template, and
    // a template without any still renders.
    const Case cases[] = {
        {"Level 1", {Number("1")}, {Boxed::From(12)}, "Level 12"},
        {"x / y", {Number("x"), Number("y")}, {Boxed::From(3), Boxed::From(10)}, "3 / 10"},
        // The k-th placeholder from the start takes the k-th value, whatever the definition order.
        {"x / y", {Number("y"), Number("x")}, {Boxed::From(10), Boxed::From(3)}, "10 / 3"},
        {"{a}{b}", {Text("{b}"), Text("{a}")}, {Boxed::From("1"), Boxed::From("2")}, "12"},
        {"Score", {Number("Score", 2)}, {Boxed::From(2.5f)}, "2.5"},
        {"[name] has [n] coins!",
         {Text("[name]"), Number("[n]")},
         {Boxed::From("Ann"), Boxed::From(7)},
         "Ann has 7 coins!"},
        {"aXbXc", {Text("X")}, {Boxed::From("-")}, "a-bXc"},  // only the first occurrence
        {"plain", {}, {}, "plain"},
    };
    for (const Case& c : cases) {
        auto text = Make(c.text, c.defs);
        // Building the text only parses it; Output stays none until SetBlocksValues renders.
        EXPECT_FALSE(text->Output().has_value());
        text->SetBlocksValues(c.values);
        EXPECT_EQ(text->Output(), std::optional<std::string>(c.expected)) << c.text;
    }
}

TEST_F(DynamicTextTest, TextBlocksShowTheValuesTextForm) {
    struct Case {
        Boxed value;
        const char* expected;
    };
    const Case cases[] = {
        {Boxed::From(std::optional<std::string>("as is")), "<as is>"},
        {Boxed(), "<>"},  // none shows as nothing
        {Boxed::From(true), "<True>"},
        {Boxed::From(false), "<False>"},
        {Boxed::From(0.1f), "<0.1>"},
        {Boxed::From(std::make_shared<MVVMTest::Rank>()), "<gold>"},  // the value's own choice
        {Boxed::From(Engine::GameObject::Create("holder")->AddComponent<MVVMTest::Badge>()), "<badge>"},
    };
    // One text takes the values in turn, so each value must also fully replace the one before it.
    auto text = Make("<v>", {Text("v")});
    for (const Case& c : cases) {
        text->SetBlockValue(0, c.value, true);
        // The overload without a delta renders even when no number moved, which a text block needs
        // because it has no lerper to report a change.
        text->Update();
        EXPECT_EQ(text->Output(), std::optional<std::string>(c.expected));
    }
}

TEST_F(DynamicTextTest, TemplateErrors) {
    try {
        Make("Level 1", {Number("#")});
        FAIL() << "missing wildcard accepted";
    } catch (const Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Wildcart # not defined");
    }
    // "abc" starts at 0 with length 3 and "bcd" starts at 1, so the fixed text between them would
    // have length 1 - 3 = -2.
    EXPECT_THROW(Make("abcd", {Text("abc"), Text("bcd")}), Engine::ArgumentOutOfRangeException);  // overlap
    // Each definition is searched from the start of the template, so both find the x at 0 and
    // neither reaches the second one.
    EXPECT_THROW(Make("x x", {Text("x"), Text("x")}), Engine::ArgumentOutOfRangeException);       // coincide
}

TEST_F(DynamicTextTest, ValueErrors) {
    auto text = Make("a=1 b=2", {Number("1"), Text("2")});
    EXPECT_THROW(text->SetBlockValue(2, Boxed::From(1), true), Engine::KeyNotFoundException);
    EXPECT_THROW(text->SetBlockValue(-1, Boxed::From(1), true), Engine::KeyNotFoundException);
    EXPECT_THROW(text->SetBlockValue(0, Boxed::From("ten"), true), Engine::FormatException);
    // A value of none is an error for a number block, though a text block shows it as nothing.
    EXPECT_THROW(text->SetBlockValue(0, Boxed(), true), Engine::FormatException);
    EXPECT_THROW(DynamicText::TextBlock::Static("fixed").SetValue(Boxed::From(1), true),
                 Engine::NotSupportedException);
    EXPECT_TRUE(renders.empty());

    // A wrong count sets what both have, then fails without rendering.
    try {
        // Block 0 takes the 5 before the count error; block 1 has had no value yet, so the next
        // render shows nothing after "b=".
        text->SetBlocksValues({Boxed::From(5)});
        FAIL() << "wrong count accepted";
    } catch (const Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "DynamicText initialized with 2 dynamic blocks, but updated with 1");
    }
    EXPECT_TRUE(renders.empty());
    text->Update();
    EXPECT_EQ(renders, (std::vector<std::string>{"a=5 b="}));
    // With too many values, blocks 0 and 1 still take 1 and "x"; the third value has no block to
    // go to.
    EXPECT_THROW(text->SetBlocksValues({Boxed::From(1), Boxed::From("x"), Boxed::From(3)}),
                 Engine::Exception);
    text->Update();
    EXPECT_EQ(renders.back(), "a=1 b=x");
}

TEST_F(DynamicTextTest, SmoothNumberCountsInVisibleStepsAndEndsExactly) {
    auto text = Make("n", {Number("n", 0, true)});
    text->SetBlocksValues({Boxed::From(0)});
    // Drops the render of the starting 0, so the loop below can start from 0 and demand a strict
    // rise.
    renders.clear();
    text->SetBlockValue(0, Boxed::From(100), false);
    // The count lasts 0.5 s, about 30 of these 60 frames; the frames after that must add no
    // render.
    for (int frame = 0; frame < 60; ++frame) text->Update(1.0f / 60.0f);  // one second of frames
    ASSERT_GE(renders.size(), 10u);
    EXPECT_EQ(renders.back(), "100");
    int last = 0;
    // Steps before the last are larger than 1, so each of them prints a new whole number.
    for (const std::string& r : renders) {
        const int shown = std::stoi(r);
        EXPECT_GT(shown, last) << "a repeated or backward step";
        last = shown;
    }
    const std::size_t count = renders.size();
    text->Update(1.0f);  // finished: nothing more
    EXPECT_EQ(renders.size(), count);
}

TEST(DynamicTextLerperTest, TakesOnlyStepsLargerThanTheLastPrintedDigit) {
    struct Case {
        int digits;
        std::vector<double> expected;  // Current after each 0.05 s of a 1 s linear count from 0 to 10
    };
    // Each call moves the candidate by 0.5. With 0 digits the threshold is 1: from 1.5, a
    // candidate of 2 is held back and 3 is taken. With 1 digit it is 0.1, so each candidate is
    // taken.
    const Case cases[] = {
        {0, {0, 0, 1.5, 1.5, 1.5, 3, 3, 3, 4.5}},
        {1, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5}},
    };
    for (const Case& c : cases) {
        auto settings = Settings(1.0f);
        DynamicText::Lerper lerper(settings, c.digits, true);
        lerper.set_TargetValue(10.0);
        for (double expected : c.expected) {
            const double before = lerper.Current();
            const bool changed = lerper.Update(0.05f);
            // The result must match a real change of Current, since DynamicText renders on the
            // strength of it.
            EXPECT_EQ(changed, lerper.Current() != before);
            EXPECT_NEAR(lerper.Current(), expected, 1e-5) << c.digits;
        }
    }
}

TEST(DynamicTextLerperTest, WithoutSmoothingOrDurationTheTargetShowsAtOnce) {
    struct Case {
        bool smooth;
        float smoothTime;
    };
    // With a time of 0 or -1 the elapsed 0 already counts as the end, so Update cannot move the
    // number and set_TargetValue must jump.
    for (const Case& c : {Case{false, 0.5f}, Case{true, 0.0f}, Case{true, -1.0f}}) {
        DynamicText::Lerper lerper(Settings(c.smoothTime), 0, c.smooth);
        lerper.set_TargetValue(42.0);
        EXPECT_EQ(lerper.Current(), 42.0);
        EXPECT_FALSE(lerper.Update(0.1f));
    }
    DynamicText::Lerper smooth(Settings(0.5f), 0, true);
    smooth.set_TargetValue(42.0);
    // Setting the target leaves the shown number at its start; only time or CompleteLerp moves it.
    EXPECT_EQ(smooth.Current(), 0.0);
    smooth.CompleteLerp();
    EXPECT_EQ(smooth.Current(), 42.0);
    EXPECT_FALSE(smooth.Update(0.1f));
}

TEST_F(DynamicTextTest, ANewTargetCountsOnFromTheShownNumber) {
    settings->smoothTime = 1.0f;
    auto text = Make("v", {Number("v", 1, true)});
    text->SetBlockValue(0, Boxed::From(10), false);
    // Half of the 1 s has passed, so the count from 0 to 10 shows 5.
    for (int i = 0; i < 5; ++i) text->Update(0.1f);
    EXPECT_EQ(renders.back(), "5");
    text->SetBlockValue(0, Boxed::From(0), false);  // back down from 5
    // The new count starts at the shown 5 with a fresh clock: after 0.5 s it is at 5 + (0 - 5) *
    // 0.5 = 2.5.
    text->Update(0.5f);
    text->Update();
    EXPECT_EQ(renders.back(), "2.5");
    // Immediate ends the count at once, so a render without any elapsed time already shows 8.
    text->SetBlockValue(0, Boxed::From(8), true);
    text->Update();
    EXPECT_EQ(renders.back(), "8");
}

TEST_F(DynamicTextTest, AnotherFormatterShowsFromTheNextRender) {
    auto text = Make("Gold: g", {Number("g")});
    text->SetBlocksValues({Boxed::From(std::int64_t{1234567})});
    text->SetFormatter(std::make_shared<BigNumbersFormatter>());
    // Swapping the formatter does not render, so the last text is still the old one.
    EXPECT_EQ(renders.back(), "Gold: 1234567");
    text->Update();
    // Shown in thousands: 1234.567 rounds to 1,235.
    EXPECT_EQ(renders.back(), "Gold: 1,235K");
}

}  // namespace
