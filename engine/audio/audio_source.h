#pragma once
// AudioSource: plays clips, tracked by time only. Playback runs on the unscaled virtual clock: the
// play position advances by unscaled time x |pitch| (a non-finite pitch holds it still), and a
// non-looping sound ends at its clip's end (within a microsecond, as frame times are sums). Positions
// are worked out when read: a sound started during a frame reads the next frame's delta one frame on.
//
// Play restarts the clip (from the time set while stopped, else from 0); Pause holds the position
// and UnPause resumes it; Stop ends everything and resets time. A source without a clip, disabled
// or on an inactive object never plays. Disabling the source stops it; a play-on-awake source
// starts when enabled. isPlaying is false while paused. Every started sound goes to the play log.
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Engine {

class AudioSource : public Behaviour {
    ENGINE_TYPE(AudioSource, Behaviour, "Engine.AudioSource", "Engine")

public:
    static constexpr int DefaultPriority = 128;

    Ref<AudioClip> clip() const { return _clip; }
    // Another clip stops the current sound.
    void set_clip(Ref<AudioClip> value);
    float volume() const { return _volume; }
    void set_volume(float value) { _volume = value; }
    float pitch() const { return _pitch; }
    void set_pitch(float value);
    bool loop() const { return _loop; }
    // Switching looping off lets the current round finish.
    void set_loop(bool value);
    bool mute() const { return _mute; }
    void set_mute(bool value) { _mute = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void set_playOnAwake(bool value) { _playOnAwake = value; }
    Ref<AudioMixerGroup> outputAudioMixerGroup() const { return _outputAudioMixerGroup; }
    void set_outputAudioMixerGroup(Ref<AudioMixerGroup> value) { _outputAudioMixerGroup = std::move(value); }
    float spatialBlend() const { return _spatialBlend; }
    void set_spatialBlend(float value) { _spatialBlend = value; }
    int priority() const { return _priority; }
    void set_priority(int value) { _priority = value; }

    // Seconds into the clip (within one round for a looping sound); 0 once stopped or finished.
    float time() const;
    // Clamped to the clip's length (non-finite gives 0). Moves a playing or paused sound; on a
    // stopped source it is where the next Play starts.
    void set_time(float value);
    bool isPlaying() const;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays clip once at volume x volumeScale beside the main sound; the source's clip is kept.
    // A paused source resumes.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);

protected:
    void LifecycleEnable() override;
    void LifecycleDisable() override;

private:
    struct OneShot {
        double start = 0.0;
        double length = 0.0;
    };

    // Pitched seconds of this source: runs at |pitch| while not paused.
    double Clock() const;
    void Rebase();
    double Rate() const;
    double ClipLength() const;
    bool MainPlaying() const;
    bool OneShotPlaying() const;
    // Forgets finished sounds, so later setting changes cannot bring them back.
    void Settle();
    bool CanPlay() const;
    void Record(const Ref<AudioClip>& clip, float volume, bool oneShot);

    static Ref<AudioClip> GetClip(const AudioSource& s) { return s._clip; }
    static void SetClip(AudioSource& s, Ref<AudioClip> v) { s.set_clip(std::move(v)); }
    static float GetPitch(const AudioSource& s) { return s._pitch; }
    static void SetPitch(AudioSource& s, float v) { s.set_pitch(v); }
    static bool GetLoop(const AudioSource& s) { return s._loop; }
    static void SetLoop(AudioSource& s, bool v) { s.set_loop(v); }

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    Ref<AudioMixerGroup> _outputAudioMixerGroup;
    float _spatialBlend = 0.0f;
    int _priority = DefaultPriority;

    // Playback state (run time only).
    double _clockBase = 0.0;
    double _clockBaseUnscaled = 0.0;
    bool _paused = false;
    bool _mainActive = false;
    double _mainStart = 0.0;
    double _startTime = 0.0;
    std::vector<OneShot> _oneShots;
};

}  // namespace Engine
