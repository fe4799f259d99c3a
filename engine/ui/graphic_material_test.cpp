/*
 * Checks when a graphic's rendered material is recomputed and what passes through its modifiers.
 * The tests build a game object, add components, run a canvas update directly or through a whole
 * frame, then compare the result with what the recording modifier noted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/material_modifier.h"

namespace Engine {
namespace {

// Swaps in its own material and notes what it was given and whether a rebuild was running.
class SwapModifier final : public ScriptBehaviour, public IMaterialModifier {
    ENGINE_TYPE_PLAIN(SwapModifier, ScriptBehaviour, "Tests.SwapModifier", "Tests")

public:
    // Returned as it is, so a test that leaves it empty gets an empty material out of the chain.
    Ref<Material> replacement;
    // Grows by one entry per call, so its size counts how often the chain ran.
    std::vector<Ref<Material>> given;
    bool sawRebuilding = false;

    Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) override {
        given.push_back(baseMaterial);
        // Overwritten on each call, so it tells about the latest one only.
        sawRebuilding = CanvasUpdateRegistry::IsRebuildingGraphics();
        return replacement;
    }
};

class GraphicMaterialTest : public ::testing::Test {
protected:
    static Ref<Material> NewMaterial(const char* name) {
        auto m = ConfigAsset::CreateInstance<Material>();
        m->set_name(name);
        return m;
    }
};

TEST_F(GraphicMaterialTest, ModifiersChainInComponentOrderAtTheCanvasUpdate) {
    auto go = GameObject::Create("graphic");
    auto graphic = go->AddComponent<Graphic>();
    auto base = NewMaterial("base");
    graphic->set_material(base);
    auto first = go->AddComponent<SwapModifier>();
    first->replacement = NewMaterial("first");
    auto second = go->AddComponent<SwapModifier>();
    second->replacement = NewMaterial("second");

    EXPECT_TRUE(graphic->IsMaterialDirty());
    // set_material has only raised the flag so far; the rendered material stays empty until the
    // first rebuild.
    EXPECT_FALSE(graphic->materialForRendering());
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_FALSE(graphic->IsMaterialDirty());
    EXPECT_FALSE(CanvasUpdateRegistry::IsRebuildingGraphics());
    EXPECT_EQ(graphic->materialForRendering(), second->replacement);
    // The base reaches the first modifier, and its output, not the base, reaches the second.
    // Swapped order would fail both checks.
    EXPECT_EQ(first->given, std::vector<Ref<Material>>{base});
    EXPECT_EQ(second->given, std::vector<Ref<Material>>{first->replacement});
    EXPECT_TRUE(first->sawRebuilding);

    // A clean graphic is not rebuilt; a dirty one is.
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(first->given.size(), 1u);
    graphic->SetMaterialDirty();
    CanvasUpdateRegistry::PerformUpdate();
    EXPECT_EQ(first->given.size(), 2u);
}

TEST_F(GraphicMaterialTest, TheFrameRebuildsDirtyGraphicsAfterLateUpdate) {
    auto go = GameObject::Create("graphic");
    auto graphic = go->AddComponent<Graphic>();
    auto modifier = go->AddComponent<SwapModifier>();
    modifier->replacement = NewMaterial("swapped");
    // Nothing here calls PerformUpdate or set_material: the graphic is dirty from its initial
    // flag, and the frame step has to run the canvas update itself.
    Engine::Step(1.0 / 60.0);
    EXPECT_FALSE(graphic->IsMaterialDirty());
    EXPECT_EQ(graphic->materialForRendering(), modifier->replacement);
    EXPECT_TRUE(modifier->sawRebuilding);
}

TEST_F(GraphicMaterialTest, InactiveGraphicsWaitUntilTheyAreActive) {
    auto go = GameObject::Create("graphic");
    auto graphic = go->AddComponent<Graphic>();
    graphic->set_material(NewMaterial("base"));
    go->SetActive(false);
    CanvasUpdateRegistry::PerformUpdate();
    // The update passes over the inactive graphic without clearing its flag, so the request
    // survives until the object is active again.
    EXPECT_TRUE(graphic->IsMaterialDirty());
    go->SetActive(true);
    CanvasUpdateRegistry::PerformUpdate();
    // With no modifier on the object, the chain hands back the graphic's own material.
    EXPECT_EQ(graphic->materialForRendering(), graphic->material());
}

}  // namespace
}  // namespace Engine
