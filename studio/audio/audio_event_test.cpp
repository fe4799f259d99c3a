/*
 * Tests the sound description and the event around it: random picks within bounds, playing without
 * clips, what each raise passes to its listeners, and the two canceller kinds. The fixture seeds
 * the random generators, so the draws repeat from run to run. Raises are observed by listeners
 * that record what the preset holds at that moment.
 */
#include "studio/audio/audio_event.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "studio/audio/audio_test_support.h"
#include "studio/mvvm/member_attributes.h"

namespace Tarnwick::Core::Runtime::Audio {
namespace {

using AudioTest::Clip;
using ::Engine::Ref;

// Each test gets a fresh event and a fresh source, so presets and playing state do not carry over
// between tests.
class AudioEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioTest::RegisterAll();
        AudioTest::SeedRandom(7);
        audioEvent = ::Engine::ConfigAsset::CreateInstance<AudioEvent>();
        source = ::Engine::GameObject::Create("speaker")->AddComponent<::Engine::AudioSource>();
        // Keeps the source from starting by itself, so isPlaying() reflects only what the event
        // did.
        source->set_playOnAwake(false);
    }

    // Returns a reference to the event's own preset, so edits made through it reach the next play
    // or raise.
    AudioEventData& Data() { return audioEvent->Preset; }

    Ref<AudioEvent> audioEvent;
    Ref<::Engine::AudioSource> source;
};

TEST_F(AudioEventTest, PlayPicksClipVolumeAndPitchWithinTheDescription) {
    const std::vector<Ref<::Engine::AudioClip>> clips{Clip("a"), Clip("b"), Clip("c")};
    audioEvent->SetClips(clips);
    Data().set_VolumeRange({0.8f, 1.2f});
    Data().set_PitchRange({0.5f, 2.0f});

    std::set<std::string> clipsSeen;
    std::set<float> volumesSeen;
    // With 60 uniform picks from three clips, the chance of missing one is about 8 in 100 billion,
    // and the fixed seed makes the outcome repeat anyway.
    for (int i = 0; i < 60; ++i) {
        audioEvent->Play(source);
        ASSERT_TRUE(source->isPlaying());
        clipsSeen.insert(source->clip()->name());
        EXPECT_GE(source->volume(), 0.8f);
        EXPECT_LE(source->volume(), 1.2f);
        EXPECT_GE(source->pitch(), 0.5f);
        EXPECT_LE(source->pitch(), 2.0f);
        volumesSeen.insert(source->volume());
    }
    EXPECT_EQ(clipsSeen, (std::set<std::string>{"a", "b", "c"}));
    // Asking for more than 50 different values out of 60 leaves room for a few equal floats.
    EXPECT_GT(volumesSeen.size(), 50u) << "a new volume on each play";

    // Fixed bounds always give the bound; the seed makes the sequence repeatable.
    Data().set_VolumeRange({1.0f, 1.0f});
    Data().set_PitchRange({1.0f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(Data().Volume(), 1.0f);
        EXPECT_FLOAT_EQ(Data().Pitch(), 1.0f);
    }
    Data().set_VolumeRange({0.0f, 1.0f});
    // Both passes seed with 3 and then draw three volumes and one clip. Braced lists evaluate from
    // left to right, so the draws happen in the same order and must match exactly.
    AudioTest::SeedRandom(3);
    const std::vector<float> first{Data().Volume(), Data().Volume(), Data().Volume()};
    const std::string firstClip = Data().Clip()->name();
    AudioTest::SeedRandom(3);
    EXPECT_EQ((std::vector<float>{Data().Volume(), Data().Volume(), Data().Volume()}), first);
    EXPECT_EQ(Data().Clip()->name(), firstClip);
}

TEST_F(AudioEventTest, WithoutClipsNothingPlays) {
    EXPECT_FALSE(Data().HasClips());
    EXPECT_FALSE(Data().Clip());
    // The clip and the 0.3 volume are set beforehand so that a partial write by Play would show.
    const Ref<::Engine::AudioClip> kept = Clip("kept");
    source->set_clip(kept);
    source->set_volume(0.3f);
    audioEvent->Play(source);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), kept) << "the source is left as it was";
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}

TEST_F(AudioEventTest, SetClipsKeepsACopy) {
    std::vector<Ref<::Engine::AudioClip>> clips{Clip("a")};
    audioEvent->SetClips(clips);
    // Growing the caller's vector must not reach the preset, whose count stays at 1.
    clips.push_back(Clip("b"));
    ASSERT_EQ(Data().Clips().size(), 1u);
    // An empty span is a valid argument and clears the list.
    audioEvent->SetClips({});
    EXPECT_FALSE(Data().HasClips());
}

