#pragma once
// AudioEvent: a model event whose preset is a sound description. Raising it lets the listeners (the
// audio manager among them) play the sound; each raise first stores its cancellers and
// ignore-first flag on the preset, which the listeners of that raise read. Shown to designers as
// "AudioEvent".
#include <initializer_list>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "studio/audio/audio_event_canceller.h"
#include "studio/audio/audio_event_data.h"
#include "studio/mvvm/data_model_event.h"

namespace Tarnwick::Core::Runtime::Audio {

class AudioEvent : public ::Tarnwick::MVVM::Runtime::DataModelEventPreset<AudioEventData> {
    ENGINE_TYPE(AudioEvent, ::Tarnwick::MVVM::Runtime::DataModelEventPreset<AudioEventData>,
                "Tarnwick.Core.Runtime.Audio.AudioEvent", "Tarnwick.Core.Runtime")

public:
    using CancellerSpan = std::span<const ::Engine::Ref<IAudioEventCanceller>>;
    using ::Tarnwick::MVVM::Runtime::DataModelEventPreset<AudioEventData>::Invoke;

    // The designer's default cancellers, no ignore-first, then the typed raise with the preset.
    void Invoke() override;
    void Invoke(CancellerSpan cancellers) { Invoke(false, cancellers); }
    void Invoke(std::initializer_list<::Engine::Ref<IAudioEventCanceller>> cancellers) {
        Invoke(false, CancellerSpan(cancellers.begin(), cancellers.size()));
    }
    // An empty list falls back to the default cancellers.
    void Invoke(bool ignoreFirstCancellation, CancellerSpan cancellers);
    void Invoke(bool ignoreFirstCancellation,
                std::initializer_list<::Engine::Ref<IAudioEventCanceller>> cancellers) {
        Invoke(ignoreFirstCancellation, CancellerSpan(cancellers.begin(), cancellers.size()));
    }

    // Plays the preset straight on the given source, outside the pools.
    void Play(const ::Engine::Ref<::Engine::AudioSource>& source) const { Preset.Play(source); }
    void SetClips(std::span<const ::Engine::Ref<::Engine::AudioClip>> clips) { Preset.SetClips(clips); }

private:
    void Raise();
};

}  // namespace Tarnwick::Core::Runtime::Audio
