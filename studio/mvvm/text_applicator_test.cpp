/*
 * Drives a real label through a TextApplicator and checks the text it shows as model values
 * change, frames pass and the component is switched on and off. The main fixture builds an
 * inactive object; a test then sets the template and entries, activates the object, writes members
 * and reads the label. Plain values show right after a write, while smooth ones need engine
 * frames, which Run steps and records. The last fixture loads the same setup from prefab content
 * instead of building it in code.
 */
#include "studio/mvvm/text_applicator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "studio/mvvm/binding_test_support.h"
#include "studio/mvvm/data_model_binder.h"
#include "studio/mvvm/mvvm_extensions.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/text_applicator_manipulators.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using namespace Tarnwick::MVVM::Runtime::Members;
using Engine::Boxed;
using Engine::GameObject;
using Engine::Ref;

constexpr double kFrame = 0.0625;  // exact in binary: eight frames make the default 0.5 s

class TextApplicatorTest : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        level = Add<IntProperty>("level");
        ratio = Add<FloatProperty>("ratio");
        name = Add<StringProperty>("name");
        flag = Add<BoolProperty>("flag");
        gold = Add<LongProperty>("gold");
        go = GameObject::Create("label");
        // The object stays inactive until a test has called Arrange, because activation is when
        // the label's current text is taken as the template and the entries are matched to it.
        go->SetActive(false);
        label = go->AddComponent<Engine::Text>();
        text = go->AddComponent<TextApplicator>();
        text->set_Label(label);
    }
    // The template, then entries: (member, wildcard, smooth, digits).
    void Arrange(const std::string& designed, std::vector<TextApplicator::Entry> entries) {
        label->set_text(designed);
        text->TextParts() = std::move(entries);
    }
    static std::vector<std::string> Exceptions() {
        return Engine::Debug::CapturedMessages(Engine::LogType::Exception);
    }
    // A null member is accepted and gives an entry with no reference, which several tests use to
    // see how a placeholder behaves when nothing in the model feeds it.
    static TextApplicator::Entry E(const Ref<DataModelMember>& member, std::string wildcard,
                                   bool smooth = false, int digits = 0) {
        TextApplicator::Entry e;
        e.property.set_Reference(member);
        e.wildcard = std::move(wildcard);
        e.smooth = smooth;
        e.maxDigitsAfterPoint = digits;
        return e;
    }
    // The label after each frame until `seconds` have passed.
    std::vector<std::string> Run(double seconds) {
        std::vector<std::string> shown;
        // The small tolerance keeps a rounding error in the sum from adding a frame. Run(0.5)
        // steps at t = 0 up to 0.4375, which is eight frames, and Run(0.25) steps four.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            Engine::Step(kFrame);
            shown.push_back(label->text());
        }
        return shown;
    }

    Ref<IntProperty> level;
    Ref<FloatProperty> ratio;
    Ref<StringProperty> name;
    Ref<BoolProperty> flag;
    Ref<LongProperty> gold;
    Ref<GameObject> go;
    Ref<Engine::Text> label;
    Ref<TextApplicator> text;
};

TEST_F(TextApplicatorTest, FillsTheDesignedTemplateAndFollowsChanges) {
    level->set_Value(12);
    Arrange("Level 1", {E(level, "1")});
    go->SetActive(true);
    EXPECT_EQ(text->DefaultText(), "Level 1");
    EXPECT_EQ(label->text(), "Level 12");
    EXPECT_EQ(text->Text(), "Level 12");
    level->set_Value(13);
    EXPECT_EQ(label->text(), "Level 13");
}

// The order of the entry list decides which placeholder gets which value. In the swapped case the
// first placeholder, x, is filled by entry 0, the maximum, even though that entry names y, so the
// label reads "10 / 3".
TEST_F(TextApplicatorTest, PlaceholdersTakeEntriesInTemplateOrder) {
    struct Case {
        bool swapped;
        const char* expected;
    };
    for (const Case& c : {Case{false, "3 / 10"}, Case{true, "10 / 3"}}) {
        // Both passes add to the same model, so the second pass uses names of its own.
        auto current = Add<IntProperty>(c.swapped ? "current2" : "current");
        auto maximum = Add<IntProperty>(c.swapped ? "max2" : "max");
        current->set_Value(3);
        maximum->set_Value(10);
        auto obj = GameObject::Create("pair");
        obj->SetActive(false);
        auto l = obj->AddComponent<Engine::Text>();
        auto t = obj->AddComponent<TextApplicator>();
        t->set_Label(l);
        l->set_text("x / y");
        if (c.swapped)
            t->TextParts() = {E(maximum, "y"), E(current, "x")};
        else
            t->TextParts() = {E(current, "x"), E(maximum, "y")};
        obj->SetActive(true);
        EXPECT_EQ(l->text(), c.expected);
    }
}

