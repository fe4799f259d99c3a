/*
 * Tests one pool without a manager: Play hands out a source and starts a 1 s clip on it, and Frame
 * steps the engine by 0.1 s and then runs the pass that frees finished or cancelled sources.
 * Sources therefore change lists only in Get, Add or that pass, never at the moment a sound ends
 * or a canceller is triggered. The tests read the stored entries through Busy and Free, since the
 * returned events are copies.
 */
#include "studio/audio/audio_source_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/config_asset.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/scene.h"
#include "studio/audio/audio_test_support.h"

namespace Tarnwick::Core::Runtime::Audio {
namespace {

using AudioTest::Cancellers;
using ::Engine::AudioSource;
using ::Engine::Ref;

class AudioSourcePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioTest::RegisterAll();
        mixer = ::Engine::ConfigAsset::CreateInstance<::Engine::AudioMixer>();
        group = mixer->CreateGroup("SFX");
        pool = std::make_unique<AudioSourcePool>(::Engine::GameObject::Create("SFX_pool"), group);
        clip = AudioTest::Clip("hit", 1.0f);
    }

    // Hands out a source and starts the clip on it, as the manager does.
    AudioSourcePool::Event Play(SharedAudioCancellers cancellers = nullptr, bool ignoreFirst = false,
                                const Ref<AudioSource>& reference = {}) {
        AudioSourcePool::Event e = pool->Get(std::move(cancellers), ignoreFirst, reference);
        e.source->set_clip(clip);
        e.source->Play();
        return e;
    }
    // One frame, then the per-frame pass; returns the cancellers it restored.
    std::vector<const void*> Frame(std::vector<AudioSourcePool*> pools = {}) {
        ::Engine::Step(0.1);
        // Without an argument the pass runs over the fixture's own pool only.
        if (pools.empty()) pools.push_back(pool.get());
        AudioSourcePool::FreeUpPools(pools, set);
        // The set keeps its content after the pass, so the cancellers found triggered can still be
        // listed here, by identity, although they are already restored.
        std::vector<const void*> restored;
        for (const auto& c : set) restored.push_back(c.Identity());
        return restored;
    }

    Ref<::Engine::AudioMixer> mixer;
    Ref<::Engine::AudioMixerGroup> group;
    std::unique_ptr<AudioSourcePool> pool;
    Ref<::Engine::AudioClip> clip;
    AudioSourcePool::CancellerSet set;
};

TEST_F(AudioSourcePoolTest, FinishedSourcesAreReusedAndNewOnesGetTheGroup) {
    AudioSourcePool::Event first = Play();
    EXPECT_EQ(first.source->outputAudioMixerGroup(), group);
    EXPECT_FALSE(first.source->playOnAwake());
    EXPECT_EQ(first.source->gameObject()->name(), "SFX_pool");
    // At 0.1 s the clip is still running; the ten further frames bring it to 1.1 s, past its end,
    // and the pass moves the source to the free list.
    Frame();
    EXPECT_EQ(pool->Busy().size(), 1u) << "still playing";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(pool->Busy().empty());
    ASSERT_EQ(pool->Free().size(), 1u);
    EXPECT_FALSE(first.source->clip()) << "a freed source lets go of its clip";

    AudioSourcePool::Event again = Play();
    EXPECT_EQ(again.source, first.source);
    EXPECT_TRUE(pool->Free().empty());
}

// Handing out a source does not start it. One that was never played counts as finished, so the
// next pass takes it back.
TEST_F(AudioSourcePoolTest, SourceWithoutClipReturnsAtTheNextPass) {
    AudioSourcePool::Event e = pool->Get(nullptr, false);
    EXPECT_EQ(pool->Busy().size(), 1u);
    Frame();
    EXPECT_TRUE(pool->Busy().empty());
    ASSERT_EQ(pool->Free().size(), 1u);
    EXPECT_EQ(pool->Free()[0].source, e.source);
}

TEST_F(AudioSourcePoolTest, ExhaustedPoolCutsTheNewestSoundNotTheOldest) {
    std::vector<Ref<AudioSource>> sources;
    // Ten plays fill the pool to its cap, with sources[9] at the back of the busy list. The plain
    // engine step that follows runs no pass and puts every sound at 0.5 s, so a restarted source
    // can be told by its time of 0.
    for (int i = 0; i < AudioSourcePool::DEFAULT_MAX_SIZE; ++i) sources.push_back(Play().source);
    EXPECT_EQ(std::set<const void*>({sources[0].Identity(), sources[9].Identity()}).size(), 2u);
    ::Engine::Step(0.5);

    AudioCanceller token;
    AudioSourcePool::Event eleventh = Play(Cancellers(token));
    EXPECT_EQ(eleventh.source, sources[9]) << "the last handed out is taken over";
    EXPECT_FLOAT_EQ(eleventh.source->time(), 0.0f) << "and restarted";
    EXPECT_NEAR(sources[0]->time(), 0.5, 1e-4) << "the oldest plays on";
    EXPECT_EQ(pool->Busy().size(), 10u) << "never listed twice";
    EXPECT_EQ(pool->Busy().back(), eleventh);
    EXPECT_EQ(sources[0]->gameObject()->GetComponents<AudioSource>().size(), 10u)
        << "no more than the cap is made";

    // A twelfth play takes over the same source again. The 1.2 s that follow end all sounds, and
    // the free list must hold 10 entries, not 12.
    Play();
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_TRUE(pool->Busy().empty());
    EXPECT_EQ(pool->Free().size(), 10u) << "each source freed once";
}

