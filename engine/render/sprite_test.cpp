/*
 * Checks that sprites keep their rectangle and texture as given, and that bad arguments throw with
 * the right message and parameter name.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/assets/asset_database.h"
#include "engine/render/render_text.h"

namespace Engine {
namespace {

TEST(SpriteTest, CreateKeepsTheRectangleEvenOutsideTheTextureAndItsTextureAlive) {
    Ref<Texture2D> texture = Texture2D::Create(64, 32);
    // The rectangle starts left of the texture and at y = 40, beyond its height of 32. The pixel
    // pivot is (20 * 0.25, 8 * 1) = (5, 8).
    Ref<Sprite> sprite = Sprite::Create(texture, Rect(-10, 40, 20, 8), Vector2(0.25f, 1.0f));
    ASSERT_FALSE(sprite == nullptr);
    EXPECT_TRUE(sprite->texture() == texture);
    EXPECT_EQ(sprite->rect(), Rect(-10, 40, 20, 8));
    EXPECT_EQ(sprite->pivot(), Vector2(5, 8));
    EXPECT_TRUE(AssetDatabase::IsAsset(sprite.Get()));
    EXPECT_TRUE(AssetDatabase::IsAsset(texture.Get()));

    // The sprite's handle keeps its texture.
    texture = {};
    // With the local handle cleared, the sprite's own handle is what must keep the texture from
    // being unloaded.
    AssetDatabase::UnloadUnused();
    EXPECT_FALSE(sprite->texture() == nullptr);
}

TEST(SpriteTest, BadArgumentsThrow) {
    try {
        Sprite::Create({}, Rect(0, 0, 1, 1), Vector2(0, 0));
        FAIL() << "no throw";
    } catch (const ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), RenderText::NullValue);
        EXPECT_EQ(e.ParamName(), "texture");
    }
    // Each case has one negative side, so the parameter name shows which check threw.
    for (auto [w, h, param] : {std::tuple{-1, 4, "width"}, std::tuple{4, -1, "height"}}) {
        try {
            Texture2D::Create(w, h);
            FAIL() << "no throw for " << w << " x " << h;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), RenderText::NegativeTextureSize);
            EXPECT_EQ(e.ParamName(), param);
        }
    }
}

}  // namespace
}  // namespace Engine
