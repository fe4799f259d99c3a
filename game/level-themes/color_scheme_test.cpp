/*
 * Checks colour schemes from single property overrides up to the manager component that applies
 * them. Most tests build a scheme over two fresh materials, apply or load it, and then read the
 * materials or the scheme's own entries back. Because a scheme copies the entries it is given,
 * assertions on loaded values go through the scheme and not through the objects passed in.
 */
#include "game/level-themes/color_scheme.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "game/level-themes/color_schemes_manager.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::Color;
using ::Engine::ConfigAsset;
using ::Engine::Material;
using ::Engine::Ref;
using ::Engine::Texture2D;

// Returns the base pointer type so that colour and texture overrides can share one list.
std::shared_ptr<PropertyOverride<>> ColorOf(const char* name, Color value) {
    return std::make_shared<ColorOverride>(name, value);
}

// SetUp runs before each test, so material changes do not carry over. The wall starts with a white
// _Color and a black _Tint, values that later assertions rely on.
class ColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        wall = ConfigAsset::CreateInstance<Material>();
        wall->set_name("Wall");
        wall->SetColor("_Color", Color::white());
        wall->SetColor("_Tint", Color::black());
        floor = ConfigAsset::CreateInstance<Material>();
        floor->set_name("Floor");
        scheme = ConfigAsset::CreateInstance<ColorScheme>();
    }

    Ref<Material> wall, floor;
    Ref<ColorScheme> scheme;
};

// The wall's _Color goes white, red, blue as the list is walked. Its _Tint stays green because the
// third override does not write that property.
TEST_F(ColorSchemeTest, AppliesOverridesInOrderAndTheLaterOneWins) {
    auto stone = ConfigAsset::CreateInstance<Texture2D>();
    scheme->set_MaterialOverrides({
        MaterialOverride(wall, {ColorOf("_Color", Color::red()), ColorOf("_Tint", Color::green())}),
        MaterialOverride(floor, {std::make_shared<TextureOverride>("_MainTex", stone)}),
        MaterialOverride(wall, {ColorOf("_Color", Color::blue())}),
    });
    scheme->ApplySchemeMaterials();
    EXPECT_TRUE(wall->GetColor("_Color").Equals(Color::blue()));
    EXPECT_TRUE(wall->GetColor("_Tint").Equals(Color::green()));
    EXPECT_EQ(floor->mainTexture(), stone);
}

TEST_F(ColorSchemeTest, OverridesWithoutMaterialDoNothingAndAreNotListed) {
    scheme->set_MaterialOverrides({MaterialOverride(nullptr, {ColorOf("_Color", Color::red())})});
    EXPECT_NO_THROW(scheme->ApplyScheme());
    EXPECT_NO_THROW(scheme->LoadValues());
    // Still red after LoadValues: with no material to read from, the entry keeps its value.
    EXPECT_TRUE(
        scheme->MaterialOverrides()[0].PropertyOverrides()[0]->Value().Get<Color>().Equals(Color::red()));
    EXPECT_TRUE(scheme->GetUsedMaterials().empty());

    // An override with a material is listed even when it has no properties. Floor is put before
    // wall, the reverse of their creation order, so the check proves that list order is kept.
    scheme->set_MaterialOverrides(
        {MaterialOverride(nullptr, {}), MaterialOverride(floor, {}), MaterialOverride(wall, {})});
    EXPECT_EQ(scheme->GetUsedMaterials(), (std::vector<Ref<Material>>{floor, wall}));
}

// Runs a full round trip: load the wall's look, spoil the material, apply, and expect the loaded
// look back. The red given at construction must be gone after the load.
TEST_F(ColorSchemeTest, LoadTakesTheMaterialsCurrentValuesAndApplyRestoresThem) {
    auto original = ConfigAsset::CreateInstance<Texture2D>();
    wall->set_mainTexture(original);
    scheme->set_MaterialOverrides(
        {MaterialOverride(wall, {ColorOf("_Color", Color::red()), std::make_shared<TextureOverride>()})});
    // The scheme holds its own copies of the entries.
    const auto& colour = scheme->MaterialOverrides()[0].PropertyOverrides()[0];
    // These references point into the scheme's list, so the list must not be replaced while they
    // are in use. The texture override was built without a name and still reaches the main
    // texture.
    const auto& texture = scheme->MaterialOverrides()[0].PropertyOverrides()[1];

    scheme->LoadValues();  // the scheme now holds the level's look
    EXPECT_TRUE(colour->Value().Get<Color>().Equals(Color::white()));
    EXPECT_EQ(texture->Value().Get<Ref<Texture2D>>(), original);

    wall->SetColor("_Color", Color::magenta());  // another scheme wrote the shared material
    wall->set_mainTexture(nullptr);
    scheme->ApplySchemeMaterials();
    EXPECT_TRUE(wall->GetColor("_Color").Equals(Color::white()));
    EXPECT_EQ(wall->mainTexture(), original);
}

