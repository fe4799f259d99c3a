/*
 * Drives an AudioManager through a fake updater: the fixture builds a mixer with two groups and an
 * empty data model, a test lists events, groups or channel switches on the manager, then raises
 * start and, where needed, updates by hand. Sounds are observed through the static LastAudioSource
 * and the busy lists of the group pools, and switches through the mixer's exposed parameters.
 * Lists have to be filled before Start, since pools and subscriptions come into being when the
 * start event is raised.
 */
#include "studio/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/config_asset.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "studio/audio/audio_test_support.h"
#include "studio/core/sub_systems_initializer.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::Core::Runtime::Audio {
namespace {

using ::Engine::Ref;
namespace MVVM = ::Tarnwick::MVVM::Runtime;

// The relay's two events, raised by the test.
class FakeUpdater final : public ::Tarnwick::Common::Runtime::SubSystemsInitializer::IUpdater {
public:
    ::Engine::Event<>& onUpdate() override { return _update; }
    ::Engine::Event<>& onStart() override { return _start; }

private:
    ::Engine::Event<> _update;
    ::Engine::Event<> _start;
};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioTest::RegisterAll();
        mixer = ::Engine::ConfigAsset::CreateInstance<::Engine::AudioMixer>();
        // Both parameters begin at 5, a value no switch in these tests writes, so a later match on
        // -80, 0 or 100 shows that the manager wrote it.
        mixer->ExposeParameter("musicVolume", 5.0f);
        mixer->ExposeParameter("sfxVolume", 5.0f);
        sfx = mixer->CreateGroup("SFX");
        music = mixer->CreateGroup("Music");
        manager = ::Engine::ConfigAsset::CreateInstance<AudioManager>();
        manager->set_name("MainAudio");
        manager->set_Mixer(mixer);
        manager->Groups() = {sfx, music};
        model = ::Engine::ConfigAsset::CreateInstance<MVVM::DataModel>();
    }

    // Builds an event whose single clip bears the same name as its id, so a test can tell from the
    // playing clip which event was raised. Joining the model does not connect the event to the
    // manager: the test must also list the model in DataModelsWithEvents, or the event itself in
    // Events, before Start.
    Ref<AudioEvent> AddEvent(const std::string& guid, const Ref<::Engine::AudioMixerGroup>& group,
                             float length = 1.0f) {
        Ref<AudioEvent> e = ::Engine::ConfigAsset::CreateInstance<AudioEvent>();
        e->GUIDFieldValue().SetUserDefinedID(guid);
        e->Preset.set_MixerGroup(group);
        const std::vector<Ref<::Engine::AudioClip>> clips{AudioTest::Clip(guid, length)};
        e->SetClips(clips);
        model->AddMember(e);
        return e;
    }
    // Setup only hooks the manager to the updater; the pools appear with the raise that follows.
    // Calling the two steps apart lets a test check what happens in between.
    void Start() {
        manager->SetupRefrences(updater);
        updater.onStart().Raise();
    }
    // Time moves before the update is raised, so the manager's pass sees the playback state after
    // the step. Eleven calls make 1.1 s, enough to finish a default clip of 1 s.
    void Frame() {
        ::Engine::Step(0.1);
        updater.onUpdate().Raise();
    }
    static float Param(const Ref<::Engine::AudioMixer>& m, const char* name) {
        float v = 0.0f;
        EXPECT_TRUE(m->GetFloat(name, v)) << name;
        return v;
    }

    Ref<::Engine::AudioMixer> mixer;
    Ref<::Engine::AudioMixerGroup> sfx, music;
    Ref<AudioManager> manager;
    Ref<MVVM::DataModel> model;
    FakeUpdater updater;
};

