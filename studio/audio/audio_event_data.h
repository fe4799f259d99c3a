#pragma once
// AudioEventData: the description of one sound: clips (one picked at random per play), volume and
// pitch bounds (a random value between them per read), the mixer group that selects the audio
// manager's pool, an optional source whose settings are copied for the play, and default cancellers.
// Cancellers and IngnoreFirstCancellation are set per raise by the owning AudioEvent.
// Random picks use the shared generators of the collection and vector extensions.
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/audio/audio_event_canceller.h"
#include "studio/core/optional.h"

namespace Tarnwick::Core::Runtime::Audio {

class AudioEventData {
    ENGINE_RECORD(AudioEventData, void, "Tarnwick.Core.Runtime.Audio.AudioEventData", "Tarnwick.Core.Runtime")

public:
    bool HasClips() const { return !_clips.empty(); }
    // A uniformly random clip, or none when there are none.
    ::Engine::Ref<::Engine::AudioClip> Clip() const;
    // Drawn anew on every read.
    float Volume() const;
    float Pitch() const;
    // The override source when switched on, else none.
    ::Engine::Ref<::Engine::AudioSource> OverrideSourceSettings() const;
    ::Engine::Ref<::Engine::AudioMixerGroup> MixerGroup() const { return _mixerGroup; }

    // The cancellers of the current raise (empty before any).
    const SharedAudioCancellers& Cancellers() const;
    // The given cancellers when there is at least one, else the designer's defaults.
    void SetCancellers(std::span<const ::Engine::Ref<IAudioEventCanceller>> tokens);
    void SetClips(std::span<const ::Engine::Ref<::Engine::AudioClip>> clips);

    // Nothing without clips; otherwise the source gets a random clip, volume and pitch (each drawn
    // once) and starts.
    void Play(const ::Engine::Ref<::Engine::AudioSource>& source) const;

    // Editing the description in code (tools and tests).
    const std::vector<::Engine::Ref<::Engine::AudioClip>>& Clips() const { return _clips; }
    void set_VolumeRange(::Engine::Vector2 range) { _volume = range; }
    void set_PitchRange(::Engine::Vector2 range) { _pitch = range; }
    void set_MixerGroup(::Engine::Ref<::Engine::AudioMixerGroup> group) { _mixerGroup = std::move(group); }
    void set_OverrideSourceSettings(Optional<::Engine::Ref<::Engine::AudioSource>> source) {
        _overrideSourceSettings = std::move(source);
    }
    void set_DefaultCancellers(std::vector<::Engine::Ref<AudioCancellerObject>> cancellers) {
        _cancellers = std::move(cancellers);
    }

    bool IngnoreFirstCancellation = false;

private:
    std::vector<::Engine::Ref<::Engine::AudioClip>> _clips;
    ::Engine::Vector2 _volume{1.0f, 1.0f};
    ::Engine::Vector2 _pitch{1.0f, 1.0f};
    ::Engine::Ref<::Engine::AudioMixerGroup> _mixerGroup;
    Optional<::Engine::Ref<::Engine::AudioSource>> _overrideSourceSettings;
    std::vector<::Engine::Ref<AudioCancellerObject>> _cancellers;
    SharedAudioCancellers _currentCancellers;
};

}  // namespace Tarnwick::Core::Runtime::Audio
