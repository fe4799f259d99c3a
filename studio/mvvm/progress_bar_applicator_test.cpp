/*
 * Runs the progress bar against float properties on a stepped clock and reads the results from
 * real slider and image components. The fixture builds the bar inactive, so a test can choose
 * limits, mode and settings before activation creates the lerper and draws for the first time.
 * Later tests place the bar under a binder, which may swap its references for those of a model
 * clone, and load it from prefab JSON.
 */
#include "studio/mvvm/progress_bar_applicator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/instantiate.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "studio/mvvm/binding_test_support.h"
#include "studio/mvvm/data_model_binder.h"
#include "studio/mvvm/mvvm_extensions.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/progress_bar_manipulators.h"
#include "studio/mvvm/property_members.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Members::FloatProperty;

constexpr double kFrame = 0.125;  // exact in binary: four frames make the default 0.5 s

class ProgressBarTest : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        value = Add<FloatProperty>("value");
        max = Add<FloatProperty>("max");
        go = GameObject::Create("bar");
        go->SetActive(false);
        slider = go->AddComponent<Engine::Slider>();
        image = go->AddComponent<Engine::Image>();
        bar = go->AddComponent<ProgressBarApplicator>();
        bar->set_Slider(slider);
        bar->set_Image(image);
        // The image serves as both fill target and tinted graphic, so one component shows both
        // results.
        bar->set_TargetGraphic(image);
        bar->ValueReference().set_Reference(value);
    }
    // Frames of the virtual clock until `seconds` have passed.
    static void Run(double seconds) {
        // The small tolerance keeps rounding in t from adding a frame: 0.25 seconds takes exactly
        // two steps of 0.125.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }

    Ref<FloatProperty> value, max;
    Ref<GameObject> go;
    Ref<Engine::Slider> slider;
    Ref<Engine::Image> image;
    Ref<ProgressBarApplicator> bar;
};

