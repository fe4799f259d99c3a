/*
 * Tests the theme index arithmetic on its own, then drives a real processor, two themes and one
 * anchor object through loads and settings changes. The fixture's bound values act as the game's
 * models: tests write the level number or settings string and read back icons, progress and placed
 * instances. The processor applies a theme as soon as it is enabled, so the first checks need no
 * load call.
 */
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/integrations/remote_params.h"
#include "game/level-themes/level_theme.h"
#include "game/level-themes/level_theme_processor.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::ConfigAsset;
using ::Engine::GameObject;
using ::Engine::Ref;

TEST(LevelThemeProcessor, TheThemeAdvancesEveryChangeAfterLevelsAndWrapsAroundItsGroup) {
    struct Case {
        int level, changeAfter, themes, index;
    };
    // Level 6, every 3, gives trunc(5/3) = 1, still the second theme. Level 0, every 2, gives
    // trunc(-0.5) = 0, so it stays on the first theme, whereas every 1 gives -1 and wraps to the
    // last.
    for (const Case c :
         {Case{1, 3, 2, 0}, Case{3, 3, 2, 0}, Case{4, 3, 2, 1}, Case{6, 3, 2, 1}, Case{7, 3, 2, 0},
          Case{9, 0, 2, 0}, Case{0, 1, 3, 2}, Case{0, 2, 3, 0}, Case{5, 1, 1, 0}}) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << ", every " << c.changeAfter << ", of " << c.themes);
        EXPECT_EQ(LevelThemeProcessor::ThemeIndex(c.level, c.changeAfter, c.themes), c.index);
    }
}

// Themes A and B share one anchor kind but have their own template, icon and skins, so a single
// anchor object shows which of them is applied.
class LevelThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        ::Engine::Debug::ClearCaptured();
        anchor = ConfigAsset::CreateInstance<ThemeAnchor>();
        for (const char* name : {"A", "B"}) {
            auto templ = GameObject::Create(std::string("decor ") + name);
            // Inactive on purpose: an active instance then proves that placing it switched it on.
            templ->SetActive(false);
            auto icon = ConfigAsset::CreateInstance<::Engine::Sprite>();
            auto skins =
                ConfigAsset::CreateInstance<ThemeAnchor>();  // any asset stands for a skins container
            auto theme = ConfigAsset::CreateInstance<LevelTheme>();
            // The "alt" picker has no container, so a null result tells a real match from the
            // fallback to "default".
            theme->set_Contents(icon, {}, {LevelTheme::AnchorData{anchor, {templ}}},
                                {LevelTheme::SkinContainerPicker{"default", skins},
                                 LevelTheme::SkinContainerPicker{"alt", {}}});
            themes.push_back(theme);
            templates.push_back(templ);
            icons.push_back(icon);
            skinSets.push_back(skins);
        }
        auto anchorObject = GameObject::Create("anchor");
        // Kept inactive until the placeholder and the anchor kind are in place, because Awake
        // hides the children and registers under that kind.
        anchorObject->SetActive(false);
        GameObject::Create("placeholder", anchorObject->transform().Get());
        anchorObject->AddComponent<ThemeAnchorObject>()->set_Anchor(anchor);
        anchorObject->SetActive(true);
        anchorObj = anchorObject->GetComponent<ThemeAnchorObject>();
    }

    // Backs the provider with a property asset, so copies share one value: what a test writes
    // reaches the processor's copy, and changes to the settings string raise its event.
    template <class M, class T>
    static ::Tarnwick::MVVM::Runtime::ValueProvider<T> Model(T value) {
        auto member = ConfigAsset::CreateInstance<M>();
        ::Tarnwick::MVVM::Runtime::ValueProvider<T> p(
            std::make_shared<::Tarnwick::MVVM::Runtime::Property<T>>(member));
        p.set_Value(value);
        return p;
    }

    Ref<LevelThemeProcessor> MakeProcessor(const std::string& params) {
        auto object = GameObject::Create("themes");
        // OnEnable reads the settings and applies a theme at once, so models and themes must be
        // set before activation.
        object->SetActive(false);
        auto p = object->AddComponent<LevelThemeProcessor>();
        p->set_Models(level,
                      raw = Model<::Tarnwick::MVVM::Runtime::Members::StringProperty>(
                          std::optional<std::string>(params)),
                      points, progress, current, next);
        // "other" comes first and holds only B, so a fallback to the first group looks different
        // from a match on "main".
        p->set_Themes({{"other", {themes[1]}}, {"main", {themes[0], themes[1]}}});
        object->SetActive(true);
        return p;
    }

    using Sprite = Ref<::Engine::Sprite>;
    template <class T>
    using Value = ::Tarnwick::MVVM::Runtime::ValueProvider<T>;
    Ref<ThemeAnchor> anchor;
    Ref<ThemeAnchorObject> anchorObj;
    std::vector<Ref<LevelTheme>> themes;
    std::vector<Ref<GameObject>> templates;
    std::vector<Sprite> icons;
    std::vector<Ref<ThemeAnchor>> skinSets;
    Value<int> level = Model<::Tarnwick::MVVM::Runtime::Members::IntProperty>(1);
    Value<std::optional<std::string>> raw;
    Value<int> points = Model<::Tarnwick::MVVM::Runtime::Members::IntProperty>(0);
    Value<int> progress = Model<::Tarnwick::MVVM::Runtime::Members::IntProperty>(0);
    Value<Sprite> current{Sprite()}, next{Sprite()};
};

