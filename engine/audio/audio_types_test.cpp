/*
 * Checks that RegisterAudioTypes by itself makes the audio types findable by name, against a table
 * of names and the described types of engine/audio.
 */
#include "engine/audio/audio_types.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_registration_test_util.h"

namespace Engine {
namespace {

TEST(AudioTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    // The table holds addresses of TypeOf functions, not their results, so building it calls none
    // of them.
    Testing::ExpectRegistersAll(
        &RegisterAudioTypes,
        {
            {"Engine.AudioClip", &TypeOf<AudioClip>},
            {"Engine.AudioSource, Engine", &TypeOf<AudioSource>},
            {"Engine.AudioMixer", &TypeOf<AudioMixer>},
            {"Engine.AudioMixer+ExposedParameter", &TypeOf<AudioMixer::ExposedParameter>},
            {"Engine.AudioMixerGroup", &TypeOf<AudioMixerGroup>},
        },
        Testing::DescribedTypeNames("engine/audio"));
}

}  // namespace
}  // namespace Engine
