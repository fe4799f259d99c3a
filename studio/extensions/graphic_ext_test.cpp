/*
 * Checks the placeholder sprite's shape, that calls and setters share one sprite, and that a
 * destroyed one is replaced. Sharing is tested by comparing references, not by comparing sizes.
 */
#include "studio/extensions/graphic_ext.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/texture2d.h"

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::Rect;
using Engine::Ref;
using Engine::Sprite;
using Engine::Vector2;

// The fatal checks leave this helper before a null is dereferenced, but the calling test carries
// on.
void ExpectTransparentShape(const Ref<Sprite>& sprite) {
    ASSERT_FALSE(sprite == nullptr);
    ASSERT_FALSE(sprite->texture() == nullptr);
    EXPECT_EQ(sprite->texture()->width(), 100);
    EXPECT_EQ(sprite->texture()->height(), 100);
    EXPECT_EQ(sprite->rect(), Rect(-100.0f, -100.0f, 100.0f, 100.0f));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    // In pixels from the rectangle's own corner: 0.5 * 100 = 50 on each axis, although the
    // rectangle starts at -100.
    EXPECT_EQ(sprite->pivot(), Vector2(50.0f, 50.0f));
}

TEST(GraphicExtTest, TransparentTextureIsSharedAndRemadeOnceDestroyed) {
    Ref<Sprite> first = GraphicExt::TransparentTexture();
    ExpectTransparentShape(first);
    EXPECT_TRUE(GraphicExt::TransparentTexture() == first);

    // The static still refers to the destroyed sprite, so the next call has to recognise it as
    // gone.
    Object::DestroyImmediate(first);
    Ref<Sprite> second = GraphicExt::TransparentTexture();
    ExpectTransparentShape(second);
    EXPECT_FALSE(second == first);
    EXPECT_TRUE(GraphicExt::TransparentTexture() == second);
}

TEST(GraphicExtTest, SetEmptyTexturePutsTheSharedSpriteOnImagesAndSpriteRenderers) {
    auto go = GameObject::Create("ui");
    auto image = go->AddComponent<Engine::Image>();
    auto renderer = go->AddComponent<Engine::SpriteRenderer>();
    // Both components start with another sprite, so a setter that did nothing would be noticed.
    Ref<Sprite> other = Sprite::Create(Engine::Texture2D::Create(4, 4), Rect(0, 0, 4, 4), Vector2(0, 0));
    image->set_sprite(other);
    renderer->set_sprite(other);

    GraphicExt::SetEmptyTexture(*image);
    GraphicExt::SetEmptyTexture(*renderer);

    EXPECT_TRUE(image->sprite() == GraphicExt::TransparentTexture());
    EXPECT_TRUE(renderer->sprite() == GraphicExt::TransparentTexture());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
