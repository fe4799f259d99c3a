/*
 * Checks the mixer's parameter rules and group lookup on mixers built in code, then loads a mixer,
 * a group, a clip and a source from JSON in a temporary folder. The content test covers the field
 * names given in the Describe methods and the references between assets.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/game_object.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

TEST(AudioMixerTest, OnlyExposedParametersAreWrittenAndRead) {
    RegisterAudioTypes();
    Ref<AudioMixer> mixer = ConfigAsset::CreateInstance<AudioMixer>();
    mixer->ExposeParameter("music", -10.0f);

    // A value no parameter has, so a failed GetFloat that wrote to it would show up.
    float value = 123.0f;
    EXPECT_FALSE(mixer->SetFloat("sfx", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("sfx", value));
    EXPECT_FLOAT_EQ(value, 123.0f) << "untouched for an unknown parameter";
    EXPECT_FALSE(mixer->ClearFloat("sfx"));

    ASSERT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, -10.0f) << "the declared value until written";
    EXPECT_TRUE(mixer->SetFloat("music", -80.0f));
    ASSERT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    EXPECT_FALSE(mixer->GetFloat("Music", value)) << "names are exact";

    // The name is exposed again while -80 is still set, so the two lists differ: reading gives -80
    // first and the new 5 only after ClearFloat.
    mixer->ExposeParameter("music", 5.0f);
    ASSERT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, -80.0f) << "a written value outlives a new declared value";
    EXPECT_TRUE(mixer->ClearFloat("music"));
    ASSERT_TRUE(mixer->GetFloat("music", value));
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Exposing the name twice replaced the entry and did not add a second.
    EXPECT_EQ(mixer->exposedParameters().size(), 1u);
}

TEST(AudioMixerTest, GroupsBelongToTheirMixerAndAreFoundByName) {
    RegisterAudioTypes();
    Ref<AudioMixer> mixer = ConfigAsset::CreateInstance<AudioMixer>();
    Ref<AudioMixerGroup> master = mixer->CreateGroup("Master");
    Ref<AudioMixerGroup> music = mixer->CreateGroup("Music");
    Ref<AudioMixerGroup> sfx = mixer->CreateGroup("SFX");

    EXPECT_EQ(music->audioMixer(), mixer);
    EXPECT_EQ(music->ToString(), "Music");
    // "M" is found in Master and Music but not in SFX, and the result keeps the order of creation.
    EXPECT_EQ(mixer->FindMatchingGroups("M"), (std::vector<Ref<AudioMixerGroup>>{master, music}));
    EXPECT_EQ(mixer->FindMatchingGroups(""), (std::vector<Ref<AudioMixerGroup>>{master, music, sfx}));
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    // Groups serve as map keys through their Ref, so this needs both hashing and equality of Ref.
    std::unordered_map<Ref<AudioMixerGroup>, int> byGroup{{master, 1}, {music, 2}};
    EXPECT_EQ(byGroup.at(music), 2);
}

TEST(AudioContentTest, MixersGroupsClipsAndSourcesLoadFromContent) {
    // Types are registered before anything loads, because content names them by "$type".
    RegisterAudioTypes();
    Testing::TempDir dir;
    AssetDatabase::SetContentRoot(dir.path());
    // Main lists Music, and Music points back to Main, so loading has to cope with a cycle.
    Testing::WriteFile(dir / "audio/Main.asset.json", R"({"$type": "Engine.AudioMixer",
        "m_ExposedParameters": [{"name": "musicVolume", "value": -3}],
        "m_Groups": [{"asset": "audio/Music"}]})");
    Testing::WriteFile(dir / "audio/Music.asset.json",
                       R"({"$type": "Engine.AudioMixerGroup", "m_AudioMixer": {"asset": "audio/Main"}})");
    Testing::WriteFile(dir / "audio/Theme.asset.json", R"({"$type": "Engine.AudioClip", "m_Length": 2.5})");
    // The keys must match the names in AudioSource::Describe letter for letter, such as
    // "m_audioClip" beside "Loop".
    Testing::WriteFile(dir / "Speaker.prefab.json", R"({"components": [{"$type": "Engine.AudioSource",
        "m_audioClip": {"asset": "audio/Theme"}, "m_Volume": 0.5, "m_Pitch": 1.5, "Loop": true,
        "m_PlayOnAwake": false, "OutputAudioMixerGroup": {"asset": "audio/Music"}, "Priority": 7}]})");

    // Asset paths are relative to the content root and leave out the ".asset.json" ending.
    Ref<AudioMixer> mixer = RefCast<AudioMixer>(AssetDatabase::Load("audio/Main"));
    ASSERT_TRUE(mixer);
    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("musicVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);
    ASSERT_EQ(mixer->groups().size(), 1u);
    // The back reference must be the very mixer that was loaded, not a second copy made while
    // following the cycle.
    EXPECT_EQ(mixer->groups()[0]->audioMixer(), mixer);
    // The JSON holds no name; "Music" matches the file's name.
    EXPECT_EQ(mixer->groups()[0]->name(), "Music");

    Ref<GameObject> prefab = RefCast<GameObject>(AssetDatabase::Load("Speaker"));
    ASSERT_TRUE(prefab);
    Ref<AudioSource> source = prefab->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip()->name(), "Theme");
    EXPECT_FLOAT_EQ(source->clip()->length(), 2.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->playOnAwake());
    // The group reached through the prefab and the one in the mixer's list must be one instance.
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer->groups()[0]);
    EXPECT_EQ(source->priority(), 7);
}

}  // namespace
}  // namespace Engine
