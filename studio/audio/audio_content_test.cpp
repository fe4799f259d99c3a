/*
 * Loads an audio manager purely from JSON assets and follows one sound through it: the start sets
 * a mixer parameter, a property change moves it, an invoked event plays on a pooled source, and a
 * canceller ends the sound. The assets refer to each other by path, so they are all written under
 * a temporary content root before the manager is loaded. The test raises start and update by hand
 * through its own updater.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/audio/audio_manager.h"
#include "studio/audio/audio_test_support.h"
#include "studio/core/sub_systems_initializer.h"
#include "studio/mvvm/binding_types.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/property_members.h"

namespace Tarnwick::Core::Runtime::Audio {
namespace {

using ::Engine::Ref;

// Gives the test its own start and update events, so it decides when the manager starts and when a
// per-frame pass runs.
class Relay final : public ::Tarnwick::Common::Runtime::SubSystemsInitializer::IUpdater {
public:
    ::Engine::Event<>& onUpdate() override { return _update; }
    ::Engine::Event<>& onStart() override { return _start; }

private:
    ::Engine::Event<> _update;
    ::Engine::Event<> _start;
};

TEST(AudioContentTest, ADesignedManagerPlaysItsModelsEventsAndDrivesItsSwitches) {
    AudioTest::RegisterAll();
    ::Tarnwick::MVVM::Runtime::RegisterBindingTypes();
    ::Engine::Testing::TempDir dir;
    ::Engine::AssetDatabase::SetContentRoot(dir.path());
    auto write = [&](const std::string& file, const std::string& text) {
        ::Engine::Testing::WriteFile(dir / file, text);
    };
    // The exposed value 3 differs from both ends of the switch's range, -80 and 0, so the later
    // checks hold only if the manager has written the parameter.
    write("audio/Main.asset.json", R"({"$type": "Engine.AudioMixer",
        "m_ExposedParameters": [{"name": "sfxVolume", "value": 3}], "m_Groups": [{"asset": "audio/SFX"}]})");
    write("audio/SFX.asset.json",
          R"({"$type": "Engine.AudioMixerGroup", "m_AudioMixer": {"asset": "audio/Main"}})");
    write("audio/Hit.asset.json", R"({"$type": "Engine.AudioClip", "m_Length": 0.5})");
    write("audio/Lid.asset.json", R"({"$type": "Tarnwick.Core.Runtime.Audio.AudioCancellerObject"})");
    write("models/Sounds.asset.json", R"({"$type": "Tarnwick.MVVM.Runtime.DataModel",
        "_members": [{"asset": "models/Sounds/Hit"}, {"asset": "models/Sounds/SfxOn"}]})");
    // Equal bounds (0.25 for volume, 2 for pitch) take the randomness out of the draw, which
    // allows exact checks further down.
    write("models/Sounds/Hit.asset.json", R"({"$type": "Tarnwick.Core.Runtime.Audio.AudioEvent",
        "_model": {"asset": "models/Sounds"}, "Preset": {"_clips": [{"asset": "audio/Hit"}],
        "_volume": {"x": 0.25, "y": 0.25}, "_pitch": {"x": 2, "y": 2}, "_mixerGroup": {"asset": "audio/SFX"},
        "_overrideSourceSettings": {"Enabled": false}, "_cancellers": [{"asset": "audio/Lid"}]}})");
    write("models/Sounds/SfxOn.asset.json", R"({"$type": "Tarnwick.MVVM.Runtime.Members.BoolProperty",
        "_model": {"asset": "models/Sounds"}, "_value": true})");
    write("MainAudio.asset.json", R"({"$type": "Tarnwick.Core.Runtime.Audio.AudioManager",
        "_mixer": {"asset": "audio/Main"}, "_groups": [{"asset": "audio/SFX"}],
        "_settings": [{"channelEnabled": {"_mode": "Property", "_property": {"_property": {"asset": "models/Sounds/SfxOn"}}},
                       "parameter": "sfxVolume", "range": {"x": -80, "y": 0}}],
        "_dataModelsWithEvents": [{"asset": "models/Sounds"}]})");

    Ref<AudioManager> manager = ::Engine::RefCast<AudioManager>(::Engine::AssetDatabase::Load("MainAudio"));
    ASSERT_TRUE(manager) << ::testing::PrintToString(
        ::Engine::Debug::CapturedMessages(::Engine::LogType::Error));
    Relay relay;
    manager->SetupRefrences(relay);
    relay.onStart().Raise();

    Ref<::Engine::AudioMixer> mixer =
        ::Engine::RefCast<::Engine::AudioMixer>(::Engine::AssetDatabase::Load("audio/Main"));
    // Starts at 1 so that a GetFloat which wrote nothing could not pass for the expected 0.
    float sfxVolume = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("sfxVolume", sfxVolume));
    EXPECT_FLOAT_EQ(sfxVolume, 0.0f);
    auto sfxOn = ::Engine::RefCast<::Tarnwick::MVVM::Runtime::Members::BoolProperty>(
        ::Engine::AssetDatabase::Load("models/Sounds/SfxOn"));
    // The start subscribed to this property, so the change alone reruns the switches; no update is
    // raised in between.
    sfxOn->set_Value(false);
    ASSERT_TRUE(mixer->GetFloat("sfxVolume", sfxVolume));
    EXPECT_FLOAT_EQ(sfxVolume, -80.0f);

    Ref<AudioEvent> hit = ::Engine::RefCast<AudioEvent>(::Engine::AssetDatabase::Load("models/Sounds/Hit"));
    hit->Invoke();
    Ref<::Engine::AudioSource> source = AudioManager::LastAudioSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip()->name(), "Hit");
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer->groups()[0]);

    Ref<AudioCancellerObject> lid =
        ::Engine::RefCast<AudioCancellerObject>(::Engine::AssetDatabase::Load("audio/Lid"));
    // Cancel only sets a flag; the sound stops in the update pass. The 0.1 step is shorter than
    // the 0.5 clip even at pitch 2 (0.25), so the clip has not simply run out.
    lid->Cancel();
    ::Engine::Step(0.1);
    relay.onUpdate().Raise();
    EXPECT_FALSE(source->isPlaying()) << "the designer's canceller stopped it";
    // The pass has restored the token, so a later sound carrying it is not stopped straight away.
    EXPECT_FALSE(lid->Cancelled());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime::Audio
