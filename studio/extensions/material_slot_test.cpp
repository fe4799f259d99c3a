/*
 * Exercises material slots through the values in their property blocks, the cache of initial
 * values, the range-checked access to materials, the lookup of main properties and the enumeration
 * of slots. The fixture's renderer has two slots over one shared material, so a write that leaked
 * into the material or the other slot could be seen. Block values live in the renderer and are
 * fetched anew for each read, while cached initial values live in the slot object itself. Two slot
 * objects for the same index would therefore share the former but not the latter.
 */
#include "studio/extensions/material_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"

namespace Tarnwick::Common::Runtime {
namespace {

using ::Engine::Color;
using ::Engine::ConfigAsset;
using ::Engine::GameObject;
using ::Engine::Material;
using ::Engine::MeshRenderer;
using ::Engine::Ref;
using ::Engine::Renderer;
using ::Engine::Shader;
using ::Engine::ShaderPropertyFlags;
using ::Engine::ShaderPropertyType;
using ::Engine::Texture2D;
using Ext = MaterialSlotExtensions;
using Slot = MaterialSlot<MeshRenderer>;

// A renderer with two slots sharing one material, whose shader has a main colour and no main texture.
class MaterialSlotTest : public ::testing::Test {
protected:
    // Gives each test its own renderer, still without any property block. The red set on the
    // shared material is the initial value that the caching tests expect to get back.
    void SetUp() override {
        shader = ConfigAsset::CreateInstance<Shader>();
        // An unflagged colour comes first, so a lookup that took the first colour property without
        // testing its flags would return the wrong id.
        shader->set_properties(
            {{"_Tint", ShaderPropertyType::Color, ShaderPropertyFlags::None, ""},
             {"_BaseColor", ShaderPropertyType::Color, ShaderPropertyFlags::MainColor, ""},
             {"_Detail", ShaderPropertyType::Texture, ShaderPropertyFlags::NoScaleOffset, ""}});
        shared = ConfigAsset::CreateInstance<Material>();
        shared->set_shader(shader);
        shared->SetColor(color, Color(1, 0, 0, 1));
        renderer = GameObject::Create("wall")->AddComponent<MeshRenderer>();
        renderer->set_sharedMaterials({shared, shared});
    }