TEST_F(TextApplicatorTest, ValueKindsShowAsText) {
    struct Case {
        std::function<void()> set;
        const char* expected;
    };
    ratio->set_Value(0.25f);
    Arrange("[n] [f] [r]", {E(name, "[n]"), E(flag, "[f]"), E(ratio, "[r]", false, 2)});
    go->SetActive(true);
    // The rows build on each other: each changes one member and the expected text keeps what
    // earlier rows left, such as True from the second row on. The digits setting is an upper
    // limit, so 3.14159 is cut to 3.14 while -0.5 gets no padding zero.
    const Case cases[] = {
        {[&] { name->set_Value(std::string("Ann")); }, "Ann False 0.25"},
        {[&] { flag->set_Value(true); }, "Ann True 0.25"},
        {[&] { name->set_Value(std::nullopt); }, " True 0.25"},  // none shows as nothing
        {[&] { name->set_Value(std::string("")); }, " True 0.25"},
        {[&] { ratio->set_Value(3.14159f); }, " True 3.14"},
        {[&] { ratio->set_Value(-0.5f); }, " True -0.5"},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(label->text(), c.expected);
    }
}

TEST_F(TextApplicatorTest, AnEmptyWildcardReplacesTheWholeText) {
    ratio->set_Value(1.5f);
    Arrange("Some designed text", {E(ratio, "", false, 1)});
    go->SetActive(true);
    EXPECT_EQ(label->text(), "1.5");
}

// Counting is linear over the default half second, and each displayed number is rounded to a whole
// step because the entry has 0 decimals.
TEST_F(TextApplicatorTest, SmoothNumbersCountUpInWholeStepsAndLandOnTheValue) {
    Arrange("Coins: c", {E(level, "c", true)});
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Coins: 0");
    level->set_Value(100);
    const auto shown = Run(0.5);
    // Each frame adds 100 / 8 = 12.5. Halves go to the even neighbour, so 12.5 shows as 12 but
    // 37.5 as 38, and 62.5 as 62 but 87.5 as 88. The eighth frame lands exactly on 100.
    EXPECT_EQ(shown, (std::vector<std::string>{"Coins: 12", "Coins: 25", "Coins: 38", "Coins: 50",
                                               "Coins: 62", "Coins: 75", "Coins: 88", "Coins: 100"}));
    level->set_Value(50);  // counts down from what it shows
    // Half of the counting time covers half of the way from 100 to 50, so the label is at 75.
    Run(0.25);
    EXPECT_EQ(label->text(), "Coins: 75");
}

TEST_F(TextApplicatorTest, GameTimeCountingStopsWithTheClock) {
    Arrange("c", {E(level, "c", true)});
    // With this off, counting uses scaled time. At time scale 0, a full second of frames, twice
    // the counting time, leaves the label at 0.
    text->GetLerpSettings().ignoreTimescale = false;
    go->SetActive(true);
    Engine::Time::set_timeScale(0.0f);
    level->set_Value(100);
    Run(1.0);
    EXPECT_EQ(label->text(), "0");
    Engine::Time::set_timeScale(1.0f);
    // The frozen frames used up none of the counting time, so the whole half second is still
    // needed to reach 100.
    Run(0.5);
    EXPECT_EQ(label->text(), "100");
}

TEST_F(TextApplicatorTest, StartFromZeroRecountsNumbersOnEveryEnable) {
    level->set_Value(40);
    name->set_Value(std::string("Bo"));
    Arrange("n: c", {E(name, "n"), E(level, "c", true)});
    // The name entry is not a number, so the manipulator leaves it alone and "Bo" is there from
    // the start, while the level goes back to 0.
    text->OnEnableManipulator() = TextApplicator::ManipulatorPicker(std::make_shared<TextStartFromZero>());
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Bo: 0");
    // Four of the eight frames pass, so 40 * 0.5 = 20 is shown; the next four finish the count.
    Run(0.25);
    EXPECT_EQ(label->text(), "Bo: 20");
    Run(0.25);
    EXPECT_EQ(label->text(), "Bo: 40");
    go->SetActive(false);
    // The count had already reached 40, so the 0 shown next can only come from the manipulator
    // running again on this second enable.
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Bo: 0");
}

