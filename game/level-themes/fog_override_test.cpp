/*
 * Checks which global fog settings a FogOverride writes for each enable type and mode, and how a
 * ColorScheme applies fog with or without its materials. RenderSettings is shared by the whole
 * process, so the table test writes a complete known state before each Apply and compares a
 * complete snapshot afterwards. A stray write therefore fails the test just as a missing one does.
 */
#include "game/level-themes/fog_override.h"

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "game/level-themes/color_scheme.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::Color;
using ::Engine::FogMode;
using ::Engine::RenderSettings;
using Type = FogOverride::EnableType;

struct FogState {
    bool fog;
    Color color;
    FogMode mode;
    float density, start, end;
};

FogState Read() {
    return {
        RenderSettings::fog(),        RenderSettings::fogColor(),         RenderSettings::fogMode(),
        RenderSettings::fogDensity(), RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance()};
}

// A failure is reported at these lines and not at the caller's, so a caller that loops over cases
// needs a SCOPED_TRACE to tell which case broke.
void Expect(const FogState& actual, const FogState& expected) {
    EXPECT_EQ(actual.fog, expected.fog);
    EXPECT_TRUE(actual.color.Equals(expected.color));
    EXPECT_EQ(actual.mode, expected.mode);
    EXPECT_FLOAT_EQ(actual.density, expected.density);
    EXPECT_FLOAT_EQ(actual.start, expected.start);
    EXPECT_FLOAT_EQ(actual.end, expected.end);
}

TEST(FogOverride, EachKindWritesOnlyTheFieldsItOwns) {
    // Colour, density and both distances differ from those in each override below, so a field left
    // alone can be told from one that was written.
    const FogState before{true, Color::gray(), FogMode::ExponentialSquared, 0.5f, 3.0f, 30.0f};
    struct Case {
        const char* name;
        FogOverride fog;
        FogState expected;
    };
    // Linear takes the distances and leaves density at 0.5; the exponential modes take density and
    // leave 3 and 30. Disabling clears the flag and keeps even colour and mode.
    const Case cases[] = {
        {"not overriding", FogOverride(Type::NotOverride, Color::red(), FogMode::Linear, 0.2f, 1, 2), before},
        {"disabling",
         FogOverride(Type::Disable, Color::red(), FogMode::Linear, 0.2f, 1, 2),
         {false, Color::gray(), FogMode::ExponentialSquared, 0.5f, 3.0f, 30.0f}},
        {"linear",
         FogOverride(Type::Enable, Color::red(), FogMode::Linear, 0.2f, 1, 2),
         {true, Color::red(), FogMode::Linear, 0.5f, 1.0f, 2.0f}},
        {"exponential",
         FogOverride(Type::Enable, Color::blue(), FogMode::Exponential, 0.2f, 1, 2),
         {true, Color::blue(), FogMode::Exponential, 0.2f, 3.0f, 30.0f}},
        {"exponential squared",
         FogOverride(Type::Enable, Color::green(), FogMode::ExponentialSquared, 0.07f, 1, 2),
         {true, Color::green(), FogMode::ExponentialSquared, 0.07f, 3.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the full reset: the linear one leaves the start distance at 1, while the
        // exponential one expects to find 3.
        RenderSettings::set_fog(before.fog);
        RenderSettings::set_fogColor(before.color);
        RenderSettings::set_fogMode(before.mode);
        RenderSettings::set_fogDensity(before.density);
        RenderSettings::set_fogStartDistance(before.start);
        RenderSettings::set_fogEndDistance(before.end);
        c.fog.Apply();
        Expect(Read(), c.expected);
    }
}

TEST(FogOverride, DefaultsLeaveTheFogAloneAndEditorPredicatesFollowTheMode) {
    FogOverride fog;
    EXPECT_EQ(fog.OverrideType(), Type::NotOverride);
    EXPECT_FALSE(fog._validEnabled());
    fog.Apply();
    EXPECT_FALSE(RenderSettings::fog());

    FogOverride linear(Type::Enable, Color::white(), FogMode::Linear, 0.01f, 0, 300);
    EXPECT_TRUE(linear._validLinear());
    EXPECT_FALSE(linear._validDensity());
    FogOverride dense(Type::Enable, Color::white(), FogMode::ExponentialSquared, 0.01f, 0, 300);
    EXPECT_TRUE(dense._validDensity());
    EXPECT_FALSE(dense._validLinear());
    // Exponential mode does use a density, so this shows that the predicate also looks at the
    // enable type.
    FogOverride off(Type::Disable, Color::white(), FogMode::Exponential, 0.01f, 0, 300);
    EXPECT_FALSE(off._validDensity());
}

TEST(FogOverride, ASchemeAppliesMaterialsThenFogOrFogAlone) {
    auto scheme = ::Engine::ConfigAsset::CreateInstance<ColorScheme>();
    auto material = ::Engine::ConfigAsset::CreateInstance<::Engine::Material>();
    scheme->set_MaterialOverrides({MaterialOverride(material, {std::make_shared<ColorOverride>()})});
    scheme->set_Fog(FogOverride(Type::Enable, Color::cyan(), FogMode::Exponential, 0.3f, 0, 300));

    scheme->ApplySchemeFog();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_TRUE(material->GetColor("_Color").Equals(Color::clear()));  // fog alone

    // Cleared so that the next check proves ApplyScheme sets the fog itself and does not just find
    // it on from the call before.
    RenderSettings::set_fog(false);
    scheme->ApplyScheme();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_TRUE(RenderSettings::fogColor().Equals(Color::cyan()));
    EXPECT_TRUE(material->GetColor("_Color").Equals(Color(1, 0, 0, 1)));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
