/*
 * Hands the audio types, including the mixer's nested parameter type, to the type registry in a
 * single call.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"

namespace Engine {
void RegisterAudioTypes() {
    RegisterTypesOf<AudioClip, AudioSource, AudioMixer, AudioMixer::ExposedParameter, AudioMixerGroup>();
}

}  // namespace Engine