TEST_F(TextApplicatorTest, ImmediateSetShowsSmoothNumbersAtOnce) {
    level->set_Value(40);
    Arrange("c", {E(level, "c", true)});
    text->OnEnableManipulator() = TextApplicator::ManipulatorPicker(std::make_shared<TextImmediateSet>());
    // No frame is stepped before the check, so a label of 40 proves that the smooth entry skipped
    // its count.
    go->SetActive(true);
    EXPECT_EQ(label->text(), "40");

    // An entry without a member fails the manipulator, logged at the enable.
    auto obj = GameObject::Create("broken");
    obj->SetActive(false);
    auto l = obj->AddComponent<Engine::Text>();
    auto t = obj->AddComponent<TextApplicator>();
    l->set_text("a b");
    t->set_Label(l);
    t->TextParts() = {E(level, "a"), E(Ref<DataModelMember>(), "b")};
    t->OnEnableManipulator() = TextApplicator::ManipulatorPicker(std::make_shared<TextImmediateSet>());
    // Drops what was captured earlier, so the single exception counted below belongs to this
    // object's enable.
    Engine::Debug::ClearCaptured();
    obj->SetActive(true);
    ASSERT_EQ(Exceptions().size(), 1u);
    EXPECT_EQ(Exceptions()[0],
              "NullReferenceException: Object reference not set to an instance of an object.");
    EXPECT_EQ(l->text(), "40 ");  // sent before the manipulator ran
}

TEST_F(TextApplicatorTest, FormattersAndTheDuplicateLabel) {
    gold->set_Value(1234567);
    auto copy = go->AddComponent<Engine::Text>();
    text->set_LabelDuplicate(copy);
    text->set_UseBigNumbersFormatter(true);
    Arrange("Gold: g", {E(gold, "g")});
    go->SetActive(true);
    // 1234567 is 1234.567 thousands, which rounds to 1,235 and takes the K suffix. The duplicate
    // label receives the same finished text as the main one.
    EXPECT_EQ(label->text(), "Gold: 1,235K");
    EXPECT_EQ(copy->text(), "Gold: 1,235K");
    // Setting a formatter does not redraw the label. The next value change does, and the new
    // formatter then applies even though the big-number switch was never turned off.
    text->set_Formatter(std::make_shared<NumbersFormatter>());
    EXPECT_EQ(label->text(), "Gold: 1,235K");  // shown from the next render
    gold->set_Value(7654321);
    EXPECT_EQ(label->text(), "Gold: 7654321");
    EXPECT_EQ(copy->text(), "Gold: 7654321");
}

TEST_F(TextApplicatorTest, DirectValuesAndTheirErrors) {
    Arrange("a-b", {E(Ref<DataModelMember>(), "a"), E(level, "b", true)});
    go->SetActive(true);
    EXPECT_EQ(label->text(), "-0");  // the empty entry keeps its block as it was
    // Without an index the value goes to entry 0, the one that has no member.
    text->SetValue(Boxed::From(std::string("x")));
    EXPECT_EQ(label->text(), "x-0");
    // Entry 1 is smooth, and no frame is stepped here, so the 9 appears only because the last
    // argument asks for it at once.
    text->SetValue(1, Boxed::From(9), true);
    EXPECT_EQ(label->text(), "x-9");
    // There are two entries, so 1 is the highest valid index. The next line uses a valid index but
    // gives a number entry text that does not parse; neither failure changes the label.
    EXPECT_THROW(text->SetValue(2, Boxed::From(1), true), Engine::KeyNotFoundException);
    EXPECT_THROW(text->SetValue(1, Boxed::From(std::string("many")), true), Engine::FormatException);
    EXPECT_EQ(label->text(), "x-9");
    EXPECT_EQ(text->GetEntriesMembers(), (std::vector<Ref<DataModelMember>>{Ref<DataModelMember>(), level}));
}

TEST_F(TextApplicatorTest, ATemplateErrorLeavesNoDynamicText) {
    // The wildcard # does not occur in "Level 1", so the template cannot be split into blocks and
    // no dynamic text is created. Later calls that need it fail with the NullReferenceException
    // checked at the end.
    Arrange("Level 1", {E(level, "#")});
    go->SetActive(true);
    // Creation fails, and so does the enable that follows it.
    EXPECT_EQ(Exceptions(),
              (std::vector<std::string>{
                  "Exception: Wildcart # not defined",
                  "NullReferenceException: Object reference not set to an instance of an object."}));
    EXPECT_EQ(label->text(), "Level 1");  // the designed text stays
    EXPECT_THROW(text->SetValue(Boxed::From(1)), Engine::NullReferenceException);
    EXPECT_THROW(text->SendValuesToDynamicText(), Engine::NullReferenceException);
}

TEST_F(TextApplicatorTest, ListensOnlyWhileEnabled) {
    Arrange("c", {E(level, "c")});
    go->SetActive(true);
    text->set_enabled(false);
    // The write made while disabled is not shown at the time. Enabling again picks up the current
    // 5 without another write, and the listener works again for the 6.
    level->set_Value(5);
    EXPECT_EQ(label->text(), "0");
    text->set_enabled(true);
    EXPECT_EQ(label->text(), "5");
    level->set_Value(6);
    EXPECT_EQ(label->text(), "6");
}