    // The ids are member initialisers, so they are ready before SetUp uses them.
    const int color = Shader::PropertyToID("_BaseColor");
    // The shader does not declare this property. A block still stores values under its id.
    const int clip = Shader::PropertyToID("_Clip");
    const int detail = Shader::PropertyToID("_Detail");
    Ref<Shader> shader;
    Ref<Material> shared;
    Ref<MeshRenderer> renderer;
};

// Three colours tell the sources apart: red is cached, green is the material's later value and
// blue is the override in the block. The reset must bring back red, not the material's current
// green.
TEST_F(MaterialSlotTest, CachedColourResetsToTheFirstValueAfterTheMaterialChanged) {
    Slot slot(renderer, 1);
    slot.TryCacheOriginalColor(color);
    shared->SetColor(color, Color(0, 1, 0, 1));
    slot.TryCacheOriginalColor(color);  // the first cached value wins
    EXPECT_EQ(slot.OriginalProperties().At(std::to_string(color)).Get<Color>(), Color(1, 0, 0, 1));
    slot.SetColor(color, Color(0, 0, 1, 1));
    slot.ResetColor(color);
    EXPECT_EQ(slot.GetPropertyColor(color), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor(color), Color(0, 1, 0, 1));  // the shared material is never written
}

TEST_F(MaterialSlotTest, ResetsOfUncachedOrOtherKindsOfValues) {
    Slot slot(renderer, 0);
    // With nothing cached the Try forms return before any write, so they do not even create a
    // block.
    slot.TryResetColor(color);
    slot.TryResetTexture(detail);
    EXPECT_FALSE(renderer->HasPropertyBlock());  // nothing was written
    // The key lookup throws before SetColor is reached.
    EXPECT_THROW(slot.ResetColor(color), ::Engine::KeyNotFoundException);

    // The key is the id as decimal text, the same form ResetColor looks up, so this float stands
    // where a colour is expected.
    slot.AddOriginalProperty(std::to_string(color), ::Engine::Boxed::From(3.5f));
    // Unlike the Try form, which keeps the first value silently, this one reports a key that is
    // already present.
    EXPECT_THROW(slot.AddOriginalProperty(std::to_string(color), ::Engine::Boxed::From(1.0f)),
                 ::Engine::DuplicateKeyException);
    slot.SetColor(color, Color(1, 1, 1, 1));
    slot.ResetColor(color);  // a float is cached: the zero colour
    EXPECT_EQ(slot.GetPropertyColor(color), Color());
    // Starts as white so that the reset to the zero colour on failure can be seen.
    Color out(1, 1, 1, 1);
    EXPECT_FALSE(Ext::TryGetCachedOriginalProperty(slot, std::to_string(color), out));
    EXPECT_EQ(out, Color());
}

TEST_F(MaterialSlotTest, TexturesCacheAndResetLikeColours) {
    auto original = Texture2D::Create(8, 8);
    auto other = Texture2D::Create(4, 4);
    shared->SetTexture(detail, original);
    Slot slot(renderer, 0);
    slot.TryCacheOriginalTexture(detail);
    // Overrides the cached texture in the block only; the reset below then has something to undo.
    slot.SetTexture(detail, other);
    EXPECT_EQ(slot.GetPropertyTexture(detail), other);
    slot.ResetTexture(detail);
    EXPECT_EQ(slot.GetPropertyTexture(detail), original);

    Slot emptyCache(renderer, 1);
    emptyCache.TryCacheOriginalTexture(Shader::PropertyToID("_None"));  // no texture there: none cached
    emptyCache.SetTexture(detail, other);
    // The key was added even though the texture is empty, so this reset does not throw and writes
    // an empty texture.
    emptyCache.ResetTexture(Shader::PropertyToID("_None"));
    EXPECT_FALSE(emptyCache.GetPropertyTexture(Shader::PropertyToID("_None")));
}

TEST_F(MaterialSlotTest, TryReadsAnswerPerKindAndFalseWithoutAnyBlock) {
    Slot slot(renderer, 0);
    float f = 7.0f;
    // The renderer has no block yet. The output is zeroed before that is checked, so the 7 does
    // not survive.
    EXPECT_FALSE(slot.TryGetPropertyFloat(clip, f));
    EXPECT_EQ(f, 0.0f);

    // From here on the renderer has a block, so the failures below come from the test for the
    // value's kind.
    slot.SetFloat(clip, 0.25f);
    Ref<Texture2D> texture = Texture2D::Create(1, 1);
    EXPECT_FALSE(slot.TryGetPropertyTexture(clip, texture));  // a float, not a texture
    EXPECT_FALSE(texture);
    int i = 5;
    EXPECT_FALSE(slot.TryGetPropertyInt(clip, i));
    EXPECT_EQ(i, 0);
    ::Engine::Vector4 v(1, 1, 1, 1);
    EXPECT_FALSE(slot.TryGetPropertyVector(clip, v));
    EXPECT_EQ(v, ::Engine::Vector4());
    EXPECT_TRUE(slot.TryGetPropertyFloat(clip, f));
    EXPECT_EQ(f, 0.25f);

    slot.SetTexture(detail, Texture2D::Create(2, 2));
    EXPECT_TRUE(slot.TryGetPropertyTexture(detail, texture));
    EXPECT_EQ(texture, slot.GetPropertyTexture(detail));
    // The id already holds a float. The int is still 4 after the vector is stored, so kinds under
    // one id do not replace each other.
    slot.SetInt(clip, 4);
    slot.SetVector(clip, ::Engine::Vector4(1, 2, 3, 4));
    EXPECT_TRUE(slot.TryGetPropertyInt(clip, i));
    EXPECT_EQ(i, 4);
    EXPECT_TRUE(slot.TryGetPropertyVector(clip, v));
    EXPECT_EQ(v, ::Engine::Vector4(1, 2, 3, 4));
}

TEST_F(MaterialSlotTest, WritesAddUpInTheirSlotOnly) {
    Slot first(renderer, 0), second(renderer, 1);
    first.SetFloat(clip, 0.5f);
    // Each write fetches the slot's block, changes one value and sets the whole block again, so
    // the float written before must still be there.
    first.SetColor(color, Color(0, 0, 1, 1));
    EXPECT_EQ(first.GetPropertyFloat(clip), 0.5f);
    EXPECT_EQ(first.GetPropertyColor(color), Color(0, 0, 1, 1));
    Color c;
    EXPECT_TRUE(second.TryGetPropertyColor(color, c) ==
                false);  // the renderer has a block, this slot holds nothing
    EXPECT_TRUE(Ext::GetPropertyBlock(second).isEmpty());
    // This question is asked of the whole renderer, so it is true for the second slot although
    // that slot's own block is empty.
    EXPECT_TRUE(Ext::HasPropertyBlock(second));
}

TEST_F(MaterialSlotTest, MaterialsAreReachedWithARangeCheck) {
    Slot last(renderer, 1), past(renderer, 2), negative(renderer, -1);
    Ref<Material> m;
    EXPECT_TRUE(Ext::TryGetSharedMaterial(last, m));
    EXPECT_EQ(m, shared);
    // The call above filled m, so finding it empty shows that a failed lookup clears the output.
    EXPECT_FALSE(Ext::TryGetSharedMaterial(past, m));
    EXPECT_FALSE(m);
    // The array is fetched before the index is checked, so even this failing call goes through
    // materials(), which gives the renderer its own instances. The comparison with shared
    // therefore has to come earlier.
    EXPECT_FALSE(Ext::TryGetMaterial(negative, m));
    EXPECT_THROW(Ext::GetSharedMaterial(past), ::Engine::IndexOutOfRangeException);

    Ref<Material> instance = Ext::GetMaterial(last);
    EXPECT_NE(instance, shared);
    // A second access returns the same instance instead of making another.
    EXPECT_TRUE(Ext::TryGetMaterial(last, m));
    EXPECT_EQ(m, instance);
    EXPECT_EQ(Ext::GetSharedMaterial(last), instance);  // the instance replaced the shared one
}

TEST_F(MaterialSlotTest, MainPropertiesNeedEveryFlagBit) {
    Slot slot(renderer, 0);
    EXPECT_EQ(Ext::GetMainColorNameId(slot), color);
    // The only texture property carries a flag other than the main-texture one.
    EXPECT_EQ(Ext::GetMainTextureNameId(slot), -1);
    // One property with both flags answers both lookups, since each tests only its own bits: 384 &
    // 128 == 128 and 384 & 256 == 256.
    shader->set_properties({{"_Both", ShaderPropertyType::Texture,
                             ShaderPropertyFlags::MainTexture | ShaderPropertyFlags::MainColor, ""}});
    EXPECT_EQ(Ext::GetMainTextureNameId(slot), Shader::PropertyToID("_Both"));
    EXPECT_EQ(Ext::GetMainColorNameId(slot), Shader::PropertyToID("_Both"));
    // A material without a shader gives -1, the same answer as a shader without a match.
    shared->set_shader(nullptr);
    EXPECT_EQ(Ext::GetMainColorNameId(slot), -1);
}

TEST_F(MaterialSlotTest, SlotEnumerationIsLazy) {
    std::vector<int> seen;
    // The generator compares its index with the current material count before each slot, so a list
    // that grows from 2 to 3 during the loop also yields index 2.
    for (const auto& slot : Ext::GetRendererMaterialSlots(renderer)) {
        seen.push_back(slot->SlotIndex());
        if (slot->SlotIndex() == 0)
            renderer->set_sharedMaterials({shared, shared, shared});  // re-read each step
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

    // Renderers of the object and its active descendants, collected when the enumeration starts.
    auto child = GameObject::Create("child", renderer->transform().Get());
    auto childRenderer = child->AddComponent<MeshRenderer>();
    childRenderer->set_sharedMaterials({shared});
    auto hidden = GameObject::Create("hidden", renderer->transform().Get());
    hidden->AddComponent<MeshRenderer>()->set_sharedMaterials({shared});
    // Inactive objects are left out when the renderers are collected, so this one yields no slot.
    hidden->SetActive(false);
    std::vector<std::string> names;
    for (const auto& slot : Ext::GetChildMaterialSlots<MeshRenderer>(renderer)) {
        names.push_back(slot->Renderer()->name() + ":" + std::to_string(slot->SlotIndex()));
        // Added after the first slot was yielded, when the list of renderers was already complete,
        // so it does not appear below.
        if (names.size() == 1)
            GameObject::Create("late", renderer->transform().Get())
                ->AddComponent<MeshRenderer>()
                ->set_sharedMaterials({shared});
    }
    // The wall has three slots because the loop above enlarged its material list.
    EXPECT_EQ(names, (std::vector<std::string>{"wall:0", "wall:1", "wall:2", "child:0"}));

    // A default slot has no renderer, so only its plain accessors are used here.
    auto generic = MaterialSlot<Renderer>();
    EXPECT_FALSE(generic.Renderer());
    EXPECT_EQ(generic.SlotIndex(), 0);
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
