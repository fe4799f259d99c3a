/*
 * Runs each kind of colour fade to the middle of a one-second tween and compares the target with a
 * value worked out by hand. At that point a plain fade sits at the mean of its start and end
 * colours, while a gradient shows its own middle. The renderer tests also check what must stay
 * untouched, namely the shared material and the other material slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material_property_block.h"
#include "studio/tweening/color_module.h"
#include "studio/tweening/module_test_support.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using ::Engine::Color;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class ColorModules : public Testing::ModulesTest {
protected:
    // Leaves the tween alive at its midpoint, so a test that calls this twice on one target has to
    // stop the first tween in between.
    static void RunHalfway(std::shared_ptr<ColorModule> module) {
        TweenHandle h = Tween::Create(1.0f);
        h.AddModule(std::move(module));
        h.Push();
        Tick(0.5f);
    }
};

TEST_F(ColorModules, CanvasGroupOnlyEverChangesAlpha) {
    auto group = ::Engine::GameObject::Create("g")->AddComponent<::Engine::CanvasGroup>();
    group->set_alpha(1.0f);
    RunHalfway(ColorModule::Get(group, 0.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
}

TEST_F(ColorModules, GraphicColourOrAlphaOnlyOrGradient) {
    struct Case {
        ColorAggregator to;
        bool onlyAlpha;
        Color expected;
    };
    ::Engine::Gradient ramp;
    // Halfway the ramp is (0.5, 0, 0.5) with alpha 0.5. The graphic's white start leaves no trace
    // in that, which shows that the gradient is sampled and not blended from the current colour.
    ramp.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    for (const Case& c : {Case{Color(0, 0, 0, 0), false, Color(0.5f, 0.5f, 0.5f, 0.5f)},
                          Case{Color(0, 0, 0, 0), true, Color(1, 1, 1, 0.5f)},
                          Case{ramp, false, Color(0.5f, 0, 0.5f, 0.5f)}}) {
        auto graphic = ::Engine::GameObject::Create("g")->AddComponent<::Engine::Graphic>();  // white
        RunHalfway(ColorModule::Get(graphic, c.to, c.onlyAlpha));
        ExpectColor(graphic->color(), c.expected);
    }
}

TEST_F(ColorModules, RendererTintsItsOwnMaterialInstance) {
    // The test owns the material and the renderer gets a raw pointer, so it must stay in scope
    // until the last check.
    auto shared = std::make_unique<::Engine::Material>();
    shared->set_color(Color::black());
    auto renderer = ::Engine::GameObject::Create("r")->AddComponent<::Engine::MeshRenderer>();
    renderer->set_sharedMaterial(shared.get());
    RunHalfway(ColorModule::Get(::Engine::Ref<::Engine::Renderer>(renderer), Color::white()));
    ExpectColor(renderer->material()->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    ExpectColor(shared->color(), Color::black());
}

TEST_F(ColorModules, PropertyBlockReadsTheSlotsMaterialAndDefaultsToColorProperty) {
    auto slot0 = std::make_unique<::Engine::Material>();
    auto slot1 = std::make_unique<::Engine::Material>();
    slot1->set_color(Color(0, 0, 0, 1));
    auto renderer = ::Engine::GameObject::Create("r")->AddComponent<::Engine::MeshRenderer>();
    renderer->set_sharedMaterials({slot0.get(), slot1.get()});
    // The empty path exercises the default property, and index 1 picks the second material, whose
    // black is the start value.
    RunHalfway(ColorModule::Get(::Engine::Ref<::Engine::Renderer>(renderer), Color(1, 0, 0, 1), "", 1));

    ::Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, 1);
    ExpectColor(block.GetColor("_Color"), Color(0.5f, 0, 0, 1));
    ExpectColor(slot1->color(), Color(0, 0, 0, 1));
    renderer->GetPropertyBlock(block, 0);
    // The block object is reused from the slot 1 read, so this also relies on GetPropertyBlock
    // clearing it for a slot that has none.
    EXPECT_TRUE(block.isEmpty());

    // A second module starts from the block's value.
    TweenEngines::StopAllTweens(false);
    RunHalfway(ColorModule::Get(::Engine::Ref<::Engine::Renderer>(renderer), Color(1, 0, 0, 1), "_Color", 1));
    renderer->GetPropertyBlock(block, 1);
    // From the block's 0.5 towards 1 gives 0.75; a start from the material's 0 would give 0.5
    // again.
    ExpectColor(block.GetColor("_Color"), Color(0.75f, 0, 0, 1));
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