TEST_F(AudioSourcePoolTest, TriggeredCancellerStopsItsSoundsAtTheNextPassAndIsRestored) {
    AudioCanceller token, other;
    AudioSourcePool::Event a = Play(Cancellers(token));
    // This sound carries the triggered canceller second in its list, so the pass must look beyond
    // the first one. The token is met twice, at b and at a, but the set holds it once; it still
    // reads as cancelled at a because restoring comes after the walk.
    AudioSourcePool::Event b = Play(Cancellers(other, token));
    AudioSourcePool::Event c = Play(Cancellers(other));
    token.Cancel();
    EXPECT_TRUE(a.source->isPlaying()) << "nothing stops before the pass";
    const auto restored = Frame();
    EXPECT_FALSE(a.source->isPlaying());
    EXPECT_FALSE(b.source->isPlaying());
    EXPECT_TRUE(c.source->isPlaying());
    EXPECT_FALSE(token.Cancelled());
    EXPECT_EQ(restored, (std::vector<const void*>{Ref<IAudioEventCanceller>(&token).Identity()}));
    EXPECT_EQ(pool->Busy().size(), 1u);
}

// A pass restores only cancellers found on busy entries. One triggered while nothing carries it
// stays cancelled and therefore stops the next sound that does, at that sound's first pass.
TEST_F(AudioSourcePoolTest, CancellerTriggeredWhileIdleWaitsForTheNextSoundCarryingIt) {
    AudioCanceller token;
    token.Cancel();
    Frame();
    EXPECT_TRUE(token.Cancelled()) << "no busy sound carried it";
    AudioSourcePool::Event e = Play(Cancellers(token));
    Frame();
    EXPECT_FALSE(e.source->isPlaying());
    EXPECT_FALSE(token.Cancelled());
}

TEST_F(AudioSourcePoolTest, IgnoreFirstSurvivesOnePassUnlessAnotherSoundReArmedTheCanceller) {
    {
        AudioCanceller token;
        AudioSourcePool::Event e = Play(Cancellers(token), true);
        token.Cancel();
        Frame();
        EXPECT_TRUE(e.source->isPlaying()) << "first pass skipped";
        // The flag is read from the stored entry because the copy in e keeps the value it was
        // handed out with.
        EXPECT_FALSE(pool->Busy().back().ignoreFirstCancellation)
            << "the flag is used up on the stored entry";
        Frame();
        EXPECT_FALSE(e.source->isPlaying());
        EXPECT_FALSE(token.Cancelled());
    }
    {
        AudioCanceller token;
        AudioSourcePool::Event shielded = Play(Cancellers(token), true);
        // Started last, the plain sound is visited first and reports the token. The shielded one
        // only loses its flag in that pass, and by the next pass the token has been restored, so
        // it plays on.
        AudioSourcePool::Event plain = Play(Cancellers(token));
        token.Cancel();
        Frame();
        EXPECT_FALSE(plain.source->isPlaying());
        EXPECT_TRUE(shielded.source->isPlaying());
        EXPECT_FALSE(token.Cancelled()) << "re-armed by the other sound's stop";
        Frame();
        EXPECT_TRUE(shielded.source->isPlaying());
    }
}

TEST_F(AudioSourcePoolTest, ACancellationReachesEveryPool) {
    Ref<::Engine::AudioMixerGroup> musicGroup = mixer->CreateGroup("Music");
    AudioSourcePool music(::Engine::GameObject::Create("Music_pool"), musicGroup);
    AudioCanceller token;
    AudioSourcePool::Event sfx = Play(Cancellers(token));
    // Play works on the fixture's pool only, so the sound in the second pool is started by hand.
    AudioSourcePool::Event song = music.Get(Cancellers(token), false);
    song.source->set_clip(clip);
    song.source->Play();
    token.Cancel();
    // Both pools must go into one call. The token is restored at the end of a call, so a separate
    // call for the second pool would no longer see it as cancelled.
    Frame({pool.get(), &music});
    EXPECT_FALSE(sfx.source->isPlaying());
    EXPECT_FALSE(song.source->isPlaying());
    EXPECT_FALSE(token.Cancelled());
    EXPECT_EQ(song.source->outputAudioMixerGroup(), musicGroup);
}

