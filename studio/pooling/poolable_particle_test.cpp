/*
 * Checks both ways a particle effect gets back to its pool: by itself when its system stops, and
 * by an early call to ReturnToPool. The fixture builds a fresh pool asset for each test.
 */
#include "studio/pooling/poolable_particle.h"

#include <gtest/gtest.h>

#include "engine/core/config_asset.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"

namespace Tarnwick::Pooling::Runtime {
namespace {

using ::Engine::Ref;

class PoolableParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto source = ::Engine::GameObject::Create("Sparks");
        // Added before PoolableParticle, whose Awake looks for a particle system on its own
        // object.
        source->AddComponent<::Engine::ParticleSystem>();
        asset = ::Engine::ConfigAsset::CreateInstance<ParticlePoolObject>();
        asset->set_elementPrefab(source->AddComponent<PoolableParticle>());
        // Runs after the prefab is set, because Init throws without one.
        asset->Init();
    }
    // A short burst that stops by itself.
    static void PlayBurst(const Ref<PoolableParticle>& effect) {
        auto& main = effect->ParticleSystem()->main();
        main.loop = false;
        main.duration = 0.1f;
        main.startLifetime = 0.05f;
        effect->ParticleSystem()->Play();
    }
    static void Run(int frames) { ::Engine::StepFrames(frames, 0.05); }

    Ref<ParticlePoolObject> asset;
};

TEST_F(PoolableParticleTest, AnEffectLeftAloneReturnsWhenItsSystemStops) {
    Ref<PoolableParticle> effect = asset->Get();
    ASSERT_TRUE(effect && effect->ParticleSystem());
    EXPECT_EQ(effect->ParticleSystem()->main().stopAction, ::Engine::ParticleSystemStopAction::Callback);
    PlayBurst(effect);
    // Ten steps of 0.05 make 0.5, well past the burst's 0.1 duration plus 0.05 lifetime.
    Run(10);
    EXPECT_TRUE(effect->ParticleSystem()->isStopped());
    EXPECT_TRUE(effect->Released());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(asset->Pool()->CountInactive(), 1);
    // The one inactive element is handed out again, and OnGetInPool clears its released flag.
    EXPECT_EQ(asset->Get(), effect);
    EXPECT_FALSE(effect->Released());
}

TEST_F(PoolableParticleTest, AnEffectReleasedEarlyDoesNotReturnAgain) {
    Ref<PoolableParticle> effect = asset->Get();
    PlayBurst(effect);
    // OnReleaseInPool sets the flag here, so the later stop report leaves the inactive count at 1.
    effect->ReturnToPool();
    EXPECT_EQ(asset->Pool()->CountInactive(), 1);
    EXPECT_NO_THROW(effect->OnParticleSystemStopped());  // a late stop report
    EXPECT_EQ(asset->Pool()->CountInactive(), 1);
}

}  // namespace
}  // namespace Tarnwick::Pooling::Runtime
