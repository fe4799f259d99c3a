/*
 * Describes the group's link to its mixer, so that content can set it.
 */
#include "engine/audio/audio_mixer_group.h"

#include "engine/audio/audio_mixer.h"

namespace Engine {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& t) {
    t.Field("m_AudioMixer", &AudioMixerGroup::_audioMixer).SerializeField();
}

}  // namespace Engine