// With CloneDefinition set, the binder works on its own copy of the model, and the text's entry
// must be moved from the definition's member to the copy's.
TEST_F(TextApplicatorTest, ABoundTextFollowsItsBindersClone) {
    level->set_Value(3);
    Arrange("Level 1 of N", {E(level, "1"), E(Ref<DataModelMember>(), "N")});
    auto root = GameObject::Create("root");
    root->SetActive(false);
    auto binder = root->AddComponent<DataModelBinder>();
    binder->set_ModelDefinition(model);
    binder->set_CloneDefinition(true);
    go->transform()->SetParent(root->transform());
    // The parent is still inactive, so this only marks the label as active; it comes alive
    // together with the binder when the root is activated.
    go->SetActive(true);
    root->SetActive(true);
    Engine::Step(kFrame);

    Ref<IntProperty> cloned;
    ASSERT_TRUE(MVVMExtensions::TryGetMember(*binder->CurrentModel(), "level", cloned));
    ASSERT_NE(cloned, level);
    std::vector<Ref<DataModelMember>> used;
    FunctionSink sink([&](DataModel::IMemberReference* r) { used.push_back(r->Get()); });
    text->GetUsedMembers(sink);
    EXPECT_EQ(used, (std::vector<Ref<DataModelMember>>{cloned}));  // entries without a member are left out

    // This writes to the definition's member, which the text no longer listens to. The label keeps
    // the 3 that the clone took over, and only the write to the clone changes it.
    level->set_Value(8);
    EXPECT_EQ(label->text(), "Level 3 of ");
    cloned->set_Value(9);
    EXPECT_EQ(label->text(), "Level 9 of ");
}

TEST_F(TextApplicatorTest, OnlyFloatIntDoubleAndLongEntriesArePrintedAsNumbers) {
    auto real = Add<DoubleProperty>("d");
    auto point = Add<Vector3Property>("v");
    real->set_Value(2.46);
    ratio->set_Value(2.46f);
    level->set_Value(7);
    gold->set_Value(-8);
    name->set_Value(std::string("2.46"));
    point->set_Value(Engine::Vector3(1, 2, 3));
    // One decimal: numbers are rounded, text is shown as it is.
    Arrange("a|b|c|d|e|f|g",
            {E(real, "a", false, 1), E(ratio, "b", false, 1), E(level, "c", false, 1), E(gold, "d", false, 1),
             E(name, "e", false, 1), E(flag, "f", false, 1), E(point, "g", false, 1)});
    go->SetActive(true);
    // The double and the float 2.46 both round to 2.5, and whole numbers gain no decimals. The
    // string "2.46" looks like a number but keeps both digits because its member is not a numeric
    // one.
    EXPECT_EQ(label->text(), "2.5|2.5|7|-8|2.46|False|" + Engine::Vector3(1, 2, 3).ToString());
}

// Uses the content fixture, so the applicator's fields are filled by the prefab loader under their
// serialized names rather than through setters.
class TextApplicatorContent : public BindingTest::ContentFixture {};

TEST_F(TextApplicatorContent, LoadsEntriesSettingsAndManipulatorFromAPrefab) {
    WriteModel("Wallet", "wallet-guid",
               {{"Coins", "Tarnwick.MVVM.Runtime.Members.IntProperty", "coins-guid", R"("_value": 25000)"}});
    // The entry is smooth and the smoothing time is 3, so without the immediate set the label
    // would not show the full value right after Instantiate. 25000 is 25 thousands, hence "25K".
    Write("prefabs/Label.prefab.json", R"({"components": [
        {"$type": "Engine.UI.Text", "id": 2, "m_text": "Coins: {c}"},
        {"$type": "Tarnwick.MVVM.Runtime.TextApplicator",
         "_text": {"ref": 2},
         "_textParts": [{"property": {"_property": {"asset": "models/Wallet/Coins"}}, "wildcard": "{c}",
                         "smooth": true, "maxDigitsAfterPoint": 0}],
         "_useBigNumbersFormatter": true,
         "_onEnableManipulator": {"_reference": {"$type": "Tarnwick.MVVM.Runtime.TextImmediateSet"}},
         "_lerpSettings": {"smoothTime": 3}}]})");
    Ref<GameObject> prefab = LoadPrefab("prefabs/Label");
    ASSERT_TRUE(prefab);
    EXPECT_TRUE(Errors().empty());
    Ref<GameObject> shown = Engine::RefCast<GameObject>(Engine::Instantiate(prefab.GetObject()));
    Ref<TextApplicator> text = shown->GetComponent<TextApplicator>();
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->GetLerpSettings().smoothTime, 3.0f);
    EXPECT_EQ(text->Text(), "Coins: 25K");  // the immediate set skips the count
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
