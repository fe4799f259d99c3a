/*
 * Checks how the tweaker swaps the material an image draws with for a copy that carries its own
 * gradient values. SetUp gives the base material values that differ from the tweaker's defaults,
 * so an expectation shows which side a value came from. The object stays inactive until Drawn
 * activates it and runs a canvas update, which lets a test change settings before the first draw.
 * Later changes need the material marked dirty and another canvas update before they are read
 * back.
 */
#include "studio/components/linear_gradient_tweaker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/image.h"
#include "studio/components/components_types.h"

namespace ComponentsTest {
namespace {

using Engine::Color;
using Tarnwick::UIGradient::Runtime::GradientProperties;
using Tarnwick::UIGradient::Runtime::LinearGradientTweaker;

// An image whose gradient material has its own values for all six properties.
class GradientTweakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::Components::Runtime::RegisterTypes();
        material = Engine::ConfigAsset::CreateInstance<Engine::Material>();
        material->SetColor("_ColorTop", Color(0.1f, 0.2f, 0.3f, 1.0f));
        material->SetColor("_ColorBottom", Color(0.4f, 0.5f, 0.6f, 1.0f));
        material->SetFloat("_GradientAngle", 45.0f);
        material->SetFloat("_TopOffset", 0.25f);
        material->SetFloat("_BottomOffset", -0.25f);
        material->SetFloat("_Exponent", 2.0f);
        auto go = Engine::GameObject::Create("gradient");
        // Inactive before the components are added, so Awake waits for Drawn and finds the
        // material, target and flags already in place.
        go->SetActive(false);
        image = go->AddComponent<Engine::Image>();
        image->set_material(material);
        tweaker = go->AddComponent<LinearGradientTweaker>();
        tweaker->set_TargetGraphic(image);
    }

    // Created (Awake) and rebuilt by a canvas update.
    Engine::Ref<Engine::Material> Drawn() {
        image->gameObject()->SetActive(true);
        Engine::CanvasUpdateRegistry::PerformUpdate();
        return image->materialForRendering();
    }

    Engine::Ref<Engine::Material> material;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<LinearGradientTweaker> tweaker;
};

TEST_F(GradientTweakerTest, DefaultsOverrideEveryPropertyOnACopy) {
    auto drawn = Drawn();
    ASSERT_TRUE(drawn);
    // A different object, not only different values: the override must not be written into a
    // material that other graphics may share.
    EXPECT_NE(drawn, material);
    EXPECT_EQ(drawn->GetColor("_ColorTop"), Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(drawn->GetColor("_ColorBottom"), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(drawn->GetFloat("_GradientAngle"), 90.0f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_TopOffset"), 0.0f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_BottomOffset"), 0.0f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_Exponent"), 1.0f);
    // The graphic's own material is untouched.
    EXPECT_FLOAT_EQ(material->GetFloat("_GradientAngle"), 45.0f);
}

TEST_F(GradientTweakerTest, PropertiesWithoutTheirFlagComeFromTheGraphicsMaterial) {
    // Only the top colour carries a flag, so the angle must stay at the material's 45 and not
    // become the tweaker's default 90.
    tweaker->set_OverrideProperties(GradientProperties::TopColor);
    tweaker->set_TopColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto drawn = Drawn();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->GetColor("_ColorTop"), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(drawn->GetColor("_ColorBottom"), Color(0.4f, 0.5f, 0.6f, 1.0f));
    EXPECT_FLOAT_EQ(drawn->GetFloat("_GradientAngle"), 45.0f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_TopOffset"), 0.25f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_BottomOffset"), -0.25f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_Exponent"), 2.0f);

    // None takes everything from the material; later material changes reach the next rebuild.
    tweaker->set_OverrideProperties(GradientProperties::None);
    material->SetFloat("_Exponent", 3.0f);
    // The float was changed on the material directly, so the image is marked dirty to have the
    // update rebuild it: 2 becomes 3.
    image->SetMaterialDirty();
    Engine::CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(image->materialForRendering()->GetColor("_ColorTop"), Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(image->materialForRendering()->GetFloat("_Exponent"), 3.0f);
}

TEST_F(GradientTweakerTest, WithoutAMaterialOrOnceDestroyedTheBaseMaterialIsDrawn) {
    // No base material means nothing to copy: both the drawn material and the override are empty,
    // although the override flags are still at their defaults.
    image->set_material(nullptr);
    EXPECT_FALSE(Drawn());
    EXPECT_FALSE(tweaker->OverrideMaterial());

    image->set_material(material);
    tweaker->OnValidate();  // a changed material makes a new override
    EXPECT_TRUE(tweaker->OverrideMaterial());
    // Held across the destroy to show that a Ref does not keep the object alive.
    auto copy = tweaker->OverrideMaterial();
    Engine::Object::DestroyImmediate(tweaker);
    EXPECT_FALSE(copy);  // the copy went with it
    image->SetMaterialDirty();
    Engine::CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(image->materialForRendering(), material);
}

TEST_F(GradientTweakerTest, ValidationFillsTheGraphicFromItsOwnObject) {
    // The object is still inactive here, so OnValidate alone has to find the image and build the
    // override.
    tweaker->set_TargetGraphic(nullptr);
    tweaker->OnValidate();
    EXPECT_EQ(tweaker->TargetGraphic(), image);
    EXPECT_TRUE(tweaker->OverrideMaterial());
    EXPECT_FLOAT_EQ(tweaker->OverrideMaterial()->GetFloat("_GradientAngle"), 90.0f);
}

}  // namespace
}  // namespace ComponentsTest