TEST_F(ProgressBarTest, TargetProgressPlacesTheValueBetweenTheLimits) {
    struct Case {
        float min, max, value, expected;
    };
    // With limits 10 and 0, value 0 gives -10 / -10 = 1. Equal limits give 0 even when the value
    // matches them.
    const Case cases[] = {
        {0, 100, 25, 0.25f}, {0, 100, 150, 1.0f}, {0, 100, -5, 0.0f}, {10, 0, 5, 0.5f},
        {10, 0, 0, 1.0f},    {3, 3, 7, 0.0f},     {3, 3, 3, 0.0f},    {-1, 1, 0, 0.5f},
    };
    // The bar is never activated here, since the target is computed from the references alone and
    // needs no lerper.
    for (const Case& c : cases) {
        bar->MinValue().set_Value(c.min);
        bar->MaxValue().set_Value(c.max);
        value->set_Value(c.value);
        EXPECT_FLOAT_EQ(bar->TargetProgress(), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(ProgressBarTest, EmptyReferencesAndAnUncreatedBarFail) {
    EXPECT_THROW(bar->SetProgress(0.5f, true), Engine::NullReferenceException);  // never enabled in play
    EXPECT_THROW(bar->UpdateProgress(), Engine::NullReferenceException);
    bar->ValueReference().set_Reference(Ref<DataModelMember>());
    EXPECT_THROW(bar->TargetProgress(), Engine::NullReferenceException);
    // The value is put back so that the next throw can come only from the maximum.
    bar->ValueReference().set_Reference(value);
    bar->MaxValue() = ValueProvider<float>();  // property mode without a member
    EXPECT_THROW(bar->TargetProgress(), Engine::NullReferenceException);
}

TEST_F(ProgressBarTest, EnablingShowsTheValueAtOnceAndChangesAnimateInRealTime) {
    value->set_Value(0.25f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 1.0f);

    // The default settings ignore the time scale, so stopping game time must not stop the bar.
    Engine::Time::set_timeScale(0.0f);  // real time still runs
    value->set_Value(0.75f);
    // A new value moves only the target; the slider keeps its old reading until a frame passes.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // Two frames cover half of the 0.5 s, which puts the bar midway between 0.25 and 0.75.
    Run(0.25);
    EXPECT_FLOAT_EQ(bar->LerpedProgress(), 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    value->set_Value(0.0f);  // a second change starts from where the bar is
    // The new run goes from 0.5 to 0 with a full half second of its own, so its midpoint is 0.25.
    Run(0.25);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Run(0.25);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // Time beyond the end of the run must leave the bar at its target.
    Run(0.5);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(ProgressBarTest, GameTimeSettingsFollowTheTimeScale) {
    bar->GetLerpSettings().ignoreTimescale = false;
    go->SetActive(true);
    Engine::Time::set_timeScale(0.5f);
    value->set_Value(1.0f);
    Run(0.5);  // a quarter second of game time
    // Four frames of 0.125 at scale 0.5 add up to 0.25 s, half of the smoothing time, so the bar
    // is halfway from 0 to 1.
    EXPECT_FLOAT_EQ(bar->LerpedProgress(), 0.5f);
    Engine::Time::set_timeScale(0.0f);
    // Frames still pass but game time adds nothing, so the bar holds its place.
    Run(1.0);
    EXPECT_FLOAT_EQ(bar->LerpedProgress(), 0.5f);
}

TEST_F(ProgressBarTest, SmoothingFollowsTheCurveClampedAndZeroTimeJumps) {
    // This curve climbs from 0 to 2 and reaches 1 at half the time, so the bar arrives at 0.6
    // after 0.25 s and must not overshoot afterwards.
    bar->GetLerpSettings().smoothEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    go->SetActive(true);
    value->set_Value(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Run(0.125);  // a quarter of the time, the curve at 0.5
    // Curve value 0.5 times the distance 0.6 gives 0.3.
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    Run(0.125);  // the curve at 1
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    Run(0.125);  // the curve beyond 1 is taken as 1
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);

    // Without any smoothing time the change is drawn inside set_Value, before a frame is stepped.
    // A negative time behaves the same way.
    bar->GetLerpSettings().smoothTime = 0.0f;
    value->set_Value(0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    bar->GetLerpSettings().smoothTime = -1.0f;
    value->set_Value(0.9f);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
}

TEST_F(ProgressBarTest, SetProgressClampsAndDrawsImagesAndTints) {
    bar->set_Mode(ProgressBarApplicator::Mode::ImageFill);
    bar->set_LerpColor(true);
    go->SetActive(true);
    struct Case {
        float progress, fill;
        Color color;
    };
    // Fill and tint both use the clamped progress: -3 draws as an empty red bar and 7 as a full
    // green one. At 0.1, halfway to the green key at 0.2, red and green are both 0.5.
    const Case cases[] = {
        {0.0f, 0.0f, Color(1, 0, 0, 1)},  {0.1f, 0.1f, Color(0.5f, 0.5f, 0, 1)},
        {0.2f, 0.2f, Color(0, 1, 0, 1)},  {0.9f, 0.9f, Color(0, 1, 0, 1)},
        {-3.0f, 0.0f, Color(1, 0, 0, 1)}, {7.0f, 1.0f, Color(0, 1, 0, 1)},
    };
    // The value property is left alone in this loop, so no retarget competes with the progress set
    // by hand.
    for (const Case& c : cases) {
        bar->SetProgress(c.progress, true);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.progress;
        const Color tint = image->color();
        EXPECT_NEAR(tint.r, c.color.r, 1e-5) << c.progress;
        EXPECT_NEAR(tint.g, c.color.g, 1e-5) << c.progress;
        EXPECT_NEAR(tint.b, c.color.b, 1e-5) << c.progress;
    }
    bar->SetProgress(1.0f, false);  // animated from 1: stays
    bar->SetProgress(0.0f, false);
    // Half of the run from 1 to 0 leaves the fill at 0.5.
    Run(0.25);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);

    // The setter takes any number; the mode is checked only when the bar is drawn.
    bar->set_Mode(static_cast<ProgressBarApplicator::Mode>(7));
    EXPECT_THROW(bar->UpdateProgress(), Engine::ArgumentOutOfRangeException);
}

TEST_F(ProgressBarTest, ManipulatorsRunOnEveryEnable) {
    value->set_Value(0.8f);
    bar->OnEnableManipulator() =
        ProgressBarApplicator::ManipulatorPicker(std::make_shared<ProgressStartFromZero>());
    // Enabling first jumps to 0.8, then the manipulator sets 0 and aims at 0.8 again, so the
    // slider reads 0 until frames pass.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    Run(0.25);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);

    go->SetActive(false);
    go->SetActive(true);  // empties and fills again
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    // This manipulator jumps to the target, so 0.8 shows right after enabling, with no frame
    // stepped.
    bar->OnEnableManipulator() =
        ProgressBarApplicator::ManipulatorPicker(std::make_shared<ProgressImmediateSet>());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
}

TEST_F(ProgressBarTest, ListensToPropertyLimitsOnlyWhileEnabled) {
    max->set_Value(10.0f);
    bar->MaxValue() = ValueProvider<float>(std::make_shared<Property<float>>(Ref<DataModelMember>(max)));
    // With no smoothing time each change draws at once, so listening can be checked without
    // stepping frames.
    bar->GetLerpSettings().smoothTime = 0.0f;
    value->set_Value(5.0f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The value stays at 5, so 5 of 20 gives 0.25: a change of limit alone must retarget the bar.
    max->set_Value(20.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    value->set_Value(10.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);

    // Only the component is switched off; its game object stays active.
    bar->set_enabled(false);
    value->set_Value(20.0f);
    max->set_Value(40.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    bar->set_enabled(true);  // catches up at once
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // 40 of 40 gives 1, which shows that the value is listened to again after enabling.
    value->set_Value(40.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(ProgressBarTest, ABoundBarFollowsItsBindersCloneOnly) {
    value->set_Value(0.5f);
    auto root = GameObject::Create("root");
    root->SetActive(false);
    auto binder = root->AddComponent<DataModelBinder>();
    binder->set_ModelDefinition(model);
    // With cloning on, the binder works on a copy of the model and must move the bar's reference
    // to the copy's member.
    binder->set_CloneDefinition(true);
    go->transform()->SetParent(root->transform());
    go->SetActive(true);
    root->SetActive(true);
    // The binder has not started yet, so the bar still shows the definition's value.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Engine::Step(kFrame);  // the binder starts and binds its clone

    Ref<DataModel> clone = binder->CurrentModel();
    ASSERT_TRUE(clone);
    ASSERT_NE(clone, model);
    EXPECT_EQ(bar->Binder(), binder);
    Ref<FloatProperty> cloned;
    // The fixture holds only the definition's members, so the clone's counterpart is looked up by
    // name.
    ASSERT_TRUE(MVVMExtensions::TryGetMember(*clone, "value", cloned));
    EXPECT_EQ(bar->ValueReference().Reference(), Ref<DataModelMember>(cloned));

    value->set_Value(0.0f);  // the definition no longer moves the bar
    // A full smoothing time passes, so an animation started by mistake would have reached 0 by
    // now.
    Run(0.5);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    cloned->set_Value(1.0f);
    // Half of the run from 0.5 to 1 is 0.75.
    Run(0.25);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Run(0.25);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(ProgressBarTest, TheBinderIsLookedUpAgainWhenTheParentChanges) {
    // The bar starts without a parent, so there is neither a binder nor a model to find.
    go->SetActive(true);
    EXPECT_FALSE(bar->HasBinder());
    EXPECT_FALSE(bar->CurrentDataModel());
    auto root = GameObject::Create("root");
    auto binder = root->AddComponent<DataModelBinder>();
    binder->set_ModelDefinition(model);
    go->transform()->SetParent(root->transform());
    // The binder is found right after the move; the frame below is needed only for it to start and
    // offer its model.
    EXPECT_EQ(bar->Binder(), binder);
    Engine::Step(kFrame);  // the binder starts with its definition
    EXPECT_EQ(bar->CurrentDataModel(), model);
    // Leaving the parent must also drop the binder found earlier, not only replace it when another
    // is found.
    go->transform()->SetParent(nullptr);
    EXPECT_FALSE(bar->HasBinder());
}

TEST_F(ProgressBarTest, UsedMembersListTheValueAndPropertyModeLimitsWithMembers) {
    std::vector<Ref<DataModelMember>> listed;
    // Records the member behind each reference in the order reported, so the comparisons below
    // check order as well as content.
    FunctionSink sink([&](DataModel::IMemberReference* r) { listed.push_back(r->Get()); });
    // Both limits still hold their default fixed values, so only the value is listed.
    bar->GetUsedMembers(sink);
    EXPECT_EQ(listed, (std::vector<Ref<DataModelMember>>{value}));

    listed.clear();
    bar->MinValue() = ValueProvider<float>();  // property mode, no member: left out
    bar->MaxValue() = ValueProvider<float>(std::make_shared<Property<float>>(Ref<DataModelMember>(max)));
    // The value is emptied too, which leaves the maximum as the single entry.
    bar->ValueReference().set_Reference(Ref<DataModelMember>());
    bar->GetUsedMembers(sink);
    EXPECT_EQ(listed, (std::vector<Ref<DataModelMember>>{max}));
}

class ProgressBarContent : public BindingTest::ContentFixture {};

TEST_F(ProgressBarContent, LoadsFromAPrefabWithItsSettingsAndManipulator) {
    // Health 30 of MaxHealth 40 gives the 0.75 expected below.
    WriteModel("Hero", "hero-guid",
               {{"Health", "Tarnwick.MVVM.Runtime.Members.FloatProperty", "health-guid", R"("_value": 30)"},
                {"MaxHealth", "Tarnwick.MVVM.Runtime.Members.FloatProperty", "max-guid", R"("_value": 40)"}});
    // The slider's id lets the bar's _slider refer to it within the prefab. _minValue is left out
    // and keeps its default of 0, while _maxValue must name Property mode because its default is a
    // fixed 1.
    Write("prefabs/Bar.prefab.json", R"({"components": [
        {"$type": "Engine.UI.Slider", "id": 2},
        {"$type": "Tarnwick.MVVM.Runtime.ProgressBarApplicator",
         "_slider": {"ref": 2},
         "_value": {"_property": {"asset": "models/Hero/Health"}},
         "_maxValue": {"_mode": "Property", "_property": {"_property": {"asset": "models/Hero/MaxHealth"}}},
         "_onEnableManipulator": {"_reference": {"$type": "Tarnwick.MVVM.Runtime.ProgressStartFromZero"}},
         "_lerpSettings": {"smoothTime": 2, "ignoreTimescale": false}}]})");
    Ref<GameObject> prefab = LoadPrefab("prefabs/Bar");
    ASSERT_TRUE(prefab);
    Ref<ProgressBarApplicator> bar = prefab->GetComponent<ProgressBarApplicator>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FLOAT_EQ(bar->TargetProgress(), 0.75f);
    EXPECT_FLOAT_EQ(bar->GetLerpSettings().smoothTime, 2.0f);
    EXPECT_FALSE(bar->GetLerpSettings().ignoreTimescale);
    EXPECT_TRUE(bar->OnEnableManipulator().Value());

    // The settings field is a shared pointer, so copying the pointer itself would tie both bars
    // together. The described accessors pass the settings by value instead.
    Ref<ProgressBarApplicator> copy = Engine::Instantiate(bar);
    copy->GetLerpSettings().smoothTime = 1.0f;  // each copy has its own settings
    EXPECT_FLOAT_EQ(bar->GetLerpSettings().smoothTime, 2.0f);
    EXPECT_FLOAT_EQ(copy->TargetProgress(), 0.75f);
}

}  // namespace