TEST_F(LevelThemeTest, EachLoadPlacesTheLevelsThemeAtItsAnchorsAndReusesEarlierInstances) {
    EXPECT_FALSE(anchorObj->transform()->GetChild(0)->gameObject()->activeSelf());  // its placeholder is off
    // Two levels per theme, group "main", skins "alt". Level 1 gives index 0, theme A.
    auto processor = MakeProcessor("2;main;alt");
    Ref<GameObject> a = anchorObj->InstanceOf(templates[0]);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), anchorObj->transform());
    EXPECT_EQ(current.Value(), icons[0]);
    EXPECT_EQ(next.Value(), icons[1]);
    EXPECT_EQ(points.Value(), 2);
    EXPECT_EQ(LevelTheme::LastAppliedSkins(), Ref<::Engine::ConfigAsset>());  // the "alt" picker's none

    // trunc(2/2) = 1 selects B, the last of the group, so the next icon wraps to A. Progress is
    // the level number minus one.
    level.set_Value(3);
    processor->OnAfterLevelLoad();
    Ref<GameObject> b = anchorObj->InstanceOf(templates[1]);
    ASSERT_TRUE(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(current.Value(), icons[1]);
    EXPECT_EQ(next.Value(), icons[0]);
    EXPECT_EQ(progress.Value(), 2);

    // trunc(4/2) = 2 wraps to 0, which brings theme A back.
    level.set_Value(5);
    processor->OnAfterLevelLoad();
    EXPECT_EQ(anchorObj->InstanceOf(templates[0]), a);  // the same instance, switched back on
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(LevelThemeTest, RemoteChangesWaitForTheNextLoadOnceTheLevelStartedAndBadStringsKeepTheDefaults) {
    auto processor = MakeProcessor("1;nothing;nope");  // unknown groups: the first of each
    EXPECT_EQ(current.Value(), icons[1]);              // group "other" holds theme B only
    EXPECT_EQ(LevelTheme::LastAppliedSkins(), Ref<::Engine::ConfigAsset>(skinSets[1]));

    // From here a new string is parsed at once, but the theme on screen must not change.
    processor->OnLevelStarted();
    raw.set_Value(std::string("1;main;default"));
    EXPECT_EQ(processor->Params().Group(), "main");
    EXPECT_EQ(current.Value(), icons[1]);  // locked during play
    // The level number is still 1, so the switch to A comes from the new group alone.
    processor->OnAfterLevelLoad();
    EXPECT_EQ(current.Value(), icons[0]);

    // No level has started since the last load, so this applies immediately. No container is
    // called "default", so the first one, "other", is used and B returns.
    raw.set_Value(std::string("three;main"));  // malformed: logged, defaults in use, no exception
    EXPECT_EQ(processor->Params().ChangeAfter(), 0);
    EXPECT_EQ(processor->Params().Group(), "default");
    EXPECT_EQ(current.Value(), icons[1]);
    // Searches all captured errors for the label, so other errors logged along the way do not
    // matter.
    bool logged = false;
    for (const auto& m : ::Engine::Debug::CapturedMessages(::Engine::LogType::Error))
        logged = logged || m.find(Integrations::RemoteParams::ErrorLabel) != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
