/*
 * Checks the selector against a real GameEvents model and an in-memory string property, watching
 * whether one shared visual object is active. Make writes the string and enables a fully
 * configured selector; the tests then change the string, start the level or toggle the component
 * and look at the visual again.
 */
#include "game/enemies/level_object_ab_selector.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
namespace MVVM = ::Tarnwick::MVVM::Runtime;

// Without a loaded world graph the current level number is 0.
class LevelObjectAbSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        MVVM::MVVMTypes::Register();
        const char* source = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(source ? source : ".") + "/content");
        events = MVVM::GameEventsInterface(
            ::Engine::RefCast<MVVM::DataModel>(::Engine::AssetDatabase::Load("models/GameEvents")));
        raw = ::Engine::ConfigAsset::CreateInstance<MVVM::Members::StringProperty>();
        visual = GameObject::Create("Extra");
    }
    // Drops the captured log entries, so an error logged on purpose does not carry over to the
    // next test.
    void TearDown() override {
        ::Engine::Debug::ClearCaptured();
        ::Engine::Statics::ResetAll();
    }

    Ref<LevelObjectAbSelector> Make(const std::string& params, bool special) {
        raw->set_Value(params);
        auto object = GameObject::Create("Selector");
        // Inactive during setup, so OnEnable finds the events, the string and the visual already
        // in place.
        object->SetActive(false);
        auto selector = object->AddComponent<LevelObjectAbSelector>();
        selector->set_GameEvents(events);
        selector->set_RawParams(LevelObjectAbSelector::RawParams(raw));
        selector->set_IsSpecialGroup(special);
        selector->set_VisualPoint(visual);
        object->SetActive(true);
        return selector;
    }

    MVVM::GameEventsInterface events;
    Ref<MVVM::Members::StringProperty> raw;
    Ref<GameObject> visual;
};

TEST_F(LevelObjectAbSelectorTest, TheParametersAndTheSpecialGroupDecideWhetherTheObjectShows) {
    struct Case {
        const char* params;
        bool special, shown;
    };
    // At level 0 a start level of 0 shows the object, while 1 is not reached yet and -1 hides it.
    // The third part matters only together with the special group.
    for (const Case c :
         {Case{"0;-1;false", false, true}, Case{"0;0;false", false, true}, Case{"1;-1;false", false, false},
          Case{"-1;-1;false", false, false}, Case{"0;-1;true", true, false}, Case{"0;-1;true", false, true},
          Case{"0;-1;false", true, true}}) {
        // Begins from the opposite state, so the expected one has to come from evaluating the
        // string.
        visual->SetActive(!c.shown);
        Make(c.params, c.special);
        EXPECT_EQ(visual->activeSelf(), c.shown) << c.params << (c.special ? " special" : "");
    }
}

TEST_F(LevelObjectAbSelectorTest, ChangesAreFollowedUntilTheLevelStartsAndReadAgainWhenReEnabled) {
    auto selector = Make("0;-1;false", false);
    raw->set_Value(std::string("-1;-1;false"));
    EXPECT_FALSE(visual->activeSelf());
    raw->set_Value(std::string("0;-1;false"));
    EXPECT_TRUE(visual->activeSelf());

    events.InvokeLevelStart();
    // The string subscription ended with the level start, so this value is stored in raw but not
    // acted on yet.
    raw->set_Value(std::string("-1;-1;false"));
    EXPECT_TRUE(visual->activeSelf()) << "fixed for this level";
    // OnEnable evaluates the stored string directly and so picks up the -1 written above.
    selector->set_enabled(false);
    selector->set_enabled(true);
    EXPECT_FALSE(visual->activeSelf());
}

TEST_F(LevelObjectAbSelectorTest, AMalformedStringIsLoggedAndLeavesTheObjectAsItWas) {
    auto selector = Make("-1;-1;false", false);
    ::Engine::Debug::ClearCaptured();
    // The step is not a number and there is a fourth part, so parsing fails before the visual is
    // touched.
    raw->set_Value(std::string("3;x;false;7"));
    EXPECT_FALSE(visual->activeSelf());
    bool logged = false;
    for (const auto& entry : ::Engine::Debug::Captured())
        logged = logged || entry.message.find("[ABParams parsing error]") != std::string::npos;
    EXPECT_TRUE(logged);
    // A failed parse keeps the subscription, so the next well-formed string takes effect.
    raw->set_Value(std::string("0;-1;false"));
    EXPECT_TRUE(visual->activeSelf());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
