/*
 * Checks shader property lists, the separation of value kinds in a property block, and what a
 * copied material keeps. Shaders and textures are created in code, and property ids come from
 * Shader::PropertyToID, so no asset has to be loaded.
 */
#include "engine/render/shader.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace Engine {
namespace {

TEST(ShaderTest, ListsItsPropertiesWithIdsKindsAndFlags) {
    auto shader = ConfigAsset::CreateInstance<Shader>();
    shader->set_properties({{"_BaseColor", ShaderPropertyType::Color, ShaderPropertyFlags::MainColor, "Base"},
                            {"_BaseMap", ShaderPropertyType::Texture,
                             ShaderPropertyFlags::MainTexture | ShaderPropertyFlags::NoScaleOffset, "Map"}});
    ASSERT_EQ(shader->GetPropertyCount(), 2);
    EXPECT_EQ(shader->GetPropertyNameId(1), Shader::PropertyToID("_BaseMap"));
    EXPECT_EQ(shader->GetPropertyName(0), "_BaseColor");
    EXPECT_EQ(shader->GetPropertyType(1), ShaderPropertyType::Texture);
    // NoScaleOffset is 4 and MainTexture is 128, so the combined flags must hold exactly those two
    // bits, 132.
    EXPECT_EQ(static_cast<int>(shader->GetPropertyFlags(1)), 128 | 4);
    EXPECT_EQ(shader->GetPropertyDescription(0), "Base");
    // With two properties the valid indexes are 0 and 1, and these are the nearest values outside
    // on either side.
    for (int bad : {-1, 2}) EXPECT_THROW(shader->GetPropertyFlags(bad), ArgumentOutOfRangeException);
}

// One id may hold a value of each kind; reading a kind never set gives its zero.
TEST(ShaderTest, PropertyKindsAreKeptApart) {
    const int id = Shader::PropertyToID("_Clip");
    auto texture = Texture2D::Create(4, 4);
    MaterialPropertyBlock block;
    block.SetFloat(id, 0.5f);
    // Only a float is stored under this id so far, so the int must count as unset and read as 0,
    // not as a converted 0.5.
    EXPECT_FALSE(block.HasInt(id));
    EXPECT_EQ(block.GetInt(id), 0);
    block.SetInt(id, 3);
    block.SetVector(id, Vector4(1, 2, 3, 4));
    EXPECT_FALSE(block.HasTexture(id));
    EXPECT_FALSE(block.GetTexture(id));
    block.SetTexture(id, texture);
    // Four kinds now share one id. Each must still return its own value, which shows that later
    // writes did not replace earlier ones.
    EXPECT_FLOAT_EQ(block.GetFloat(id), 0.5f);
    EXPECT_EQ(block.GetInt(id), 3);
    EXPECT_EQ(block.GetVector(id), Vector4(1, 2, 3, 4));
    EXPECT_EQ(block.GetTexture(id), texture);
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
}

TEST(ShaderTest, MaterialsKeepTexturesAndTheirShaderInCopies) {
    auto shader = ConfigAsset::CreateInstance<Shader>();
    auto texture = Texture2D::Create(2, 2);
    Material source;
    source.set_shader(shader);
    source.set_mainTexture(texture);
    source.SetInt(Shader::PropertyToID("_Mode"), 2);
    // The texture was set through set_mainTexture, yet it must be found under the property name
    // _MainTex.
    EXPECT_TRUE(source.HasProperty("_MainTex"));
    EXPECT_TRUE(source.HasProperty("_Mode"));
    EXPECT_FALSE(source.HasProperty("_Other"));
    // Renderer makes its per-slot materials with this same copy constructor, so anything lost here
    // would also be missing from them.
    Material copy(source);
    EXPECT_EQ(copy.shader(), shader);
    EXPECT_EQ(copy.mainTexture(), texture);
    EXPECT_EQ(copy.GetInt(Shader::PropertyToID("_Mode")), 2);
}

}  // namespace
}  // namespace Engine
