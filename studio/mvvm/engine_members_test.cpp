// Members whose values are engine data (sprites, cameras, curves): read from content, compared,
// never saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/curve_types.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "studio/mvvm/binding_test_support.h"
#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/property_members.h"

namespace BindingTest {
namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Ref;
using namespace Tarnwick::MVVM::Runtime;
using namespace Tarnwick::MVVM::Runtime::Members;

// Gives each test a model "Look" with a sprite, a camera, a curve and a sprite list, all read from
// content files written in SetUp.
class EngineMembers : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Comes before any loading, because the files below name Engine.Sprite and Engine.Camera
        // as their types.
        Engine::RegisterRenderTypes();
        Write("sprites/Coin.asset.json", R"({"$type": "Engine.Sprite"})");
        Write("sprites/Gem.asset.json", R"({"$type": "Engine.Sprite"})");
        // The component's id "cam" is what the View member names as "sub" to reach the camera
        // inside the prefab.
        Write("prefabs/Cam.prefab.json",
              R"({"name": "Cam", "components": [{"$type": "Engine.Camera", "id": "cam"}]})");
        WriteModel(
            "Look", "look-guid",
            {{"Icon", "Tarnwick.MVVM.Runtime.Members.SpriteProperty", "icon-guid",
              R"("_saveState": true, "_value": {"asset": "sprites/Coin"})"},
             {"View", "Tarnwick.MVVM.Runtime.Members.CameraProperty", "view-guid",
              R"("_value": {"asset": "prefabs/Cam", "sub": "cam"})"},
             {"Fade", "Tarnwick.MVVM.Runtime.Members.AnimationCurveProperty", "fade-guid",
              R"("_saveState": true, "_value": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
                        "_defaultValue": {"keys": [[0, 1, 0, 0]]})"},
             {"Icons", "Tarnwick.MVVM.Runtime.SpriteCollectionProperty", "icons-guid",
              R"("_saveState": true, "_value": [{"asset": "sprites/Coin"}, {"asset": "sprites/Gem"}])"}});
    }
};

TEST_F(EngineMembers, ValuesReadFromContentAndNeverSave) {
    Ref<DataModel> model = LoadModel("Look");
    ASSERT_TRUE(model);
    auto icon = LoadMember<SpriteProperty>("Look", "Icon");
    auto view = LoadMember<CameraProperty>("Look", "View");
    auto fade = LoadMember<AnimationCurveProperty>("Look", "Fade");
    auto icons = LoadMember<SpriteCollectionProperty>("Look", "Icons");
    ASSERT_TRUE(icon && view && fade && icons);
    // Loaded again by path for comparison: sprites are equal only by identity, so the property
    // must hold the very same object.
    const auto coin = Engine::RefCast<Engine::Sprite>(Engine::AssetDatabase::Load("sprites/Coin"));
    const auto gem = Engine::RefCast<Engine::Sprite>(Engine::AssetDatabase::Load("sprites/Gem"));
    EXPECT_EQ(icon->Value(), coin);
    ASSERT_TRUE(view->Value());
    // The reference leads to the component, and from there back to the prefab's own object.
    EXPECT_EQ(view->Value()->gameObject()->name(), "Cam");
    EXPECT_FLOAT_EQ(fade->Value().Evaluate(1.0f), 1.0f);
    EXPECT_EQ(icons->Count(), 2);
    EXPECT_EQ((*icons)[1], gem);
    EXPECT_EQ(icon->GetGenericType(), Engine::TypeOf<Ref<Engine::Sprite>>());
    // A collection reports the type of its elements, not of the list, so it matches the single
    // sprite property.
    EXPECT_EQ(icons->GetGenericType(), Engine::TypeOf<Ref<Engine::Sprite>>());
    // Flagged for saving, but engine objects and curves are never saved.
    for (DataModelProperty<>* p :
         std::vector<DataModelProperty<>*>{icon.Get(), view.Get(), fade.Get(), icons.Get()})
        EXPECT_FALSE(p->SaveState()) << p->name();
    // No member here takes part in saving, so the model's state has no entries at all.
    EXPECT_TRUE(model->GetState().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EngineMembers, SettingAnEqualValueNotifiesNobody) {
    auto icon = LoadMember<SpriteProperty>("Look", "Icon");
    auto fade = LoadMember<AnimationCurveProperty>("Look", "Fade");
    int changes = 0;
    icon->VoidValueChanged().Add([&] { ++changes; });
    fade->VoidValueChanged().Add([&] { ++changes; });
    // The same handle means the same object, so this counts as no change.
    icon->set_Value(icon->Value());
    // Curves compare key by key in order, so this equals the loaded curve only because the keys
    // end up sorted by time.
    fade->set_Value(AnimationCurve{Keyframe(1, 1), Keyframe(0, 0)});  // the same keys, given unsorted
    EXPECT_EQ(changes, 0);
    // The key at time 1 now has the value 2 instead of 1, which is enough to notify.
    fade->set_Value(AnimationCurve{Keyframe(0, 0), Keyframe(1, 2)});
    icon->set_Value(Ref<Engine::Sprite>());
    // One notification from each property, and none from the equal values set before.
    EXPECT_EQ(changes, 2);
    fade->set_State(fade->DefaultState());
    // The default curve has a single key, value 1 at time 0, so it gives 1 at time 0.5 too.
    EXPECT_FLOAT_EQ(fade->Value().Evaluate(0.5f), 1.0f);
}

}  // namespace
}  // namespace BindingTest
