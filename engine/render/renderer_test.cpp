/*
 * Checks how renderers own and share what is set on them: material copies per slot, property
 * blocks per renderer and per slot, and blend shape weights on the skinned renderer. Concrete
 * renderers are added to fresh game objects, so no case depends on another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Engine {
namespace {

TEST(RendererTest, InstanceMaterialIsACopyThatReplacesItsSlotOnly) {
    auto shared = std::make_unique<Material>();
    shared->set_color(Color::red());
    Ref<Renderer> r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    // Both slots hold the same material, so a change that leaked from slot 0 into slot 1 would be
    // seen.
    r->set_sharedMaterials({Ref<Material>(shared.get()), Ref<Material>(shared.get())});

    Ref<Material> instance = r->material();
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance == Ref<Material>(shared.get()));
    instance->set_color(Color::blue());
    EXPECT_TRUE(shared->color().Equals(Color::red()));
    EXPECT_TRUE(r->sharedMaterial() == instance);
    EXPECT_TRUE(r->sharedMaterials()[1] == Ref<Material>(shared.get()));
    EXPECT_TRUE(r->material() == instance) << "made once";

    r->set_sharedMaterials({Ref<Material>(shared.get())});
    // The renderer owned the copy, so replacing the list destroys it and the reference held here
    // turns null.
    EXPECT_FALSE(instance) << "instances die with their slots";
}

TEST(RendererTest, PropertyBlocksAreCopiedPerRendererAndPerSlot) {
    Ref<Renderer> r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(r->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetColor("_Tint", Color::green());
    r->SetPropertyBlock(block, 2);
    block.SetColor("_Tint", Color::black());  // the renderer kept a copy
    EXPECT_TRUE(r->HasPropertyBlock());

    MaterialPropertyBlock read;
    // A value left over from before shows that reading replaces the whole block and does not merge
    // into it.
    read.SetFloat("_Stale", 1.0f);
    r->GetPropertyBlock(read, 2);
    EXPECT_TRUE(read.GetColor("_Tint").Equals(Color::green()));
    EXPECT_FALSE(read.HasFloat(Shader::PropertyToID("_Stale")));
    // Slot 0 exists only because setting slot 2 grew the list, and it must still read as empty.
    // The renderer-wide block below is separate and was never set.
    r->GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.isEmpty());
    r->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_THROW(r->SetPropertyBlock(block, -1), ArgumentOutOfRangeException);
}

TEST(RendererTest, BlendShapeWeightsDefaultToZero) {
    Ref<SkinnedMeshRenderer> r = GameObject::Create("s")->AddComponent<SkinnedMeshRenderer>();
    r->SetBlendShapeWeight(3, 42.0f);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(3), 42.0f);
    // Setting index 3 grew the list to four weights, so 1 is a filled gap and 9 lies past the end.
    // Both read as zero.
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(9), 0.0f);
    EXPECT_THROW(r->GetBlendShapeWeight(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Engine
