#pragma once
// The play log: one record per started sound (Play and PlayOneShot), for tests and tools. It keeps
// the most recent Capacity records; older ones are dropped.
#include <cstddef>
#include <deque>

#include "engine/core/ref.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

struct AudioPlayRecord {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    Ref<AudioMixerGroup> group;
    int frame = 0;
    bool oneShot = false;
};

class AudioPlayLog {
public:
    static constexpr std::size_t Capacity = 4096;

    static const std::deque<AudioPlayRecord>& Records();
    static void Clear();

    // --- engine internals (AudioSource) ---
    static void Append(AudioPlayRecord record);
};

}  // namespace Engine
