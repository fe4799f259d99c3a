#pragma once
// AudioSourcePool: the audio sources of one mixer group, on one parent object. Get hands out a free
// source, or a new one while fewer than the cap exist, or else takes over the newest busy one (its
// sound is cut when the new one starts). Sources are never destroyed, only reused.
//
// A take-over re-uses the newest busy entry in place, so a source is never listed twice; a source
// destroyed from outside is dropped from the lists and its place can be filled by a new one.
//
// The default source (DefaultAudioSource) is an inactive, persistent source with the engine's
// default settings; it resets pooled sources that carried an override's settings.
#include <cstddef>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "studio/audio/audio_event_canceller.h"

namespace Tarnwick::Core::Runtime::Audio {

class AudioSourcePool {
public:
    static constexpr int DEFAULT_MAX_SIZE = 10;
    static constexpr const char* DefaultAudioSourceName = "DefaultAudioSource";

    // One handed-out source with the cancellers that may stop its play.
    struct Event {
        ::Engine::Ref<::Engine::AudioSource> source;
        SharedAudioCancellers cancellers;
        bool ignoreFirstCancellation = false;
        bool isOverrided = false;

        // Same source, same canceller list object and same flags.
        friend bool operator==(const Event& a, const Event& b) {
            return a.source.Identity() == b.source.Identity() && a.cancellers == b.cancellers &&
                   a.ignoreFirstCancellation == b.ignoreFirstCancellation && a.isOverrided == b.isOverrided;
        }
    };

    using CancellerSet = std::unordered_set<::Engine::Ref<IAudioEventCanceller>>;

    AudioSourcePool(::Engine::Ref<::Engine::GameObject> parent,
                    ::Engine::Ref<::Engine::AudioMixerGroup> mixerGroup, int maxSize = DEFAULT_MAX_SIZE);

    // A source that may be played at once. With a reference source, the reference's settings are
    // copied onto it (output group kept); without one, a source left overridden is reset from the
    // default source first.
    Event Get(SharedAudioCancellers cancellers, bool ignoreFirstCancellation,
              const ::Engine::Ref<::Engine::AudioSource>& referenceSorce = {});
    // Back to the free list (and off the busy list), its clip cleared; false, and nothing changes,
    // when an equal entry is already free.
    bool Add(const Event& e);
    // One pass over the busy list, newest first: entries flagged ignore-first lose the flag and skip
    // the canceller test once; otherwise each triggered canceller is handed to `triggered` and stops
    // the sound. Entries no longer playing go back to the free list.
    template <class Yield>
    void FreeUpSources(Yield&& triggered);
    // The per-frame pass over all pools in order: cancellers emptied, every pool's pass run with the
    // triggered cancellers collected, then each collected canceller restored.
    static void FreeUpPools(std::span<AudioSourcePool* const> pools, CancellerSet& cancellers);

    int MaxSize() const { return _maxSize; }
    const std::vector<Event>& Free() const { return _innerPool; }
    const std::vector<Event>& Busy() const { return _outerPool; }
    ::Engine::Ref<::Engine::AudioMixerGroup> MixerGroup() const { return _mixerGroup; }

    // The default source, made when missing (the start-up step makes it before the first scene).
    static ::Engine::Ref<::Engine::AudioSource> DefaultAudioSource();
    static void CreateDefaultAudioSource();
    // Adds the default source's creation to the engine's start-up table (before the first scene).
    static void RegisterRunOnLoad();

private:
    Event NewEntry();
    void CopySettings(Event& entry, const ::Engine::Ref<::Engine::AudioSource>& from);

    int _maxSize;
    ::Engine::Ref<::Engine::GameObject> _parent;
    ::Engine::Ref<::Engine::AudioMixerGroup> _mixerGroup;
    std::vector<Event> _innerPool;
    std::vector<Event> _outerPool;
};

template <class Yield>
void AudioSourcePool::FreeUpSources(Yield&& triggered) {
    for (std::size_t i = _outerPool.size(); i-- > 0;) {
        if (i >= _outerPool.size()) continue;
        Event& entry = _outerPool[i];
        if (!entry.source) {  // destroyed from outside: its place is free for a new source
            _outerPool.erase(_outerPool.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry.ignoreFirstCancellation) {
            entry.ignoreFirstCancellation = false;
        } else if (entry.cancellers) {
            for (const ::Engine::Ref<IAudioEventCanceller>& canceller : *entry.cancellers) {
                if (!canceller || !canceller->Cancelled()) continue;
                triggered(canceller);
                entry.source->Stop();
            }
        }
        if (!_outerPool[i].source->isPlaying()) {
            const Event done = _outerPool[i];  // Add edits the list the entry lives in
            Add(done);
        }
    }
}

}  // namespace Tarnwick::Core::Runtime::Audio