// Follows one source through an override and back. The override mark travels with the entry to the
// free list, and the next Get without a reference sees it and copies the default settings, which
// also clears the mark.
TEST_F(AudioSourcePoolTest, OverrideSettingsAreCopiedThenResetFromTheDefaultSource) {
    Ref<AudioSource> designed = ::Engine::GameObject::Create("designed")->AddComponent<AudioSource>();
    designed->set_playOnAwake(false);
    designed->set_loop(true);
    designed->set_spatialBlend(0.75f);
    designed->set_priority(3);
    designed->set_outputAudioMixerGroup(mixer->CreateGroup("Other"));

    AudioSourcePool::Event overridden = Play(nullptr, false, designed);
    EXPECT_TRUE(overridden.isOverrided);
    EXPECT_TRUE(overridden.source->loop());
    EXPECT_FLOAT_EQ(overridden.source->spatialBlend(), 0.75f);
    EXPECT_EQ(overridden.source->priority(), 3);
    EXPECT_EQ(overridden.source->outputAudioMixerGroup(), group) << "the pool's group is put back";
    EXPECT_TRUE(overridden.source->enabled());
    // Stopping alone leaves the entry busy; the pass in the following frame makes it free, so that
    // the next Play gets the same source.
    overridden.source->Stop();
    Frame();

    AudioSourcePool::Event plain = Play();
    EXPECT_EQ(plain.source, overridden.source);
    EXPECT_FALSE(plain.isOverrided);
    EXPECT_FALSE(plain.source->loop());
    EXPECT_FLOAT_EQ(plain.source->spatialBlend(), 0.0f);
    EXPECT_EQ(plain.source->priority(), ::Engine::AudioSource::DefaultPriority);
    EXPECT_EQ(plain.source->outputAudioMixerGroup(), group);

    Ref<AudioSource> fallback = AudioSourcePool::DefaultAudioSource();
    EXPECT_EQ(fallback->gameObject()->name(), "DefaultAudioSource");
    EXPECT_FALSE(fallback->gameObject()->activeSelf());
    EXPECT_FALSE(fallback->playOnAwake());
    plain.source->Stop();
    Frame();
    EXPECT_FALSE(Play(nullptr, false, fallback).isOverrided) << "the default source is no override";
}

// The first Add moves the entry from busy to free. The second finds an equal entry already free
// and changes nothing, so a source cannot be handed out twice.
TEST_F(AudioSourcePoolTest, AddRefusesAnEntryAlreadyFree) {
    AudioSourcePool::Event e = pool->Get(nullptr, false);
    EXPECT_TRUE(pool->Add(e));
    EXPECT_FALSE(pool->Add(e));
    EXPECT_EQ(pool->Free().size(), 1u);
    EXPECT_TRUE(pool->Busy().empty());
}

// Loses one source from each list. The pass drops the dead busy entry but does not look at the
// free list; the dead free entry goes only when the next Get pops it, finds no source and makes a
// new one.
TEST_F(AudioSourcePoolTest, SourcesDestroyedFromOutsideAreReplaced) {
    AudioSourcePool::Event busy = Play();
    AudioSourcePool::Event freed = pool->Get(nullptr, false);
    Frame();
    ASSERT_EQ(pool->Free().size(), 1u);
    ::Engine::Object::DestroyImmediate(freed.source);
    ::Engine::Object::DestroyImmediate(busy.source);
    Frame();
    EXPECT_TRUE(pool->Busy().empty());
    AudioSourcePool::Event fresh = Play();
    EXPECT_TRUE(fresh.source);
    EXPECT_TRUE(fresh.source->isPlaying());
}

TEST(DefaultAudioSourceTest, MadeBeforeTheFirstSceneAsAnInactivePersistentSource) {
    AudioTest::RegisterAll();
    AudioSourcePool::RegisterRunOnLoad();
    const auto names = ::Engine::RunOnLoad::Names(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    EXPECT_NE(std::find(names.begin(), names.end(), "DefaultAudioSource"), names.end());
    ::Engine::RunOnLoad::RunPhase(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    Ref<AudioSource> source = AudioSourcePool::DefaultAudioSource();
    // Counts the root objects of that name in the persistent scene. Had the start-up function not
    // filled the shared slot, asking for the source would have made a second holder. The count
    // takes in any holder already in that scene, so it also depends on none being left from
    // before.
    int made = 0;
    for (const Ref<::Engine::GameObject>& root : source->gameObject()->scene().GetRootGameObjects())
        made += root->name() == "DefaultAudioSource" ? 1 : 0;
    EXPECT_EQ(made, 1) << "the start-up step made it; asking for it made no other";
    EXPECT_EQ(source->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_FALSE(source->gameObject()->activeSelf());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Audio
