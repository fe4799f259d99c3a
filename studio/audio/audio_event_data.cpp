/*
 * Turns a designer's sound description into concrete values for one play. Clip, volume and pitch
 * are drawn at random when read, while the cancellers are fixed per raise by SetCancellers and
 * handed out as a shared, unchanging list.
 */
#include "studio/audio/audio_event_data.h"

#include <memory>

#include "studio/core/collection_ext.h"
#include "studio/core/vector_ext.h"

namespace Tarnwick::Core::Runtime::Audio {

void AudioEventData::Describe(::Engine::TypeBuilder<AudioEventData>& t) {
    t.Field("_clips", &AudioEventData::_clips).SerializeField();
    t.Field("_volume", &AudioEventData::_volume).SerializeField();
    t.Field("_pitch", &AudioEventData::_pitch).SerializeField();
    t.Field("_mixerGroup", &AudioEventData::_mixerGroup).SerializeField();
    t.Field("_overrideSourceSettings", &AudioEventData::_overrideSourceSettings).SerializeField();
    t.Field("_cancellers", &AudioEventData::_cancellers).SerializeField();
    t.Field("IngnoreFirstCancellation", &AudioEventData::IngnoreFirstCancellation).Public();
}

::Engine::Ref<::Engine::AudioClip> AudioEventData::Clip() const {
    return CollectionExt::GetRandom(_clips);
}

float AudioEventData::Volume() const {
    return VectorExt::GetRandom(_volume);
}

float AudioEventData::Pitch() const {
    return VectorExt::GetRandom(_pitch);
}

::Engine::Ref<::Engine::AudioSource> AudioEventData::OverrideSourceSettings() const {
    return _overrideSourceSettings.Enabled ? _overrideSourceSettings.Value
                                           : ::Engine::Ref<::Engine::AudioSource>();
}

const SharedAudioCancellers& AudioEventData::Cancellers() const {
    // Before the first raise there is no current list; this shared empty one lets callers
    // dereference the result without a null check.
    static const SharedAudioCancellers none = std::make_shared<const AudioCancellerList>();
    return _currentCancellers ? _currentCancellers : none;
}

void AudioEventData::SetCancellers(std::span<const ::Engine::Ref<IAudioEventCanceller>> tokens) {
    if (!tokens.empty()) {
        // Builds a new list instead of editing the old one, which sounds from an earlier raise may
        // still share.
        _currentCancellers = std::make_shared<const AudioCancellerList>(tokens.begin(), tokens.end());
        return;
    }
    // The range constructor converts each asset Ref to an interface Ref. Without defaults this
    // gives an empty list, not a null pointer.
    _currentCancellers = std::make_shared<const AudioCancellerList>(_cancellers.begin(), _cancellers.end());
}

void AudioEventData::SetClips(std::span<const ::Engine::Ref<::Engine::AudioClip>> clips) {
    _clips.assign(clips.begin(), clips.end());
}

void AudioEventData::Play(const ::Engine::Ref<::Engine::AudioSource>& source) const {
    // Returning before the first setter leaves the source's clip, volume and pitch untouched.
    if (!HasClips()) return;
    ::Engine::AudioSource& s = *source;
    s.set_clip(Clip());
    s.set_volume(Volume());
    s.set_pitch(Pitch());
    s.Play();
}

}  // namespace Tarnwick::Core::Runtime::Audio