// Copying has to clone the entries behind the shared pointers; otherwise editing one override
// would change the other.
TEST_F(ColorSchemeTest, ACopiedMaterialOverrideKeepsItsOwnValues) {
    auto sourceEntry = std::make_shared<ColorOverride>("_Tint", Color::green());
    MaterialOverride source(wall, {sourceEntry, nullptr});
    MaterialOverride copy(source);
    ASSERT_EQ(copy.PropertyOverrides().size(), 2u);
    // A different pointer with the same runtime type and property name shows a real clone, not a
    // shared entry or one cut down to its base class.
    ASSERT_NE(copy.PropertyOverrides()[0], sourceEntry);
    EXPECT_EQ(copy.PropertyOverrides()[0]->GetType(), ::Engine::TypeOf<ColorOverride>());
    EXPECT_TRUE(copy.PropertyOverrides()[0]->IsMatch("_Tint"));
    // A null entry stays null in its slot, so positions in the copy match those in the source.
    EXPECT_EQ(copy.PropertyOverrides()[1], nullptr);

    // Writing cyan to the copy must leave the source entry green.
    copy.PropertyOverrides()[0]->set_Value(::Engine::Boxed::From(Color::cyan()));
    EXPECT_TRUE(sourceEntry->TypedValue().Equals(Color::green()));
    EXPECT_EQ(copy.Material(), wall);
}

// A boxed float is refused with an exception, and the override keeps its default opaque red, so a
// failed set changes nothing.
TEST_F(ColorSchemeTest, ValuesOfTheWrongTypeAreRefused) {
    ColorOverride colour;
    EXPECT_THROW(colour.set_Value(::Engine::Boxed::From(1.5f)), ::Engine::InvalidCastException);
    EXPECT_TRUE(colour.TypedValue().Equals(Color(1, 0, 0, 1)));
    EXPECT_EQ(colour.GetGenericType(), ::Engine::TypeOf<Color>());
}

// Both material and property names are compared with case: "Wall" matches and "wall" does not.
TEST_F(ColorSchemeTest, MatchesCompareNamesExactly) {
    MaterialOverride withMaterial(wall, {});
    EXPECT_TRUE(withMaterial.IsMatch("Wall"));
    EXPECT_FALSE(withMaterial.IsMatch("wall"));
    EXPECT_FALSE(MaterialOverride().IsMatch(""));
    ColorOverride colour;
    EXPECT_TRUE(colour.IsMatch(ColorOverride::DefaultPropertyName));
    EXPECT_FALSE(colour.IsMatch("_color"));
}

// Of the shader's four properties, the two colours go to the colour override and the one texture
// to the texture override. The range property _Glossiness is offered to neither.
TEST_F(ColorSchemeTest, EditingListsOfferThePaletteShadersPropertiesOfTheOverridesKind) {
    auto shader = ConfigAsset::CreateInstance<::Engine::Shader>();
    using ::Engine::ShaderPropertyType;
    shader->set_properties({{"_Color", ShaderPropertyType::Color, {}, "Main colour"},
                            {"_MainTex", ShaderPropertyType::Texture, {}, "Albedo"},
                            {"_Glossiness", ShaderPropertyType::Range, {}, "Smoothness"},
                            {"_Rim", ShaderPropertyType::Color, {}, "Rim light"}});
    wall->set_shader(shader);
    EXPECT_TRUE(ColorOverride().PropertyValues().empty());  // no palette

    scheme->set_MaterialOverrides(
        {MaterialOverride(wall, {std::make_shared<ColorOverride>(), std::make_shared<TextureOverride>()})});
    // OnValidate is what hands each entry its material as palette; before that an override has no
    // shader to list properties from.
    scheme->OnValidate();
    const auto& colour = scheme->MaterialOverrides()[0].PropertyOverrides()[0];
    const auto& texture = scheme->MaterialOverrides()[0].PropertyOverrides()[1];
    EXPECT_EQ(colour->PaletteMaterial(), wall);
    auto colours = colour->PropertyValues();
    ASSERT_EQ(colours.size(), 2u);
    // The shown text joins the property name and its description, while Value holds the bare name.
    EXPECT_EQ(colours[0].Text, "_Color - Main colour");
    EXPECT_EQ(colours[1].Value, "_Rim");
    auto textures = texture->PropertyValues();
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].Value, "_MainTex");
    EXPECT_FALSE(colour->IsValidProperty(7));
}

TEST_F(ColorSchemeTest, TheManagerAppliesMaterialsWhenEnabledButLeavesTheFog) {
    scheme->set_MaterialOverrides({MaterialOverride(wall, {ColorOf("_Color", Color::red())})});
    scheme->set_Fog(
        FogOverride(FogOverride::EnableType::Enable, Color::blue(), ::Engine::FogMode::Linear, 0.1f, 1, 2));
    auto go = ::Engine::GameObject::Create("Level");
    // The object is inactive while the component is added, so OnEnable first runs after the scheme
    // has been assigned.
    go->SetActive(false);
    auto manager = go->AddComponent<ColorSchemesManager>();
    manager->set_Scheme(scheme);
    go->SetActive(true);
    EXPECT_TRUE(wall->GetColor("_Color").Equals(Color::red()));
    // The scheme asks for fog, yet the manager does not switch it on. This relies on fog being off
    // before the test.
    EXPECT_FALSE(::Engine::RenderSettings::fog());

    // Disabling and enabling again must overwrite the white written in between.
    wall->SetColor("_Color", Color::white());
    manager->set_enabled(false);
    manager->set_enabled(true);
    EXPECT_TRUE(wall->GetColor("_Color").Equals(Color::red()));

    // A manager without a scheme must enable without trouble.
    auto empty = ::Engine::GameObject::Create("Empty")->AddComponent<ColorSchemesManager>();
    EXPECT_TRUE(empty->isActiveAndEnabled());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