TEST_F(AudioEventTest, EachRaiseCarriesItsCancellersAndFlagToTheListeners) {
    Ref<AudioCancellerObject> designed = ::Engine::ConfigAsset::CreateInstance<AudioCancellerObject>();
    Data().set_DefaultCancellers({designed});
    AudioCanceller chest, lid;

    struct Seen {
        std::vector<const void*> cancellers;
        bool ignoreFirst;
    };
    std::vector<Seen> seen;
    std::vector<std::string> order;
    audioEvent->GenericInvoked().Add([&](const AudioEventData& data) {
        order.push_back("typed");
        Seen s{{}, data.IngnoreFirstCancellation};
        // The identities are copied out during the callback because the next raise replaces the
        // list on the preset.
        for (const auto& c : *data.Cancellers()) s.cancellers.push_back(c.Identity());
        seen.push_back(s);
        EXPECT_EQ(&data, &Data()) << "listeners get the preset itself";
    });
    audioEvent->Invoked().Add([&] { order.push_back("untyped"); });

    // Plain and asset cancellers are both wrapped as interface Refs, so one list can hold either
    // kind and identities can be compared.
    const Ref<IAudioEventCanceller> chestRef(&chest), lidRef(&lid), designedRef(designed);
    // The first raise sets the flag to true, which lets the second one show that Invoke() resets
    // it to false.
    audioEvent->Invoke(true, {chestRef, lidRef});
    audioEvent->Invoke();
    // The vector converts to the span overload, which passes false for the flag. With no entries,
    // SetCancellers chooses the default list.
    audioEvent->Invoke(std::vector<Ref<IAudioEventCanceller>>{});
    audioEvent->Invoke(std::vector<Ref<IAudioEventCanceller>>{lidRef});

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].cancellers, (std::vector<const void*>{chestRef.Identity(), lidRef.Identity()}));
    EXPECT_TRUE(seen[0].ignoreFirst);
    EXPECT_EQ(seen[1].cancellers, (std::vector<const void*>{designedRef.Identity()}))
        << "Invoke() uses the defaults";
    EXPECT_FALSE(seen[1].ignoreFirst);
    EXPECT_EQ(seen[2].cancellers, (std::vector<const void*>{designedRef.Identity()}))
        << "an empty list falls back";
    EXPECT_EQ(seen[3].cancellers, (std::vector<const void*>{lidRef.Identity()})) << "only the given ones";
    EXPECT_FALSE(seen[3].ignoreFirst);
    // Four raises give four pairs, with the typed listener ahead of the untyped one in each.
    EXPECT_EQ(order, (std::vector<std::string>{"typed", "untyped", "typed", "untyped", "typed", "untyped",
                                               "typed", "untyped"}));
}

TEST_F(AudioEventTest, OverrideSourceOnlyWhenSwitchedOn) {
    Optional<Ref<::Engine::AudioSource>> over(source);
    // The source stays set while the switch is off, so the empty result comes from Enabled and not
    // from a missing value.
    over.Enabled = false;
    Data().set_OverrideSourceSettings(over);
    EXPECT_FALSE(Data().OverrideSourceSettings());
    over.Enabled = true;
    // The setter takes its argument by value, so changing Enabled on the local has no effect until
    // it is set again.
    Data().set_OverrideSourceSettings(over);
    EXPECT_EQ(Data().OverrideSourceSettings(), source);
}

TEST_F(AudioEventTest, ShownToDesignersAsAudioEvent) {
    const ::Tarnwick::MVVM::Runtime::Members::CustomMemberDisplayName* display = nullptr;
    ASSERT_TRUE(::Tarnwick::MVVM::Runtime::Members::CustomMemberDisplayName::TryGet(
        ::Engine::TypeOf<AudioEvent>(), display));
    EXPECT_EQ(display->DisplayName, "AudioEvent");
    // The listener argument type is the description itself, not the event.
    EXPECT_EQ(audioEvent->GetGenericType(), ::Engine::TypeOf<AudioEventData>());
}

TEST(AudioCancellerTest, BothKindsStartClearAndToggle) {
    AudioTest::RegisterAll();
    AudioCanceller plain;
    Ref<AudioCancellerObject> asset = ::Engine::ConfigAsset::CreateInstance<AudioCancellerObject>();
    // The casts give both elements the same pointer type, which the braced list needs, and make
    // the calls go through the interface.
    for (IAudioEventCanceller* c :
         {static_cast<IAudioEventCanceller*>(&plain), static_cast<IAudioEventCanceller*>(asset.Get())}) {
        EXPECT_FALSE(c->Cancelled());
        c->Cancel();
        // Cancelling twice shows that Cancel sets the flag instead of flipping it.
        c->Cancel();
        EXPECT_TRUE(c->Cancelled());
        c->Restore();
        EXPECT_FALSE(c->Cancelled());
    }
    EXPECT_TRUE(
        ::Engine::TypeOf<IAudioEventCanceller>()->IsAssignableFrom(::Engine::TypeOf<AudioCancellerObject>()));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Audio
