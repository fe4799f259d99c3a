/*
 * Works out playback from time alone: no sound is decoded and nothing here advances per frame.
 * Each source has a clock that runs at the size of its pitch and stands still while paused, and a
 * sound's position is the clock minus its start. The main clip and the one-shots share that clock.
 * Ended sounds stay recorded until Settle clears them, so methods that act on the current state
 * call it first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_play_log.h"
#include "engine/audio/audio_text.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.AccessorField<Ref<AudioClip>>("m_audioClip", &GetClip, &SetClip).SerializeField();
    t.Field("m_Volume", &AudioSource::_volume).SerializeField();
    t.AccessorField<float>("m_Pitch", &GetPitch, &SetPitch).SerializeField();
    t.AccessorField<bool>("Loop", &GetLoop, &SetLoop).SerializeField();
    t.Field("Mute", &AudioSource::_mute).SerializeField();
    t.Field("m_PlayOnAwake", &AudioSource::_playOnAwake).SerializeField();
    t.Field("OutputAudioMixerGroup", &AudioSource::_outputAudioMixerGroup).SerializeField();
    t.Field("m_SpatialBlend", &AudioSource::_spatialBlend).SerializeField();
    t.Field("Priority", &AudioSource::_priority).SerializeField();

    // Settings as properties, for settings copies; the clip comes before time, which it resets.
    t.Property("clip", &AudioSource::clip, &AudioSource::set_clip);
    t.Property("volume", &AudioSource::volume, &AudioSource::set_volume);
    t.Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch);
    t.Property("loop", &AudioSource::loop, &AudioSource::set_loop);
    t.Property("mute", &AudioSource::mute, &AudioSource::set_mute);
    t.Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::set_playOnAwake);
    t.Property("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup,
               &AudioSource::set_outputAudioMixerGroup);
    t.Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::set_spatialBlend);
    t.Property("priority", &AudioSource::priority, &AudioSource::set_priority);
    t.Property("time", &AudioSource::time, &AudioSource::set_time);
    t.Property("isPlaying", &AudioSource::isPlaying);
}

namespace {
// Frame times are sums of deltas; a sound within this of its end has ended.
constexpr double EndTolerance = 1e-6;
}  // namespace

// A negative pitch moves the clock forward at its size; a non-finite one stops it.
double AudioSource::Rate() const {
    return std::isfinite(_pitch) ? std::abs(static_cast<double>(_pitch)) : 0.0;
}

double AudioSource::Clock() const {
    if (_paused) return _clockBase;
    // With a base of 4 taken 2 seconds ago and a pitch of 1.5, the clock reads 4 + 2 * 1.5 = 7.
    return _clockBase + (Time::unscaledTimeAsDouble() - _clockBaseUnscaled) * Rate();
}

void AudioSource::Rebase() {
    // The clock is read before the time base moves, since Clock() still needs the old one.
    _clockBase = Clock();
    _clockBaseUnscaled = Time::unscaledTimeAsDouble();
}

double AudioSource::ClipLength() const {
    const AudioClip* c = _clip.Get();
    if (!c) return 0.0;
    const double length = c->length();
    return std::isfinite(length) && length > 0.0 ? length : 0.0;
}

bool AudioSource::MainPlaying() const {
    if (!_mainActive || !_clip) return false;
    // A loop plays on at any position, but only with a length above zero, which also keeps fmod
    // elsewhere from dividing by zero.
    return _loop ? ClipLength() > 0.0 : Clock() - _mainStart < ClipLength() - EndTolerance;
}

bool AudioSource::OneShotPlaying() const {
    const double now = Clock();
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [now](const OneShot& s) { return now - s.start < s.length - EndTolerance; });
}

void AudioSource::Settle() {
    if (_mainActive && !MainPlaying()) {
        _mainActive = false;
        _startTime = 0.0;
    }
    const double now = Clock();
    std::erase_if(_oneShots, [now](const OneShot& s) { return now - s.start >= s.length - EndTolerance; });
    // With nothing left to resume, the pause ends too. The clock then jumps over the paused time,
    // but no sound is left to be moved by it.
    if (!_mainActive && _oneShots.empty()) _paused = false;
}

bool AudioSource::isPlaying() const {
    return !_paused && (MainPlaying() || OneShotPlaying());
}

float AudioSource::time() const {
    // While nothing is active, this is the position the next Play starts from.
    if (!_mainActive) return static_cast<float>(_startTime);
    if (!MainPlaying()) return 0.0f;
    const double position = Clock() - _mainStart;
    // A loop's position keeps growing: 7.5 in a clip of 3 seconds reads as 1.5.
    return static_cast<float>(_loop ? std::fmod(position, ClipLength()) : position);
}

void AudioSource::set_time(float value) {
    Settle();
    double t = std::isfinite(value) ? std::clamp(static_cast<double>(value), 0.0, ClipLength()) : 0.0;
    // A playing sound is moved by shifting its start; otherwise the position waits for Play.
    // Without a clip the range is 0 to 0.
    if (_mainActive)
        _mainStart = Clock() - t;
    else
        _startTime = t;
}

void AudioSource::set_clip(Ref<AudioClip> value) {
    // Setting the same clip again must not interrupt it. One-shots go on even when the clip
    // changes.
    if (value.Identity() == _clip.Identity()) return;
    _clip = std::move(value);
    _mainActive = false;
    _startTime = 0.0;
}

void AudioSource::set_pitch(float value) {
    // The time so far is banked at the old pitch; otherwise the new pitch would apply to it as
    // well and positions would jump.
    Rebase();
    _pitch = value;
}

void AudioSource::set_loop(bool value) {
    Settle();
    if (_loop && !value && _mainActive) {
        const double length = ClipLength();
        // Drops the finished laps. At 7.5 in a clip of 3 seconds the start moves to 1.5 ago;
        // without this the sound would count as ended at once.
        _mainStart = Clock() - std::fmod(Clock() - _mainStart, length);
    }
    _loop = value;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(AudioText::PlayOnInactiveSource, this);
    return false;
}

void AudioSource::Record(const Ref<AudioClip>& clip, float volume, bool oneShot) {
    AudioPlayLog::Append(
        {Ref<AudioSource>(this), clip, volume, _pitch, _outputAudioMixerGroup, Time::frameCount(), oneShot});
}

void AudioSource::Play() {
    Settle();
    if (!CanPlay()) return;
    if (!_clip) {
        _mainActive = false;
        return;
    }
    // This resumes the shared clock, so paused one-shots continue too.
    if (_paused) UnPause();
    // The waiting position is 0 while a sound is active, so Play on a playing source starts it
    // over.
    _mainStart = Clock() - std::min(_startTime, ClipLength());
    _startTime = 0.0;
    _mainActive = true;
    Record(_clip, _volume, false);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    Settle();
    if (!CanPlay() || !clip) return;
    if (_paused) UnPause();
    const double length =
        std::isfinite(clip->length()) ? std::max(0.0, static_cast<double>(clip->length())) : 0.0;
    // The length is kept with the one-shot, so its end does not depend on the source's clip.
    _oneShots.push_back({Clock(), length});
    Record(clip, _volume * volumeScale, true);
}

void AudioSource::Stop() {
    _mainActive = false;
    _startTime = 0.0;
    _oneShots.clear();
    _paused = false;
    Rebase();
}

void AudioSource::Pause() {
    Settle();
    if (_paused || (!_mainActive && _oneShots.empty())) return;
    // A paused clock returns its base, so the base must be brought up to date before the flag is
    // set.
    Rebase();
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // Only the time base moves: a pause from second 10 to 25 adds nothing to the clock.
    _clockBaseUnscaled = Time::unscaledTimeAsDouble();
}

void AudioSource::LifecycleEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::LifecycleDisable() {
    // Stop also clears the position, so a later enable with play on awake starts from the
    // beginning.
    Stop();
}

}  // namespace Engine
