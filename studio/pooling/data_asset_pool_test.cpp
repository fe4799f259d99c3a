/*
 * Checks DataAssetPool with and without a source, and the per-type GenericScriptablePool built on
 * it. Recipe carries one number, so a copy of a changed source can be told from a fresh default
 * instance. It has no pool callbacks, so the results show in handles, values and counts.
 */
#include "studio/pooling/data_asset_pool.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "studio/pooling/pool_object.h"

namespace Tarnwick::Pooling::Runtime {
namespace {

using ::Engine::Ref;

class Recipe final : public ::Engine::ConfigAsset {
    ENGINE_TYPE(Recipe, ::Engine::ConfigAsset, "Tests.Pooling.Recipe", "Tests")

public:
    int amount = 1;
};
void Recipe::Describe(::Engine::TypeBuilder<Recipe>& t) {
    t.Field("amount", &Recipe::amount).Public();
}

TEST(DataAssetPoolTest, FreshInstancesWithoutASourceCopiesWithOne) {
    DataAssetPool<Recipe> fresh;
    Ref<Recipe> a = fresh.Get();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->amount, 1);

    Ref<Recipe> source = ::Engine::ConfigAsset::CreateInstance<Recipe>();
    source->amount = 7;
    DataAssetPool<Recipe> copies(source);
    Ref<Recipe> b = copies.Get();
    ASSERT_TRUE(b);
    EXPECT_NE(b, source);
    EXPECT_EQ(b->amount, 7);
}

TEST(DataAssetPoolTest, GenericPoolIsOnePerTypeAndReusesReleasedAssets) {
    Ref<Recipe> a = GenericScriptablePool<Recipe>::Get();
    GenericScriptablePool<Recipe>::Release(a);
    EXPECT_EQ(GenericScriptablePool<Recipe>::Get(), a);
    Ref<Recipe> b;
    {
        // With a still handed out, nothing is inactive and b must be a new asset. The handle
        // releases b at the end of the block, so the next Get finds it.
        auto handle = GenericScriptablePool<Recipe>::Get(b);
        EXPECT_NE(b, a);
    }
    EXPECT_EQ(GenericScriptablePool<Recipe>::Get(), b);
}

TEST(DataAssetPoolTest, OverTheCapTheAssetIsDestroyed) {
    PoolConfig config = PoolConfig::Default();
    config.maxSize = 1;
    DataAssetPool<Recipe> pool(config);
    Ref<Recipe> a = pool.Get(), b = pool.Get();
    // The cap is 1: a fills the only place, so releasing b destroys it.
    pool.Release(a);
    pool.Release(b);
    ::Engine::Step(0.02);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

// An abstract asset type has no instances of its own: the pool says so and counts nothing.
TEST(DataAssetPoolTest, AnElementThatCannotBeMadeIsAnErrorNotAnEmptyElement) {
    DataAssetPool<PoolObject<>> pool;
    // Get tests the new element before it raises the total, so the failure leaves the count at 0.
    EXPECT_THROW(pool.Get(), ::Engine::InvalidOperationException);
    EXPECT_EQ(pool.CountAll(), 0);
}

}  // namespace
}  // namespace Tarnwick::Pooling::Runtime