TEST_F(AudioManagerTest, StartMakesOnePersistentPoolObjectPerGroupInOrder) {
    Start();
    Ref<::Engine::Transform> audio = manager->AudioSourcesParent();
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->gameObject()->name(), "audio");
    ASSERT_EQ(audio->childCount(), 2);
    EXPECT_EQ(audio->GetChild(0)->gameObject()->name(), "SFX_pool");
    EXPECT_EQ(audio->GetChild(1)->gameObject()->name(), "Music_pool");
    ASSERT_NE(manager->PoolOf(music), nullptr);
    EXPECT_EQ(manager->PoolOf(music)->MaxSize(), 10);
    // A group the manager was never given has no pool, and asking for it yields null instead of
    // making one.
    EXPECT_EQ(manager->PoolOf(mixer->CreateGroup("Voice")), nullptr);
    EXPECT_EQ(audio->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(AudioManagerTest, AGroupListedTwiceIsAConfigurationFault) {
    manager->Groups() = {sfx, music, sfx};
    // Setup stands outside the expectation on purpose: the repeated group must be reported when
    // start is raised, not earlier.
    manager->SetupRefrences(updater);
    EXPECT_THROW(updater.onStart().Raise(), ::Engine::DuplicateKeyException);
}

TEST_F(AudioManagerTest, RaisedEventsPlayFromTheirGroupsPoolOnlyAfterStart) {
    Ref<AudioEvent> hit = AddEvent("hit", sfx);
    Ref<AudioEvent> theme = AddEvent("theme", music);
    manager->DataModelsWithEvents() = {model};

    // The model is already listed here, yet the event has no listener until start, so this raise
    // is lost and is not played later.
    hit->Invoke();
    EXPECT_FALSE(AudioManager::LastAudioSource()) << "nothing plays before the start";

    Start();
    hit->Invoke();
    Ref<::Engine::AudioSource> hitSource = AudioManager::LastAudioSource();
    ASSERT_TRUE(hitSource);
    EXPECT_TRUE(hitSource->isPlaying());
    EXPECT_EQ(hitSource->clip()->name(), "hit");
    EXPECT_EQ(hitSource->outputAudioMixerGroup(), sfx);
    EXPECT_EQ(hitSource->gameObject()->name(), "SFX_pool");

    theme->Invoke();
    EXPECT_EQ(AudioManager::LastAudioSource()->gameObject()->name(), "Music_pool");
    EXPECT_EQ(manager->PoolOf(sfx)->Busy().size(), 1u);
    EXPECT_EQ(manager->PoolOf(music)->Busy().size(), 1u);

    // The 1 s clip has ended after these 1.1 s, so the source is back on the free list. It is the
    // only one there, which is why the next raise must get the very same source.
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_TRUE(manager->PoolOf(sfx)->Busy().empty()) << "finished sources are freed every frame";
    hit->Invoke();
    EXPECT_EQ(AudioManager::LastAudioSource(), hitSource) << "and reused";
}

// Neither event stops the start itself; the missing pool shows only when the event is raised. The
// message names both the group and the manager asset, while an event with no group is checked for
// the exception type alone.
TEST_F(AudioManagerTest, EventOfAnUnlistedGroupFailsWhenRaisedAndPlaysNothing) {
    Ref<AudioEvent> voice = AddEvent("voice", mixer->CreateGroup("Voice"));
    Ref<AudioEvent> orphan = AddEvent("orphan", nullptr);
    manager->DataModelsWithEvents() = {model};
    Start();
    try {
        voice->Invoke();
        FAIL() << "no error";
    } catch (const ::Engine::Exception& e) {
        EXPECT_STREQ(e.what(), "AudioMixerGroup Voice not assigned in MainAudio");
    }
    EXPECT_THROW(orphan->Invoke(), ::Engine::Exception);
    EXPECT_FALSE(AudioManager::LastAudioSource());
}

// Subscriptions are counted, not merged. The first manager knows the event only by reference, as
// it does not list the model, so one raise gives one busy source. The second lists the model and
// also refers to the same member, so one raise takes two sources.
TEST_F(AudioManagerTest, EventsFromReferencesAndModelsPlayOncePerSubscription) {
    Ref<AudioEvent> hit = AddEvent("hit", sfx);
    manager->Events().emplace_back(Ref<MVVM::DataModelMember>(hit));
    Start();
    hit->Invoke();
    EXPECT_EQ(manager->PoolOf(sfx)->Busy().size(), 1u);

    Ref<AudioManager> twice = ::Engine::ConfigAsset::CreateInstance<AudioManager>();
    twice->Groups() = {music};
    Ref<AudioEvent> song = AddEvent("song", music);
    twice->DataModelsWithEvents() = {model};
    twice->Events().emplace_back(Ref<MVVM::DataModelMember>(song));
    // A relay of its own starts the second manager without raising the first manager's start
    // again.
    FakeUpdater other;
    twice->SetupRefrences(other);
    other.onStart().Raise();
    song->Invoke();
    EXPECT_EQ(twice->PoolOf(music)->Busy().size(), 2u) << "reached through the model and a reference";
}

// Covers a member of another event type and a null member. Both are accepted by setup and rejected
// at start with the same cast exception.
TEST_F(AudioManagerTest, AnEventReferenceMustReachAnAudioEvent) {
    Ref<MVVM::StringEvent> said = ::Engine::ConfigAsset::CreateInstance<MVVM::StringEvent>();
    for (const Ref<MVVM::DataModelMember>& member :
         {Ref<MVVM::DataModelMember>(said), Ref<MVVM::DataModelMember>()}) {
        Ref<AudioManager> m = ::Engine::ConfigAsset::CreateInstance<AudioManager>();
        m->Events().emplace_back(member);
        FakeUpdater relay;
        m->SetupRefrences(relay);
        EXPECT_THROW(relay.onStart().Raise(), ::Engine::InvalidCastException);
    }
}

TEST_F(AudioManagerTest, CancelledSoundStopsAtTheNextFrame) {
    // Five seconds of clip rule out that the sound ends by itself within the few frames used here,
    // so a stop can only come from the canceller.
    Ref<AudioEvent> chest = AddEvent("chest", sfx, 5.0f);
    manager->DataModelsWithEvents() = {model};
    Start();
    AudioCanceller lid;
    chest->Invoke({Ref<IAudioEventCanceller>(&lid)});
    Ref<::Engine::AudioSource> playing = AudioManager::LastAudioSource();
    lid.Cancel();
    Frame();
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_FALSE(lid.Cancelled());
    EXPECT_TRUE(manager->PoolOf(sfx)->Busy().empty());

    // With the leading true, the first pass only uses up the ignore flag. Nothing restores the
    // canceller in that pass, so it is still cancelled when the second pass looks and stops the
    // sound.
    chest->Invoke(true, {Ref<IAudioEventCanceller>(&lid)});
    lid.Cancel();
    Frame();
    EXPECT_TRUE(AudioManager::LastAudioSource()->isPlaying()) << "ignore-first survives one frame";
    Frame();
    EXPECT_FALSE(AudioManager::LastAudioSource()->isPlaying());
}

// The same pooled source plays twice, first with the designed settings and then without an
// override. Its blend must go from 1 back to 0, and the output group must stay the pool's although
// the designed source has none set.
TEST_F(AudioManagerTest, OverrideSourceSettingsApplyToThatPlayOnly) {
    Ref<::Engine::AudioSource> designed =
        ::Engine::GameObject::Create("designed")->AddComponent<::Engine::AudioSource>();
    designed->set_playOnAwake(false);
    designed->set_spatialBlend(1.0f);
    Ref<AudioEvent> steps = AddEvent("steps", sfx);
    steps->Preset.set_OverrideSourceSettings(Optional<Ref<::Engine::AudioSource>>(designed));
    manager->DataModelsWithEvents() = {model};
    Start();
    steps->Invoke();
    Ref<::Engine::AudioSource> used = AudioManager::LastAudioSource();
    EXPECT_FLOAT_EQ(used->spatialBlend(), 1.0f);
    EXPECT_EQ(used->outputAudioMixerGroup(), sfx);
    for (int i = 0; i < 11; ++i) Frame();

    steps->Preset.set_OverrideSourceSettings({});
    steps->Invoke();
    EXPECT_EQ(AudioManager::LastAudioSource(), used);
    EXPECT_FLOAT_EQ(used->spatialBlend(), 0.0f) << "reset from the default source";
}

// A switch writes range.x when its channel is off and range.y when it is on: with -80 to 0, false
// gives -80 and true gives 0. The sfx switch holds a constant true and keeps the default range, so
// it gives 100.
TEST_F(AudioManagerTest, ChannelSwitchesWriteMixerParametersAndFollowTheirProperty) {
    Ref<MVVM::Members::BoolProperty> musicOn =
        ::Engine::ConfigAsset::CreateInstance<MVVM::Members::BoolProperty>();
    model->AddMember(musicOn);
    AudioManager::Settings musicSwitch;
    musicSwitch.channelEnabled = MVVM::ValueProvider<bool>(
        std::make_shared<MVVM::Property<bool>>(Ref<MVVM::DataModelMember>(musicOn)));
    musicSwitch.parameter = "musicVolume";
    musicSwitch.range = {-80.0f, 0.0f};
    AudioManager::Settings sfxSwitch;
    sfxSwitch.channelEnabled = MVVM::ValueProvider<bool>(true);
    sfxSwitch.parameter = "sfxVolume";
    EXPECT_FLOAT_EQ(sfxSwitch.range.x, -100.0f) << "a new entry's range";
    EXPECT_FLOAT_EQ(sfxSwitch.range.y, 100.0f);
    ASSERT_EQ(manager->ChannelSettings().size(), 1u) << "the asset's default entry";
    EXPECT_EQ(manager->ChannelSettings()[0].parameter, "empty");
    // The default entry stays first in the list. It names a parameter this mixer was not told to
    // expose, and start must still reach the two entries after it.
    manager->ChannelSettings().push_back(musicSwitch);
    manager->ChannelSettings().push_back(sfxSwitch);

    Start();
    EXPECT_FLOAT_EQ(Param(mixer, "musicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Param(mixer, "sfxVolume"), 100.0f);

    // Overwriting the sfx value makes the re-apply visible: a change of the music property alone
    // has to bring it from 1 back to 100.
    mixer->SetFloat("sfxVolume", 1.0f);
    musicOn->set_Value(true);
    EXPECT_FLOAT_EQ(Param(mixer, "musicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Param(mixer, "sfxVolume"), 100.0f) << "every switch is re-applied";
    musicOn->set_Value(false);
    EXPECT_FLOAT_EQ(Param(mixer, "musicVolume"), -80.0f);

    manager->Destory();
    // A manager still listening would write 0 here; -80 is left from the previous change.
    musicOn->set_Value(true);
    EXPECT_FLOAT_EQ(Param(mixer, "musicVolume"), -80.0f) << "no longer listening";
}

// The event is subscribed twice, through the model and by reference, so both handlers have to go.
// The silent raise alone would not prove that, hence the check that the event's handler list is
// empty.
TEST_F(AudioManagerTest, DestoryUnsubscribesFromEveryEvent) {
    Ref<AudioEvent> hit = AddEvent("hit", sfx);
    manager->DataModelsWithEvents() = {model};
    manager->Events().emplace_back(Ref<MVVM::DataModelMember>(hit));
    Start();
    manager->Destory();
    hit->Invoke();
    EXPECT_FALSE(AudioManager::LastAudioSource());
    EXPECT_TRUE(hit->GenericInvoked().IsEmpty());
}

// Here the manager is destroyed between setup and start without Destory being called. Raising the
// relay's events and the audio event afterwards must neither fail nor play anything.
TEST_F(AudioManagerTest, ADestroyedManagerIgnoresItsOldSubscriptions) {
    Ref<AudioEvent> hit = AddEvent("hit", sfx);
    manager->DataModelsWithEvents() = {model};
    manager->SetupRefrences(updater);
    ::Engine::Object::DestroyImmediate(manager);
    updater.onStart().Raise();
    updater.onUpdate().Raise();
    hit->Invoke();
    EXPECT_FALSE(AudioManager::LastAudioSource());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Audio
